#include "GridProcs.h"

#include <QApplication>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "core/common/SearchText.h"
#include "platform/base/WaitCursor.h"

namespace {

QString CellText(const QTableWidget* grid, int row, int col) {
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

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

// Negative, zero or positive as a sorts before, with or after b.
int Compare(const QCollator& order, const QString& a, const QString& b, int mode) {
    switch (mode) {
    case 0:
        return order.compare(a, b);
    case 1: {
        const int x = IntegerValue(a);
        const int y = IntegerValue(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case 2:
        return Sign(AmountValue(a) - AmountValue(b));
    default:
        return 0;
    }
}

class RowSorter {
public:
    RowSorter(std::vector<QString> keys, int mode, bool ascending)
        : keys_(std::move(keys)), mode_(mode), ascending_(ascending) {}

    // The rows in their sorted order, as indices into the keys.
    std::vector<int> Sorted() {
        order_.resize(keys_.size());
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
            const int c = Compare(collator_, keys_[order_[r]], keys_[left[l]], mode_);
            const bool takeLeft = ascending_ ? c >= 0 : c <= 0;
            order_[out++] = takeLeft ? left[l++] : order_[r++];
        }
        while (l < left.size())
            order_[out++] = left[l++];
    }

    std::vector<QString> keys_;
    const QCollator collator_ = GreekCollator();
    int mode_;
    bool ascending_;
    std::vector<int> order_;
};

} // namespace

void SortGrid(QTableWidget* grid, int sortCol, int mode, int countCol, bool ascending) {
    WaitCursor wait;
    int count = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (!CellText(grid, row, countCol).isEmpty())
            ++count;
    }

    std::vector<QString> keys;
    keys.reserve(count);
    for (int row = 0; row < count; ++row)
        keys.push_back(CellText(grid, row, sortCol));
    const std::vector<int> order = RowSorter(std::move(keys), mode, ascending).Sorted();

    {
        // The items only change places: no handler should take that for an edit.
        const QSignalBlocker blocker(grid);
        const int columns = grid->columnCount();
        std::vector<std::unique_ptr<QTableWidgetItem>> taken(size_t(count) * columns);
        for (int row = 0; row < count; ++row) {
            for (int col = 0; col < columns; ++col)
                taken[size_t(row) * columns + col].reset(grid->takeItem(row, col));
        }
        for (int row = 0; row < count; ++row) {
            for (int col = 0; col < columns; ++col)
                grid->setItem(row, col, taken[size_t(order[row]) * columns + col].release());
        }
    }

    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, qMax(grid->currentColumn(), 0));
}
