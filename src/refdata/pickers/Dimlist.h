#pragma once

#include "core/pickers/PickerForm.h"

class QLineEdit;
class Table;

// The municipalities, municipal units and settlements of "DBCnst16\Dimoi.DB" for the value
// sheets. The caller opens the table, adds a row per municipality, fits, sorts and shows the
// window; on 1 the table stands on the chosen row.
//
// Columns: 0 ASCode (hidden), 1 region, 2 regional unit, 3 municipality, 4 municipal or local
// community, 5 settlement, 6 the search marker (hidden).
class TfiDimoiList : public PickerForm {
    Q_OBJECT
public:
    explicit TfiDimoiList(Table& dimoi, QWidget* parent = nullptr);

    // A row from the current row of the table.
    void AddTableRow(const Table& dimoi);

protected:
    void RowShown(int row) override;
    void Choose() override;

private:
    Table& dimoi_;
    QList<QLineEdit*> details_; // columns 1 to 5
};
