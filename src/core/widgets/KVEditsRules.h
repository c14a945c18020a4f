#pragma once

#include <QString>
#include <optional>

// What the input boxes (KVEdits.h) show for a value and hold for a text, without the boxes:
// the sheets' records keep the texts the boxes showed, so the recalculation from a record
// writes and reads them by the same rules.

namespace KVEditsRules {

// A real box of that many decimals: the number with thousands dots, and beyond two decimals
// its trailing zeros dropped down to two ("1.500", "2,00", "0,8000" → "0,80").
QString RealShown(double value, int decimals);
// The text a value set into a real box shows: empty for 0, else RealShown.
QString RealText(double value, int decimals);
// The value a real box holds for a text: 0 for an empty text or a lone "-"; none for a text
// that is no number (the box keeps its last value).
std::optional<double> RealValue(const QString& text);
// What a real box's field of that capacity stores for the shown text: the text itself when it
// fits; else without its thousands dots; else also without the decimals' trailing zeros (and
// the comma, when none are left). None when even that does not fit: the box must refuse it, as
// a text cut short would read back as another amount.
std::optional<QString> StoredRealText(const QString& shown, int capacity);
// The significant digits a number keeps: one written with more would be shown, stored and
// computed rounded.
inline constexpr int KeptDigits = 15;
// The significant digits a number text is written with, from its first digit other than 0 to
// its last, its signs, dots, comma and exponent aside: "0.120,50" 4, "-0,00" 0.
int SignificantDigits(const QString& text);
// What a number box says of a text it cannot read as a number.
QString NotANumberText(const QString& text);
// What the box shows again for a stored text: a number written the way the box writes it, so
// that "2345678,9" reopens as "2.345.678,90"; any other text as stored.
QString ShownStoredReal(const QString& stored, int decimals);

// The largest figure a real box of that length and decimals shows, as it shows it: for 15
// places and 2 decimals "999.999.999,99".
QString LargestShown(int maxLength, int decimals);

// A whole-number box: plain digits, empty for 0.
QString IntText(int value);
// A figure as a whole number, its fraction dropped; none for one beyond what an int holds (or
// no number at all), which no cast may turn into one.
std::optional<int> WholeOf(double value);
// The largest whole number a box of that length holds, as it shows it.
QString LargestWhole(int maxLength);
// 0 for an empty text or a lone "-"; none for a text that is no whole number.
std::optional<int> IntValue(const QString& text);

// A date box's text "dd/mm/yyyy" (blanks allowed) read as a date.
struct DateReading {
    QString date;         // "dd/mm/yyyy", padded; empty when there is none
    bool blank = false;   // nothing typed
    bool badYear = false; // the year has not the digits the box takes
};
// twoDigitYear: a year of two digits yy reads as 20yy (the act's dates).
DateReading ReadShownDate(const QString& shown, bool twoDigitYear = false);
// What a date box makes of a text brought whole (pasted by any key or its menu, pasted from the
// selection, dropped, composed), where its mask would keep the digits of any text and drop the
// rest unseen, another date or half of one. Digits, «/» and blanks go in as they come, at their
// place; a whole date written with «.» or «-», day and month of two digits and a year of four
// («01.02.2020», «01-02-2020»), goes in as that date, "dd/mm/yyyy", in place of the box's text;
// anything else is refused whole, the box as it was, said by NotDateCharsText.
struct BroughtDate {
    enum class Taken { AsItComes, Whole, Refused } taken;
    QString date; // Whole: "dd/mm/yyyy"
};
BroughtDate TakeBroughtDate(const QString& text);
QString NotDateCharsText(const QString& text);

} // namespace KVEditsRules
