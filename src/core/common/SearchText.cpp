/*
 * Folds texts to capitals without accents, finds a typed text's place in a list kept in that form,
 * and gives the Greek case-insensitive collator the lists sort by.
 */
#include "SearchText.h"

#include <QLocale>
#include <algorithm>

namespace {

// Digits, Latin letters and unaccented Greek capitals need no decomposition: the common case
// of a register kept in capitals costs one pass.
bool IsPlain(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0x0391 && u <= 0x03A9);
}

} // namespace

QString SearchText(const QString& text) {
    // Only ASCII and unaccented Greek capitals: nothing to strip, so toUpper alone gives the
    // search text.
    if (std::all_of(text.begin(), text.end(), IsPlain))
        return text.toUpper();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // NFD splits ά into α plus a combining acute; dropping the nonspacing mark leaves the bare
        // letter.
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toUpper());
    }
    return out;
}

int NearestPosition(int count, const std::function<const QString&(int)>& keyAt,
                    const QString& typed) {
    const QString key = SearchText(typed);
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        // QString's < compares UTF-16 units, so keyAt's texts must be sorted by that order, not by
        // the collator, for this search to hold.
        if (keyAt(mid) < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

QCollator GreekCollator() {
    QCollator order(QLocale(QLocale::Greek, QLocale::Greece));
    order.setCaseSensitivity(Qt::CaseInsensitive);
    return order;
}
