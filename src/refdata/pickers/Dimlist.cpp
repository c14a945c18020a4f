/*
 * Lists municipalities down to settlements and shows the current row's place names in five detail
 * boxes. AddTableRow puts ASCode in hidden column 0 and five place names after it. RowShown lets
 * the base class handle the row first, then copies columns 1 to 5 into the boxes. Choose moves the
 * table to the chosen record.
 */
#include "Dimlist.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/table/Table.h"
#include "refdata/pickers/PickerPanels.h"

using namespace Qt::StringLiterals;

namespace {

PickerForm::Shape DimoiShape() {
    PickerForm::Shape s = PlaceShape(4, 3, 2);
    s.gridName = u"sgDimoi"_s;
    s.headers = {QString(),
                 u"Περιφέρεια"_s,
                 u"Περιφερειακή ενότητα"_s,
                 u"Δήμος"_s,
                 u"Δημοτική/Τοπική Κοινότητα "_s,
                 u"Οικισμός"_s,
                 QString()};
    s.markerCol = 6;
    s.hidden = {0, 6};
    // Searched in the order 4, 3, 5, 2, 1.
    s.searched.insert(2, {5, u"cbOikismos"_s, u"στον Οικισμό"_s, true});
    s.searched.append({1, u"cbPerifereia"_s, u"στην Περιφέρεια"_s, false});
    // Rows sort by regional unit.
    s.sortCol = 2;
    return s;
}

} // namespace

TfiDimoiList::TfiDimoiList(Table& dimoi, QWidget* parent)
    : PickerForm(DimoiShape(), parent), dimoi_(dimoi) {
    setObjectName(u"fiDimoiList"_s);
    resize(1000, 600);
    Body()->addWidget(MakeDetailPanel(this,
                                      {{"edPeriferia", u"Περιφέρεια :"_s},
                                       {"edPerEnotita", u"Περ. ενότητα :"_s},
                                       {"edDimos", u"Δήμος :"_s},
                                       {"edDimEnotita", u"Δημ. ενότητα :"_s},
                                       {"edOikismos", u"Οικισμός :"_s}},
                                      &details_));
    SelectButton()->hide();
}

void TfiDimoiList::AddTableRow(const Table& dimoi) {
    // ASCode stays in the hidden column as the row's key to its record.
    QStringList row{QString::number(dimoi.FieldByName(u"ASCode"_s).AsInteger())};
    for (const QString& f :
         {u"Periferia"_s, u"PerEnotita"_s, u"Dimos"_s, u"DimEnotita"_s, u"Oikismos"_s})
        row << dimoi.FieldByName(f).AsString();
    AddRow(row);
}

void TfiDimoiList::RowShown(int row) {
    // The base class handles the row before the boxes are refreshed from the same row.
    PickerForm::RowShown(row);
    for (int i = 0; i < details_.size(); ++i)
        details_[i]->setText(Cell(row, i + 1));
}

void TfiDimoiList::Choose() {
    ChooseByKey(dimoi_);
}
