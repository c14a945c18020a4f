/*
 * Holds every listed row in rows_ and, in shown_, the indexes of those that pass the second-street
 * filter; views see only the shown rows. SetRows and SetFilter both rebuild shown_ inside a model
 * reset, so the views re-read every row and column.
 */
#include "SqrsModel.h"

#include "refdata/store/DBFiles.h"

void SqrListModel::SetRows(std::vector<SqrListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    Refilter();
    endResetModel();
}

void SqrListModel::SetFilter(const QString& prefix) {
    beginResetModel();
    filter_ = prefix;
    Refilter();
    endResetModel();
}

void SqrListModel::Refilter() {
    shown_.clear();
    for (int i = 0; i < int(rows_.size()); ++i) {
        // An empty filter shows every row without calling MatchesSecondStreet.
        if (filter_.isEmpty() || MatchesSecondStreet(rows_[size_t(i)], filter_))
            shown_.push_back(i);
    }
}

const SqrListRow* SqrListModel::At(int row) const {
    if (row < 0 || row >= int(shown_.size()))
        return nullptr;
    // Row numbers from views and selections are positions among shown rows, mapped back to rows_
    // through shown_.
    return &rows_[size_t(shown_[size_t(row)])];
}

int SqrListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int SqrListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(TempSqrGridFields().size());
}

QVariant SqrListModel::data(const QModelIndex& index, int role) const {
    const SqrListRow* r = At(index.row());
    if (r == nullptr || role != Qt::DisplayRole)
        return {};
    // Columns 0 to 5 are the six side streets; column 6 is the searched street's stored code, and
    // any later column is blank.
    if (index.column() < 6)
        return r->Dromos[size_t(index.column())];
    // DromCode; the zone code is never written.
    return index.column() == 6 ? QVariant(r->DromCode) : QVariant();
}

QVariant SqrListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QList<GridField> fields = TempSqrGridFields();
    return section < fields.size() ? fields[section].Title : QString();
}
