#include "DeclAmountRules.h"

#include <algorithm>

#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"

using namespace Qt::StringLiterals;

namespace DeclAmountRules {

std::optional<double> ReadAmount(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    double v = 0;
    // A sign or a comma without a digit is no number (ParseNumber wants one).
    if (!ParseNumber(QString(t).remove(u'.'), &v))
        return std::nullopt;
    return v;
}

std::optional<int> ReadWhole(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString ShownOnLeaving(const QString& text) {
    if (text.trimmed().isEmpty())
        return text;
    const std::optional<double> v = ReadAmount(text);
    return v ? KVEditsRules::RealShown(*v, 2) : text;
}

namespace {

// A number written with more significant digits than a double keeps: shown, it would be another.
bool LosesDigits(const QString& text) {
    return ReadAmount(text) && KVEditsRules::SignificantDigits(text) > KVEditsRules::KeptDigits;
}

} // namespace

std::optional<QString> StoredAmount(const QString& text, int capacity) {
    if (LosesDigits(text))
        return std::nullopt;
    return KVEditsRules::StoredRealText(ShownOnLeaving(text), capacity);
}

namespace {

// A 6-byte real's mantissa of 40 bits holds every amount below 2^33 within less than half a cent.
constexpr double kRealKeepsEveryCent = 8589934592.0;

// The amount a number text writes, to the cent exactly as written, not as a double holds it
// ("-1234,57", "0,00"), rounded half away from zero as the box rounds. None for no number.
std::optional<QString> CentsWritten(const QString& text) {
    if (!ReadAmount(text))
        return std::nullopt;
    const QString t = text.trimmed().remove(u'.');
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == u'-';
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+'))
        ++i;
    QString digits;
    qsizetype point = -1;
    for (; i < t.size() && t[i] != u'e' && t[i] != u'E'; ++i) {
        if (t[i] == u',')
            point = digits.size();
        else
            digits += t[i];
    }
    if (std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; }))
        return u"0,00"_s; // however it is written, and whatever its exponent
    if (point < 0)
        point = digits.size();
    if (i < t.size()) // an exponent, of the form ReadAmount has checked
        point += t.mid(i + 1).toInt();
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (digits.size() < point + 3)
        digits.append(QString(point + 3 - digits.size(), u'0'));
    QString cents = digits.left(point + 2);
    if (digits[point + 2] >= u'5') { // half away from zero: the carry runs left
        qsizetype k = cents.size() - 1;
        for (; k >= 0 && cents[k] == u'9'; --k)
            cents[k] = u'0';
        if (k < 0)
            cents.prepend(u'1');
        else
            cents[k] = QChar(cents[k].unicode() + 1);
    }
    while (cents.size() > 3 && cents[0] == u'0')
        cents.remove(0, 1);
    cents = cents.rightJustified(3, u'0');
    const bool zero = std::all_of(cents.cbegin(), cents.cend(), [](QChar c) { return c == u'0'; });
    return (negative && !zero ? u"-"_s : QString()) + cents.left(cents.size() - 2) + u',' +
           cents.right(2);
}

} // namespace

const KeptAmounts& Real48Amounts() {
    static const KeptAmounts real{&AsReal48, u"κάτω από "_s + FormatNumber(kRealKeepsEveryCent, 2)};
    return real;
}

std::optional<QString> KeptAmount(const QString& text, const KeptAmounts& field) {
    const std::optional<double> v = ReadAmount(text);
    if (!v)
        return std::nullopt;
    const QString kept = KVEditsRules::RealShown(field.keep(RoundTo(*v, 2)), 2);
    return kept == u"-0,00"_s ? u"0,00"_s : kept; // a zero has no sign
}

QString NotKeptText(const QString& caption, const QString& text, const KeptAmounts& field) {
    const std::optional<QString> kept = KeptAmount(text, field);
    if (!kept || QString(*kept).remove(u'.') == CentsWritten(text))
        return {};
    return u"Το ποσό «%1» του πεδίου «%2» δεν αποθηκεύεται ακριβώς: το πεδίο θα κρατούσε «%3», "
           u"άλλο ποσό. Ποσά %4 τα κρατά πάντα ως το λεπτό."_s.arg(text.trimmed(), caption, *kept,
                                                                   field.everyCent);
}

std::optional<QString> Real48Kept(const QString& text) {
    return KeptAmount(text, Real48Amounts());
}

QString NotKeptAsRealText(const QString& caption, const QString& text) {
    return NotKeptText(caption, text, Real48Amounts());
}

QString ShownStored(const QString& stored, int capacity) {
    if (LosesDigits(stored))
        return stored;
    const QString shown = KVEditsRules::ShownStoredReal(stored, 2);
    return KVEditsRules::StoredRealText(shown, capacity) ? shown : stored;
}

QString NoStoredFormText(const QString& caption, const QString& text, int capacity) {
    if (!ReadAmount(text))
        return NotStorableText(caption, text, capacity);
    // Too long as well, it is told what fits; quoted as typed, as its shown form is rounded.
    if (!KVEditsRules::StoredRealText(ShownOnLeaving(text), capacity))
        return TooLongText(caption, LosesDigits(text) ? text.trimmed() : ShownOnLeaving(text),
                           capacity);
    if (LosesDigits(text))
        return u"Το ποσό «%1» του πεδίου «%2» έχει %3 σημαντικά ψηφία, ενώ ένας αριθμός κρατά "
               u"έως %4: θα αποθηκευόταν στρογγυλεμένο, ως άλλο ποσό. Γράψτε το με έως %4 "
               u"σημαντικά ψηφία."_s.arg(text.trimmed(), caption,
                                         QString::number(KVEditsRules::SignificantDigits(text)),
                                         QString::number(KVEditsRules::KeptDigits));
    return {}; // it has a stored form
}

QString TooLongText(const QString& caption, const QString& shown, int capacity) {
    QString text = u"Το ποσό «%1» δεν χωράει στο πεδίο «%2», που κρατά έως %3 χαρακτήρες "
                   u"μετρημένους χωρίς τις τελείες των χιλιάδων (μαζί με το πρόσημο, το κόμμα "
                   u"και τα δεκαδικά)."_s.arg(shown, caption, QString::number(capacity));
    const double whole = RoundTo(ReadAmount(shown).value_or(0), 0);
    if (KVEditsRules::StoredRealText(KVEditsRules::RealShown(whole, 2), capacity)) {
        text += u" Γράψτε το π.χ. σε ακέραια ευρώ: %1."_s.arg(FormatNumber(whole, 0));
    } else {
        QString largest(capacity, u'9'); // beyond what a double holds, so written out
        for (qsizetype at = largest.size() - 3; at > 0; at -= 3)
            largest.insert(at, u'.');
        text += u" Χωράει ποσό έως %1 σε ακέραια ευρώ."_s.arg(largest);
    }
    return text;
}

QString NotStorableText(const QString& caption, const QString& text, int capacity) {
    QString said = KVEditsRules::NotANumberText(text);
    said.chop(1); // the full stop, for the field's words to follow
    if (capacity > 0)
        return u"%1 και δεν χωράει στους %2 χαρακτήρες του πεδίου «%3»."_s.arg(
            said, QString::number(capacity), caption);
    return u"%1: το πεδίο «%2» κρατά μόνο αριθμό."_s.arg(said, caption);
}

QString SumTooLongText(const QString& column, const QString& shownSum, int capacity) {
    return u"Το άθροισμα «%1» της στήλης «%2» των προγενέστερων δωρεών δεν χωράει στο σύνολό "
           u"της, που κρατά έως %3 χαρακτήρες. Διορθώστε τα ποσά της στήλης: ως τότε η δήλωση "
           u"δεν αποθηκεύεται ούτε τυπώνεται."_s.arg(shownSum, column, QString::number(capacity));
}

} // namespace DeclAmountRules
