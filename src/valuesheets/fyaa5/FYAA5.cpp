/*
 * Builds the parking-space sheet's window. Its tabs come from the box table, and the floor table
 * is inserted on the position tab. Clicks on cb509 open the conditions dialog, which fills ed509;
 * every other click, and leaving any box, recomputes through CalculateSheet. Register installs
 * both the window and the record recalculation under the kind acFyaa5.
 */
#include "FYAA5.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"
#include "valuesheets/fyaa5/FYAA5Print.h"
#include "valuesheets/pages/BandHeadings.h"
#include "valuesheets/pages/FyaaLines.h"

using namespace Qt::StringLiterals;

namespace {

// Indexes into Tabs(); they count on AddBoxTabs adding the tabs in this order.
constexpr int kPositionTab = 2; // "Υ&πολογισμός (Σελ.1)": the floor boxes
constexpr int kAgeTab = 3; // "Υπολογισμός (Σελ. 2)": area, age, particular conditions

// Line 502's table as the calculation applies it: the SE's rows, the floors' columns.
QWidget* FloorTable(QWidget* parent) {
    auto* table = new QWidget(parent);
    table->setObjectName(u"pnFloorTable"_s);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(24, 4, 0, 8);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    const auto cell = [table, grid](const QString& text, int row, int column, bool bold = false) {
        auto* label = new QLabel(text, table);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        grid->addWidget(label, row, column, column == 0 ? Qt::AlignLeft : Qt::AlignCenter);
    };
    cell(u"Αν ο Σ.Ε. είναι:"_s, 0, 0, true);
    const QString floors[Fyaa5::FloorCount] = {u"Υπόγειο"_s, u"Ισόγειο"_s, u"Όροφος"_s};
    for (int f = 0; f < Fyaa5::FloorCount; ++f)
        cell(floors[f], 0, f + 1, true);
    const QStringList bands =
        BandHeadings(u"Σ.Ε."_s, BoundTexts(Fyaa5::kSeBounds, 2), BoundGoes::Below);
    for (int band = 0; band < Fyaa5::SeBandCount; ++band) {
        cell(bands[band], band + 1, 0);
        for (int f = 0; f < Fyaa5::FloorCount; ++f)
            cell(FormatNumber(Fyaa5::kFloors[band][f], 2), band + 1, f + 1);
    }
    // Stretching the column after the last floor keeps the table's columns packed to the left.
    grid->setColumnStretch(Fyaa5::FloorCount + 1, 1);
    return table;
}

} // namespace

TfiFYAA5::TfiFYAA5(QWidget* parent)
    : FyaaFrame(5, u"(Εντυπο 5) Υπολογισμός Αξίας  Θέσης Στάθμευσης Αυτοκινήτου"_s, Fyaa5Pages(),
                parent),
      boxes_(new SheetBoxes(Fyaa5Sheet::Boxes(), this)) {
    AddBoxTabs(boxes_);
    QWidget* positionTab = SheetBoxes::PageOf(Tabs()->widget(kPositionTab));
    // Index 1 places the table right after the first item of the tab's page layout.
    static_cast<QVBoxLayout*>(positionTab->layout())->insertWidget(1, FloorTable(positionTab));
    AddCalcDateLabel(kAgeTab); // above the permit date
    SetValueBox(boxes_->Box(QLatin1String(Fyaa5Sheet::ValueBox)));
    // Leaving a check box counts as a change, so the sheet is marked changed as well as computed.
    boxes_->WatchCheckFocus(SheetBoxes::Leaving::IsChange);
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA5::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, [this] { Calculate(); });
    FinishFrame();
}

void TfiFYAA5::Register() {
    RegisterWorkForm(u"acFyaa5"_s, [](QWidget* parent) { return new TfiFYAA5(parent); });
    RegisterRecordRecalc(u"acFyaa5"_s, &RecalcFyaaRecord<Fyaa5Sheet>);
}

void TfiFYAA5::BoxClicked(const QString& name) {
    // cb509 asks the conditions dialog for ed509 instead of computing here.
    if (name == u"cb509"_s)
        GetSES(*boxes_, u"cb509"_s, u"ed509"_s);
    else
        Calculate();
}

void TfiFYAA5::Calculate() {
    // Nothing is computed while CanCalculate is false.
    if (CanCalculate)
        CalculateSheet<Fyaa5Sheet>(*boxes_);
}
