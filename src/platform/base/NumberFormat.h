#pragma once

#include <QString>

// The run's number format: "," decimals, "." thousands. Numbers are first taken to 15
// significant digits, then rounded half away from zero to the decimals asked (0,125 → "0,13").
// Never the system locale, never printf, for a number the user sees.

// With "." between thousands ("1.234,57").
QString FormatNumber(double value, int decimals);
// An amount as its cell shows it: two decimals with "." between thousands, nothing when it is
// not above 0.
QString FormatAmountCell(double value);
// Without thousands separators ("1234,57").
QString FormatFixed(double value, int decimals);
// The shortest form of up to 15 significant digits ("1234,5", "0,1", "1E20").
QString FormatGeneral(double value);
// The value a box of that many decimals shows, read back.
double RoundTo(double value, int decimals);

// Reads a number written with "," as the decimal separator and no thousands separators:
// blanks around it, a sign, digits, one ",", an exponent. False when the text is not one.
bool ParseNumber(const QString& text, double* value);
// The same with another decimal character (shares are written with ".").
bool ParseNumber(const QString& text, QChar decimalPoint, double* value);
// ParseNumber, or the fallback when the text is not a number.
double NumberOr(const QString& text, double fallback);
