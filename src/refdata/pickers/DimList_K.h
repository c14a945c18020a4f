#pragma once

#include <optional>

#include "core/pickers/PickerForm.h"
#include "refdata/pickers/KSpecialRules.h"

class QLineEdit;
class RadioGroup;
class RefTable;
class Table;

// The communities of "DBCnst16\Kapod.DB" with their starting building prices, for the
// building-value sheets. A community whose Timi1 is negative has a particular case: its prices
// stay empty until one of the case options (rgKSpecial, from "DBCnst16\KSpecial.db") is
// chosen. On 1 the table stands on the chosen community and edTK1 to edTK3 hold its prices.
//
// Columns: 0 AA (hidden), 1 regional unit, 2 municipality, 3 community, 4 to 6 the prices,
// 7 the search marker (hidden), 8 the particular case's code (hidden).
class TfiDimoiList_K : public PickerForm {
    Q_OBJECT
public:
    // kspecial: opened here if it is not open, and left open.
    TfiDimoiList_K(Table& kapod, RefTable& kspecial, QWidget* parent = nullptr);

    void AddTableRow(const Table& kapod);

protected:
    void RowShown(int row) override;
    void Choose() override;

private:
    void SpecialClick(int item);

    Table& kapod_;
    RefTable& kspecial_;
    std::optional<KSpecialCase> communityCase_;
    QList<QLineEdit*> details_; // columns 1 to 6
    RadioGroup* rgKSpecial = nullptr;
};
