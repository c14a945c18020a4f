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

int Sign(double d) {
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

int IntegerValue(QString text) {
    text.remove(QLatin1Char('*'));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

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

// Negative, zero or positive as a sorts before, with or after b; texts by their collation
// keys, made once per row.
struct SortKeys {
    int mode;
    std::vector<QCollatorSortKey> text;
    std::vector<double> number;

    SortKeys(const std::vector<QString>& keys, int sortMode) : mode(sortMode) {
        const QCollator order = GreekCollator();
        for (const QString& k : keys) {
            if (mode == 0)
                text.push_back(order.sortKey(k.toCaseFolded()));
            else
                number.push_back(mode == 1 ? IntegerValue(k) : AmountValue(k));
        }
    }

    int Compare(int a, int b) const {
        if (mode == 0)
            return text[size_t(a)].compare(text[size_t(b)]);
        return Sign(number[size_t(a)] - number[size_t(b)]);
    }
};

} // namespace

std::vector<int> SortedOrder(const std::vector<QString>& keys, int mode, bool ascending) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (mode < 0 || mode > 2)
        return order;
    const SortKeys sortKeys(keys, mode);
    // Stable in both directions: equal keys keep their order descending too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = sortKeys.Compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

void SortGrid(PickerGrid* grid, int sortCol, int mode, int countCol, bool ascending) {
    auto* rows = qobject_cast<StringRows*>(grid->model());
    if (!rows)
        return;
    WaitCursor wait;
    int count = 0;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->Cell(row, countCol).isEmpty())
            ++count;
    }
    std::vector<QString> keys;
    keys.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        keys.push_back(rows->Cell(row, sortCol));
    rows->Reorder(SortedOrder(keys, mode, ascending));
    grid->SetCurrentRow(0);
}
