#include "DeclAmountRules.h"

#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"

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

} // namespace DeclAmountRules
