#pragma once

#include <QHash>
#include <functional>

#include "core/pickers/PickerForm.h"
#include "refdata/pickers/DimList_GRules.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class RadioGroup;
class Table;

// The agricultural-land areas of "DBCnst16\AGHSM" for the land sheet, and within the current
// area its price cases from "DBCnst16\AGHSD": the starting basic value (rgABA) and the particular
// one by road frontage (rgEBA1) or by distance from the sea (rgEBA2 with rgSea). The caller
// adds the areas, fits, sorts and shows the window; on 1 it reads the boxes, the grid's current
// row and the four groups. The master table stands on the current area.
//
// Columns: 0 AA (hidden), 1 regional unit, 2 municipality, 3 community, 4 the search marker.
class TfiDimoiList_G : public PickerForm {
    Q_OBJECT
public:
    TfiDimoiList_G(Table& ghsm, Table& ghsd, QWidget* parent = nullptr);

    void AddTableRow(const Table& ghsm);
    // Presets the four groups' items, then computes the values.
    void SetChoice(const AghsChoice& choice);
    AghsChoice Choice() const;
    const AghsArea& Area() const { return area_; }

    using PrintHook = std::function<void(const AghsPrintLists&)>;
    // The printing of the lists; without one the label stays disabled.
    void SetPrintHook(PrintHook hook);

protected:
    void RowShown(int row) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDetails();
    void ShowArea();
    void Recompute();
    void ShrinkGroup(RadioGroup* group, bool shrunk);
    void PrintLists();

    Table& ghsm_;
    Table& ghsd_;
    QString areaKey_; // the area whose cases are shown
    AghsArea area_;
    PrintHook printHook_;

    QList<QLineEdit*> details_; // edPerenotita, edDimos, edDimEnotita
    QLineEdit* edABA = nullptr;
    QLineEdit* edEBA = nullptr;
    QLineEdit* edTOArx = nullptr;
    RadioGroup* rgABA = nullptr;
    RadioGroup* rgEBA1 = nullptr;
    RadioGroup* rgEBA2 = nullptr;
    RadioGroup* rgSea = nullptr;
    QLabel* lbPrintEpiloges = nullptr;
    QHash<RadioGroup*, QScrollArea*> scrolls_;
};
