#include "GridProcs.h"

#include <QCollatorSortKey>
#include <QLocale>
#include <cmath>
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

class RowSorter {
public:
    RowSorter(const std::vector<QString>& keys, int mode, bool ascending)
        : keys_(keys, mode), ascending_(ascending), size_(keys.size()) {}

    // The rows in their sorted order, as indices into the keys.
    std::vector<int> Sorted() {
        order_.resize(size_);
        for (size_t i = 0; i < order_.size(); ++i)
            order_[i] = int(i);
        Sort(0, int(order_.size()) - 1);
        return order_;
    }

private:
    void Sort(int lo, int hi) {
        if (lo >= hi)
            return;
        const int mid = (lo + hi) / 2;
        Sort(lo, mid);
        Sort(mid + 1, hi);
        Merge(lo, mid, hi);
    }

    // Takes the left head on equal keys, which keeps the sort stable in both directions.
    void Merge(int lo, int mid, int hi) {
        const std::vector<int> left(order_.begin() + lo, order_.begin() + mid + 1);
        size_t l = 0;
        int r = mid + 1;
        int out = lo;
        while (l < left.size() && r <= hi) {
            const int c = keys_.Compare(order_[size_t(r)], left[l]);
            const bool takeLeft = ascending_ ? c >= 0 : c <= 0;
            order_[size_t(out++)] = takeLeft ? left[l++] : order_[size_t(r++)];
        }
        while (l < left.size())
            order_[size_t(out++)] = left[l++];
    }

    SortKeys keys_;
    bool ascending_;
    size_t size_;
    std::vector<int> order_;
};

} // namespace

std::vector<int> SortedOrder(const std::vector<QString>& keys, int mode, bool ascending) {
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (mode < 0 || mode > 2)
        return order;
    return RowSorter(keys, mode, ascending).Sorted();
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
