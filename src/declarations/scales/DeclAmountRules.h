#pragma once

#include <QString>
#include <optional>

// How a declaration reads the amounts and whole numbers of its boxes, and what its fixed text
// fields keep of an amount: one reading serves the box's check, the tax and the save. A sheet's
// number box takes a lone "-" for 0; a declaration's tax does not: "-", "+", "," and "-," are
// no numbers there, as any other text that is not one.

namespace DeclAmountRules {

// An amount box's text, its thousand dots dropped and "," the decimal point: 0 when empty; none
// when it is no number.
std::optional<double> ReadAmount(const QString& text);
// A whole-number box's text: 0 when empty; none when it is no whole number.
std::optional<int> ReadWhole(const QString& text);

// The text an amount box shows once it is left: a number with its dots and two decimals, any
// other text as it is.
QString ShownOnLeaving(const QString& text);
// What a field of capacity characters keeps of an amount box's text, whether or not the box
// has the keyboard: the text it shows once left, or, when that does not fit, the shorter form
// of KVEditsRules::StoredRealText. None when even that does not fit, or when the amount is
// written with more significant digits than a number keeps: the amount has no stored form, and
// is never kept cut or rounded.
std::optional<QString> StoredAmount(const QString& text, int capacity);

// What an amount box shows for the text its field (capacity characters) keeps: a number with
// its dots and two decimals, whether or not they were kept; a text whose shown form would not
// fit the field, that has more digits than a number keeps, or that is no number, as kept.
QString ShownStored(const QString& stored, int capacity);

// A field that keeps an amount box's value (its amount rounded to the cent): what the field
// gives back for it, and the amounts it keeps to the cent, as the clerk is told ("κάτω από
// 8.589.934.592,00").
struct KeptAmounts {
    double (*keep)(double amount);
    QString everyCent;
};
// A 6-byte real.
const KeptAmounts& Real48Amounts();

// What the field keeps of an amount box's text, as the box then shows it ("9.999.999.999,98").
// None for no number.
std::optional<QString> KeptAmount(const QString& text, const KeptAmounts& field);
// Why a box captioned caption cannot keep its text in the field: the amount, to the cent as
// written, does not come back from it; the typed amount and the one the field would keep are
// named. Empty when it comes back, or when the text is no number.
QString NotKeptText(const QString& caption, const QString& text, const KeptAmounts& field);
// The same where the field is a 6-byte real.
std::optional<QString> Real48Kept(const QString& text);
QString NotKeptAsRealText(const QString& caption, const QString& text);

// Why the text of a box captioned caption, whose field keeps capacity characters, has no stored
// form: no number (NotStorableText), too long (TooLongText), or more digits than a number keeps;
// an amount that loses digits is quoted as typed. Empty for a text that has one.
QString NoStoredFormText(const QString& caption, const QString& text, int capacity);
// What a box captioned caption says of the amount shown, whose field keeps capacity characters
// and has no stored form for it: what fits, counted without the thousand dots, and the amount
// in whole euros when that fits.
QString TooLongText(const QString& caption, const QString& shown, int capacity);
// What the same box says of a text that is no number and does not fit its field either, or,
// with capacity 0, of one that is no number where only a number is kept.
QString NotStorableText(const QString& caption, const QString& text, int capacity);
// What a column of amounts captioned column says when their sum, shown, is longer than the
// capacity characters its total keeps.
QString SumTooLongText(const QString& column, const QString& shownSum, int capacity);

} // namespace DeclAmountRules
