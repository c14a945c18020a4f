#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QCollatorSortKey>
#include <QString>
#include <QTableView>
#include <memory>
#include <optional>
#include <vector>

// The floors of the act benchmarks: the register and the sheet tables read with SQLite's C
// API, one query of the columns needed, and the list a trivial model under a QTableView.

struct FloorAct {
    QString crDate;
    QString descr;
    QString id;
    std::optional<QCollatorSortKey> descrKey; // made at the first sort by description
    std::optional<QString> searchKey;         // folded as the list folds it, at the first search
    int dateKey = 0;                          // yyyymmdd, made as the row is read
};

// The active acts, newest first, as the list shows them.
std::vector<FloorAct> FloorReadActs(const QString& registerPath);

class FloorActsModel : public QAbstractTableModel {
public:
    // rows as read, order the places of the rows as shown.
    FloorActsModel(std::vector<FloorAct>* rows, std::vector<int>* order)
        : rows_(rows), order_(order) {}
    int rowCount(const QModelIndex& = {}) const override { return int(order_->size()); }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& index, int role) const override;
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void RowChanged(int row) { Q_EMIT dataChanged(index(row, 0), index(row, 6)); }

private:
    std::vector<FloorAct>* rows_;
    std::vector<int>* order_;
};

struct FloorActList {
    std::vector<FloorAct> rows;
    std::vector<int> order;
    FloorActsModel model{&rows, &order};
    QTableView view;
    int marked = -1;
};

// Read, modelled and viewed, the first row current.
std::unique_ptr<FloorActList> FloorOpenActList(const QString& registerPath);
// The next row from from on whose description holds text (without regard to case or accents,
// as the list searches), made current and marked; -1 when none.
int FloorSearch(FloorActList& list, const QString& text, int from);
// The row shown at place r.
FloorAct& FloorShown(FloorActList& list, int r);
// One click on a header: the shown order sorted ascending by a key made once per row, the
// first current.
void FloorSortByDate(FloorActList& list);
void FloorSortByDescr(FloorActList& list);
// The rows as read, in the list's opening order, their date keys made, the first current.
void FloorSetRows(FloorActList& list, std::vector<FloorAct> rows);

// One act's row, every field, by its key.
struct FloorPraxi {
    QString crDate, id, descr, calcDate, symbDate;
    qint64 axiesToDate = 0, symbNo = 0, isActive = 0;
};
bool FloorFindAct(const QString& registerPath, const QString& crDate, const QString& id,
                  FloorPraxi* out);
