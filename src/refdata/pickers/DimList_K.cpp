/*
 * Lists the communities with their three building prices and fills the detail boxes for the
 * current row. AddTableRow builds a row from the table's current record. When Timi1 is negative,
 * the prices stay empty and the negative value is kept as a case code in hidden column 8. RowShown
 * uses that code to load the case from kspecial_ and shows rgKSpecial. SpecialClick writes the
 * chosen option's three prices into columns 4 to 6 and into the last three detail boxes. Choose
 * looks up the chosen community in kapod_.
 */
#include "DimList_K.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"
#include "platform/base/NumberFormat.h"
#include "platform/table/Table.h"
#include "refdata/pickers/PickerPanels.h"
#include "refdata/store/RefTable.h"

using namespace Qt::StringLiterals;

namespace {

// Holds the negative Timi1 of a community with a particular case, and is empty otherwise.
constexpr int kSpecialCol = 8;

PickerForm::Shape CommunitiesShape() {
    PickerForm::Shape s = PlaceShape(3, 2, 1);
    s.gridName = u"sgDimoi_K"_s;
    s.headers = {QString(),         u"Περιφερειακή ενότητα"_s,
                 u"Δήμος"_s,        u"Δημοτική/Τοπική Κοινότητα "_s,
                 u"Κατοικία"_s,     u"Μονοκατοικία"_s,
                 u"Επαγγ. Στέγη"_s, QString(),
                 QString()};
    s.markerCol = 7;
    s.hidden = {0, 7, kSpecialCol};
    s.sortCol = 1;
    return s;
}

} // namespace

TfiDimoiList_K::TfiDimoiList_K(Table& kapod, RefTable& kspecial, QWidget* parent)
    : PickerForm(CommunitiesShape(), parent), kapod_(kapod), kspecial_(kspecial) {
    setObjectName(u"fiDimoiList_K"_s);
    resize(1000, 620);
    // Opened here only if it is closed, and not closed again by this window.
    if (!kspecial_.IsOpen())
        kspecial_.Open();
    Body()->addWidget(MakeDetailPanel(this,
                                      {{"edPerenotita", u"Περ. ενότητα :"_s},
                                       {"edDimos", u"Δήμος :"_s},
                                       {"edDimEnotita", u"Δημ. ενότητα :"_s},
                                       {"edTK1", u"Τιμή για Κ1 :"_s},
                                       {"edTK2", u"Τιμή για Κ2 :"_s},
                                       {"edTK3", u"Τιμή για Κ3 :"_s}},
                                      &details_));
    // The two items are only placeholders until RowShown replaces them with a case's own options.
    // The group stays hidden until a row with a case is shown.
    rgKSpecial = new RadioGroup(u"Ειδικές τιμές κτισμάτων σε σχέση με την γεωγραφική τους θέση "_s,
                                {u"1."_s, u"2."_s}, 1, this);
    rgKSpecial->setObjectName(u"rgKSpecial"_s);
    rgKSpecial->hide();
    connect(rgKSpecial, &RadioGroup::Clicked, this, &TfiDimoiList_K::SpecialClick);
    Body()->addWidget(rgKSpecial);
    SelectButton()->hide();
}

void TfiDimoiList_K::AddTableRow(const Table& kapod) {
    const auto text = [&](const QString& f) { return kapod.FieldByName(f).AsString(); };
    const double timi1 = kapod.FieldByName(u"Timi1"_s).AsFloat();
    QStringList row{QString::number(kapod.FieldByName(u"AA"_s).AsInteger()), text(u"Nomarxia"_s),
                    text(u"Dimos"_s), text(u"Descr"_s)};
    // For example, Timi1 -3.0 leaves columns 4 to 7 empty and puts "-3" in column 8. Otherwise the
    // row ends at column 6, with the three formatted prices.
    if (timi1 < 0) {
        row << QString() << QString() << QString() << QString() << QString::number(qint32(timi1));
    } else {
        for (const QString& f : {u"Timi1"_s, u"Timi2"_s, u"Timi3"_s})
            row << FormatGeneral(kapod.FieldByName(f).AsFloat());
    }
    AddRow(row);
}

void TfiDimoiList_K::RowShown(int row) {
    const QString code = Cell(row, kSpecialCol);
    // An empty column 8 converts to 0, so only a negative code counts as a case.
    if (code.toInt() < 0) {
        // Clears the option first so the new community starts with no prices chosen. If no case is
        // read, the group keeps its earlier items.
        rgKSpecial->SetItemIndex(-1);
        communityCase_ = ReadKSpecial(kspecial_, code.toInt());
        if (communityCase_)
            rgKSpecial->SetItems(KSpecialItems(*communityCase_));
        rgKSpecial->show();
    } else {
        communityCase_.reset();
        rgKSpecial->hide();
        rgKSpecial->SetItemIndex(-1);
    }
    // The details are filled after the group is set up, so boxes 3 to 5 show either the prices or
    // blanks for a case not yet chosen.
    PickerForm::RowShown(row);
    for (int i = 0; i < details_.size(); ++i)
        details_[i]->setText(Cell(row, i + 1));
}

void TfiDimoiList_K::SpecialClick(int item) {
    const int row = CurrentRow();
    // With no current row there is no row to write the prices into.
    if (row < 0)
        return;
    // With no case loaded, the three prices are written as 0.
    const std::array<qint32, 3> prices =
        communityCase_ ? KSpecialPrices(*communityCase_, item) : std::array<qint32, 3>{};
    for (int i = 0; i < 3; ++i) {
        // The prices go into the grid's row first, and each box then reads its cell back, so the
        // box shows the same text as the grid.
        Rows().SetCell(row, 4 + i, QString::number(prices[size_t(i)]));
        details_[3 + i]->setText(Cell(row, 4 + i));
    }
}

void TfiDimoiList_K::Choose() {
    ChooseByKey(kapod_);
}
