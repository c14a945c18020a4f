#pragma once

#include <QAbstractTableModel>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <memory>
#include <vector>

#include "Floor.h"
#include "Replica.h"

// The floors of the parties benchmarks: the register read with SQLite's C API, one query of
// the columns the list shows, under a trivial model and a QTableView, shown in a copy of the
// program's window where the program shows its window; the type-ahead a search over folded
// texts made beforehand, the order change a sort of those texts.

struct FloorParty {
    qint32 code = 0;
    QString afm, bigName, name;
    QString afmKey, bigNameKey; // folded as the list folds them, made when the list is read
};

class FloorPartiesModel : public QAbstractTableModel {
public:
    explicit FloorPartiesModel(std::vector<FloorParty>* rows) : rows_(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return int(rows_->size()); }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override;
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    std::vector<FloorParty>* rows_;
};

struct FloorPartyList {
    explicit FloorPartyList(const QString& registerPath);
    ~FloorPartyList() { view.setParent(nullptr); } // the window must not delete the member

    Sqlite db;
    Statement details; // the detail panel's fields of one party
    std::vector<FloorParty> rows;
    FloorPartiesModel model{&rows};
    QTableView view;
    bool bySurname = false;
    QString shown; // the current party's surname, as the detail panel shows it
    // The window around the list, when it is shown: the code box and the detail boxes, in the
    // order of the details query.
    QLineEdit* search = nullptr;
    QLineEdit* code = nullptr;
    QList<QLabel*> detailBoxes;
    QWidget* person = nullptr; // the pictures of a natural and of a legal person
    QWidget* company = nullptr;
    std::unique_ptr<QWidget> window;

    int CurrentRow() const { return view.currentIndex().row(); }
    // Row made current and its party's details read into the boxes; false when the read fails.
    bool SetCurrent(int row);
};

// The active parties by tax number, the first current with its details read; the surname
// texts are folded too when withSurnameKeys. With a copy of the program's window (its grid
// grCustomers left out), the list is put in that window, whose boxes show the details; the
// window is not shown yet.
std::unique_ptr<FloorPartyList> FloorOpenPartyList(const QString& registerPath,
                                                   bool withSurnameKeys = false,
                                                   const Replica* window = nullptr);
// The first row whose key in the current order is equal to or follows the folded text (the
// last row when none does), made current.
int FloorNearest(FloorPartyList& list, const QString& folded);
// The other order, the same party current.
void FloorToggleOrder(FloorPartyList& list);
// The fields a sheet takes from the party with that code; false when there is none.
bool FloorHandOver(const QString& registerPath, qint32 code, QStringList* fields);
