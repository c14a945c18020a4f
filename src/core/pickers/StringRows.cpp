/*
 * Holds a picker's texts in rows_ and serves them through the count and cell functions its base
 * RowsModel takes, which read rows_ through this. AddRow announces one inserted row and SetCell
 * one changed cell; Clear and Reorder reset the whole model.
 */
#include "StringRows.h"

StringRows::StringRows(QStringList headers, QObject* parent)
    : RowsModel(
          std::move(headers), [this] { return int(rows_.size()); },
          [this](int row, int col) { return Cell(row, col); }, parent) {}

void StringRows::AddRow(QStringList texts) {
    texts.resize(columnCount());
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    rows_.push_back(std::move(texts));
    endInsertRows();
}

void StringRows::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString StringRows::Cell(int row, int col) const {
    if (row < 0 || row >= int(rows_.size()))
        return {};
    return rows_[size_t(row)].value(col);
}

void StringRows::SetCell(int row, int col, const QString& text) {
    if (row < 0 || row >= int(rows_.size()) || col < 0 || col >= columnCount())
        return;
    rows_[size_t(row)][col] = text;
    Q_EMIT dataChanged(index(row, col), index(row, col));
}

void StringRows::Reorder(const std::vector<int>& order) {
    std::vector<QStringList> moved;
    moved.reserve(order.size());
    for (int from : order)
        moved.push_back(std::move(rows_[size_t(from)]));
    // A reset: the view's current row would otherwise stay on the place, not the row.
    beginResetModel();
    // Order {2, 0, 1} over four rows gives old rows 2, 0, 1, then row 3 as it stood.
    std::move(moved.begin(), moved.end(), rows_.begin());
    endResetModel();
}
