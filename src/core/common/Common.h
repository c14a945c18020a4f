#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// Plain routines that every work form, picker and print page shares. None keeps state.
// Number texts use the run's format: "," decimals, "." thousands.

// An ownership share: numerator over denominator.
struct Share {
    double Numerator = 0;
    double Denominator = 1;
};

// The Greek capital on the key of a typed Latin letter (either case), or the capital of a
// Greek small letter; any other character comes back unchanged.
QChar GreekKey(QChar key);
// Greek small and accented small letters become unaccented capitals; nothing else changes.
QString GreekUpper(const QString& s);

// Sets off groups of three digits of a number text without dots ("-1234567,5" ->
// "-1.234.567,5"); keeps at most nine decimals.
void AddThousandDots(QString& s);
void RemoveDots(QString& s);
QString RemoveThousandSep(const QString& s);

// Reads "n/d" (or a percentage "p", read as p/100) with "." as the decimal point. A zero
// denominator gives 0/1 and empties the text.
Share ParseShare(QString& s);
// Accepts a share up to 1; a larger one is reported to the user and emptied. A zero share is
// emptied too.
bool CheckShare(QString& s);

// Appends blanks up to the width; never cuts.
QString PadRight(const QString& s, int width);

// The y at x on the line through (x1, y1) and (x2, y2). flag is 0 with a value, -1 (and the
// result 0) when the line gives none or the value falls outside the 32-bit range. The value
// is a 6-byte real, as the TO/K cells are.
double Interpolate(double x1, double y1, double x2, double y2, double x, qint32& flag);

// The check digit of a Greek tax number (its last nine characters); an empty text passes.
bool CheckAFM(const QString& s);

// The fraction of the full value by age: the usufruct's, or its complement for kind 1 (bare
// ownership, the second entry of the ownership kinds).
double EpikarpiaFactor(qint16 kind, const QString& ageText);

// "yyyy/mm/dd" <-> "dd/mm/yyyy", by the place of the first "/".
QString SwapDate(const QString& s);

// True when the file exists and cannot be opened for writing.
bool FileInUse(const QString& fileName);

// Dates are "dd/mm/yyyy". The age is the running year of age, except on the birthday itself.
qint32 CalcAge(const QString& refDate, const QString& birthDate);
// Whole years between the dates, rounded at half a year, less 2, never below 0. An exact half
// rounds down when the reference month is the later one in the year, up otherwise.
qint32 CalcPalaiotita(const QString& refDate, const QString& fromDate);

QString TextBeforeStar(const QString& s);

// The n-th of a kind of party, as captions and panels name it: "2ος Αγοραστής".
QString Ordinal(int n, const QString& noun);
