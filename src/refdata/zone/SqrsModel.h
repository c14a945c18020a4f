#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "refdata/zone/SqrsRules.h"

// The block dialog's list: every listed block in memory, and those that pass the second-street
// filter, compared in memory (street names hold apostrophes and any other character).
class SqrListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<SqrListRow> rows);
    // Streets 2 to 6 beginning with prefix; an empty prefix shows every block.
    void SetFilter(const QString& prefix);
    const QString& Filter() const { return filter_; }

    // The listed block at a shown row, or nullptr.
    const SqrListRow* At(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Refilter();

    std::vector<SqrListRow> rows_;
    std::vector<int> shown_;
    QString filter_;
};
