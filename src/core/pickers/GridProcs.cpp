/*
 * Sorts a picker grid by turning each row's cell in one column into a comparable key: a collation
 * key for text, or a number for integers and amounts. StableOrder turns those keys into a stable
 * permutation, which StringRows::Reorder then applies. Only the leading rows whose count column is
 * non-empty are sorted. DateSortKey is a separate helper that turns a stored date text into a
 * number whose order is calendar order.
 */
#include "GridProcs.h"

#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/common/SearchText.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"
#include "platform/base/WaitCursor.h"

namespace {

// Example: " 12*" loses the star, trims to "12" and gives 12; "1.5" is no integer and gives 0.
int IntegerValue(QString text) {
    text.remove(QLatin1Char('*'));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Example: "1.234,50" drops the dot, turns the comma into a point and parses as 1234.5 in the C
// locale, so the desktop's locale never changes the result.
double AmountValue(QString text) {
    text.remove(QLatin1Char('*'));
    text = text.trimmed();
    if (text.isEmpty() || text == QLatin1String("-"))
        return 0;
    text.remove(QLatin1Char('.'));
    if (text.isEmpty())
        return 0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // A text that is still no number counts 0 rather than stopping the sort half way:
    // a list with one odd cell still sorts.
    return ok && std::isfinite(value) ? value : 0;
}

// A text's place in the lists' order, made once per row.
struct TextKey {
    // Holding the collator's key lets StableOrder compare with operator< instead of collating the
    // texts again on every comparison.
    QCollatorSortKey key;
    bool operator<(const TextKey& other) const { return key.compare(other.key) < 0; }
};

} // namespace

std::vector<int> SortedOrder(const std::vector<QString>& keys, int mode, bool ascending) {
    if (mode == 0) {
        const QCollator order = GreekCollator();
        std::vector<TextKey> texts;
        texts.reserve(keys.size());
        for (const QString& k : keys)
            texts.push_back({order.sortKey(k.toCaseFolded())});
        return StableOrder(texts, ascending);
    }
    if (mode == 1 || mode == 2) {
        std::vector<double> numbers;
        numbers.reserve(keys.size());
        for (const QString& k : keys)
            numbers.push_back(mode == 1 ? IntegerValue(k) : AmountValue(k));
        return StableOrder(numbers, ascending);
    }
    // Unknown modes return the identity order, which leaves the rows where they are.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

qint64 DateSortKey(const QString& stored) {
    // Eighteen nines stay below the largest qint64, while nineteen digits can pass it, so stopping
    // at 18 prevents overflow.
    constexpr int kMaxDigits = 18; // the most a qint64 always holds
    qint64 key = 0;
    int digits = 0;
    for (const QChar c : stored) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u > 0x7f && c.isDigit()) // Unicode's other digits count as theirs
            digit = c.digitValue();
        // digits keeps counting past the limit, so later digits are dropped rather than added.
        // Example: "12/3" reads 1, 2 and 3 and gives 123.
        if (digit >= 0 && digits++ < kMaxDigits)
            key = key * 10 + digit;
    }
    return key;
}

void SortGrid(PickerGrid* grid, int sortCol, int mode, int countCol, bool ascending) {
    auto* rows = qobject_cast<StringRows*>(grid->model());
    if (!rows)
        return;
    WaitCursor wait;
    int count = 0;
    // Counts the non-empty cells anywhere in the column, then sorts that many rows from the top;
    // this matches only because the lists fill their rows without gaps.
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->Cell(row, countCol).isEmpty())
            ++count;
    }
    std::vector<QString> keys;
    keys.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        keys.push_back(rows->Cell(row, sortCol));
    rows->Reorder(SortedOrder(keys, mode, ascending));
    // Afterwards the first row is made current, whatever was current before.
    grid->SetCurrentRow(0);
}
