#pragma once

#include <QDialog>
#include <QList>

#include "core/parties/DOYSData.h"

class QLineEdit;
class QPushButton;
class Table;
class PickerGrid;
class RadioGroup;
class RowsModel;

// The tax-office list ("Κατάλογος Δ.Ο.Υ."), over the tax-office table the caller opened: in
// name or code order, with type-ahead search and the export to "doys.txt". Closing with OK
// leaves the table on the chosen office.
class TfiDOYS : public QDialog {
    Q_OBJECT
public:
    explicit TfiDOYS(Table& table, QWidget* parent = nullptr);

    // The offices in the order shown.
    QList<DOYSRow> Rows() const;
    int CurrentRow() const;

    // The nearest office for the text of the search box; nothing for an empty text.
    void QuickSearch();
    // Writes the list, in the order shown, to "doys.txt"; the table ends on its last row.
    void Export();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        DOYSRow Row;
        QString Key;  // the search text of the order's field
        int TablePos; // the row's place in the table's order
    };

    void BuildWindow();
    // Item 0 the code order, item 1 the name order; back to the first row.
    void SetOrder(int item);
    void ReadRows();
    void RowChanged(int row);
    bool GridKey(QKeyEvent* event);
    bool SearchBoxKey(QKeyEvent* event);

    Table& table_;
    std::vector<Entry> entries_;

    RowsModel* model_ = nullptr;
    PickerGrid* grJobs = nullptr;
    QLineEdit* edFastEdit = nullptr;
    RadioGroup* rgIndexSelect = nullptr;
    QPushButton* Button1 = nullptr;
};

// The tax-office picker of the entry form and the declarations: "Tables\DOYS.DB" opened, the
// list shown modally and the table closed again. True with the chosen office's name; false
// when the list was closed without a choice or could not open (said to the user).
bool SelectDOY(QString& name);
