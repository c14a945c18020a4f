/*
 * Converts between the values the input boxes hold and the texts they show or store. It handles
 * reals written with thousands dots and a decimal comma, whole numbers, and dates in the form
 * dd/mm/yyyy. The writers (RealShown, RealText, IntText) turn values into text, and the readers
 * (RealValue, IntValue) turn text back into values; both kinds of reader take an empty text or a
 * lone "-" as 0. StoredRealText shortens a shown real to fit its field, and ShownStoredReal
 * formats the stored text again when it reopens. The functions are free and share no state.
 */
#include "KVEditsRules.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common/CodePage.h"
#include "platform/base/NumberFormat.h"

namespace KVEditsRules {

QString RealShown(double value, int decimals) {
    QString s = FormatNumber(value, decimals);
    // Drops at most decimals-2 zeros, so two decimals always stay. With 4 decimals, "0,8000" loses
    // two zeros and becomes "0,80", while "0,8100" becomes "0,81". With 2 or fewer decimals the
    // loop never runs.
    for (int cut = 0; cut < decimals - 2 && s.endsWith(QLatin1Char('0')); ++cut)
        s.chop(1);
    return s;
}

QString RealText(double value, int decimals) {
    return value == 0.0 ? QString() : RealShown(value, decimals); // exact: zero shows empty
}

std::optional<double> RealValue(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("-"))
        return 0.0;
    double v = 0;
    // Thousands dots are removed before parsing, so "1.500,25" reaches ParseNumber as "1500,25".
    if (!ParseNumber(QString(text).remove(QLatin1Char('.')), &v))
        return std::nullopt;
    return v;
}

// Example with capacity 9: "2.345.678,90" has 12 characters; without its dots it is "2345678,90"
// (10); without the trailing zero it is "2345678,9" (9), which fits. With capacity 8 the result is
// none.
std::optional<QString> StoredRealText(const QString& shown, int capacity) {
    if (shown.size() <= capacity)
        return shown;
    if (!RealValue(shown))
        return std::nullopt; // only a number may lose its dots and zeros
    QString s = QString(shown).remove(QLatin1Char('.'));
    // Zeros are stripped only after a comma. A whole number such as "1.000" keeps its zeros as
    // "1000", because dropping them would change the amount.
    if (s.size() > capacity && s.contains(QLatin1Char(','))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char(',')))
            s.chop(1);
    }
    if (s.size() > capacity)
        return std::nullopt;
    return s;
}

int SignificantDigits(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c == u'e' || c == u'E')
            break;
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    // Leading and trailing zeros are not significant, but zeros in between are: "100" gives 1,
    // "1005" gives 4, and "1,5e300" stops at the e and gives 2.
    qsizetype first = 0, last = digits.size();
    while (first < last && digits[first] == u'0')
        ++first;
    while (last > first && digits[last - 1] == u'0')
        --last;
    return int(last - first);
}

QString NotANumberText(const QString& text) {
    return QStringLiteral("Το «%1» δεν είναι έγκυρος αριθμός.").arg(text);
}

QString ShownStoredReal(const QString& stored, int decimals) {
    double v = 0;
    // An empty text, or one that is no number, comes back unchanged. A stored "0" reopens
    // formatted by RealShown, not empty as RealText would show it.
    if (stored.isEmpty() || !ParseNumber(QString(stored).remove(QLatin1Char('.')), &v))
        return stored;
    return RealShown(v, decimals);
}

QString LargestShown(int maxLength, int decimals) {
    QString largest;
    double whole = 1;
    // Tries 9, 99, 999 and so on, each less one unit of the last decimal, and keeps the last one
    // whose shown text fits. The shown length only grows, so the first miss ends the search. If
    // not even one digit fits, the result is empty.
    for (int digits = 1; digits <= maxLength; ++digits) {
        whole *= 10;
        // With 2 decimals the first candidate is 10 - 0.01 = 9.99; with 0 decimals the candidates
        // are 9, 99 and so on.
        const QString shown = RealShown(whole - std::pow(10.0, -decimals), decimals);
        if (shown.size() > maxLength)
            break;
        largest = shown;
    }
    return largest;
}

QString IntText(int value) {
    return value == 0 ? QString() : QString::number(value);
}

std::optional<int> IntValue(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("-"))
        return 0;
    bool ok = false;
    // Nothing is removed before toInt, so "1.500" and numbers beyond the int range both give none.
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> WholeOf(double value) {
    const double whole = std::trunc(value);
    // The range is checked before the cast, because casting an out-of-range or non-finite double
    // to int is undefined. Truncation goes toward zero, so -2.7 gives -2.
    if (!std::isfinite(whole) || whole < double(std::numeric_limits<int>::min()) ||
        whole > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(whole);
}

QString LargestWhole(int maxLength) {
    const QString most = QString::number(std::numeric_limits<int>::max());
    // int's maximum has 10 digits. A shorter length gets that many 9s, at least one: length 4
    // gives "9999" and length 0 gives "9". A length of 10 or more gets "2147483647".
    return maxLength < most.size() ? QString(std::max(maxLength, 1), QLatin1Char('9')) : most;
}

DateReading ReadShownDate(const QString& shown, bool twoDigitYear) {
    DateReading r;
    if (std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); })) {
        r.blank = true;
        return r;
    }
    auto part = [&shown](int from, int len) {
        // The fields sit at fixed places in the mask text: day 0-1, month 3-4, year 6-9. Blanks
        // and the mask's underscores are removed, so "1 /02/2020" reads day "1" and pads it to
        // "01/02/2020".
        return shown.mid(from, len).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    };
    const QString d = part(0, 2), m = part(3, 2);
    QString y = part(6, 4);
    if (twoDigitYear && y.size() == 2)
        y.prepend(QLatin1String("20"));
    if (y.size() != 4) {
        r.badYear = true;
        return r;
    }
    bool okD = false, okM = false, okY = false;
    const int day = d.toInt(&okD), month = m.toInt(&okM), year = y.toInt(&okY);
    // A full year that is no real date, such as 31/02/2020, leaves date empty with neither blank
    // nor badYear set. The year must also be at least 1.
    if (okD && okM && okY && QDate::isValid(year, month, day) && year >= 1)
        r.date = QStringLiteral("%1/%2/%3")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(month, 2, 10, QLatin1Char('0'))
                     .arg(year, 4, 10, QLatin1Char('0'));
    return r;
}

BroughtDate TakeBroughtDate(const QString& text) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // An empty text also goes in as it comes.
    if (std::all_of(text.begin(), text.end(),
                    [&](QChar c) { return digit(c) || c == u'/' || c == u' '; }))
        return {BroughtDate::Taken::AsItComes, {}};
    // One mark between the three parts, the same twice: «01.02-2020» is no date written so.
    const QChar mark = text.size() == 10 ? text[2] : QChar();
    const bool whole =
        (mark == u'.' || mark == u'-') && text[5] == mark &&
        std::all_of(text.begin(), text.end(), [&](QChar c) { return digit(c) || c == mark; }) &&
        text.count(mark) == 2;
    if (!whole)
        return {BroughtDate::Taken::Refused, {}};
    return {BroughtDate::Taken::Whole, QString(text).replace(mark, u'/')};
}

QString NotDateCharsText(const QString& text) {
    return QStringLiteral("Το «%1» δεν μπαίνει σε ημερομηνία: μια ημερομηνία γράφεται με ψηφία ως "
                          "ΗΗ/ΜΜ/ΕΕΕΕ, π.χ. 01/02/2020. Το πεδίο έμεινε όπως ήταν.")
        .arg(NamedText(text));
}

} // namespace KVEditsRules
