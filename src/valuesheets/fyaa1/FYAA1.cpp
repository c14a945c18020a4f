/*
 * The dwelling sheet's form builds its boxes from Fyaa1Sheet's table inside the ΦΥΑΑ frame and
 * sends their clicks and exits on to recalculation. Clicks reach BoxClicked and exits reach
 * BoxExited. Both end in Calculate, which runs the shared CalculateSheet only while CanCalculate
 * holds. The floor check boxes are disabled and are ticked from the typed floor number instead.
 */
#include "FYAA1.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/sheets/SheetBoxes.h"
#include "core/widgets/BoxExit.h"
#include "core/workforms/WorkForms.h"
#include "platform/services/Prompts.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa1/FYAA1Lines.h"
#include "valuesheets/fyaa1/FYAA1Print.h"

using namespace Qt::StringLiterals;

// boxes_ is created in the initializer list, so the tabs can be built from it in the body.
// FinishFrame comes last, after every box exists.
TfiFYAA1::TfiFYAA1(QWidget* parent)
    : FyaaFrame(1, u"(Εντυπο 1) Υπολογισμός Αξίας Κατοικίας - Διαμερίσματος"_s, Fyaa1Pages(),
                parent),
      boxes_(new SheetBoxes(Fyaa1Sheet::Boxes(), this)) {
    AddBoxTabs(boxes_);
    // The valuation date above the age, written by the main window when it docks the form.
    QWidget* ageTab = SheetBoxes::PageOf(Tabs()->widget(4));
    auto* date = new QLabel(u"(01/01/2000)"_s, ageTab);
    date->setObjectName(u"lbAxiesCalcDate"_s);
    static_cast<QVBoxLayout*>(ageTab->layout())->insertWidget(0, date);
    SetValueBox(boxes_->Box(QLatin1String(Fyaa1Sheet::ValueBox)));
    for (const char* floor : Fyaa1Sheet::Floors)
        boxes_->Box(QLatin1String(floor))->setEnabled(false); // they follow edOrofos
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA1::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, &TfiFYAA1::BoxExited);
    FinishFrame();
}

void TfiFYAA1::Register() {
    RegisterWorkForm(u"acFyaa1"_s, [](QWidget* parent) { return new TfiFYAA1(parent); });
    RegisterRecordRecalc(u"acFyaa1"_s, &RecalcFyaaRecord<Fyaa1Sheet>);
}

void TfiFYAA1::BoxClicked(const QString& name) {
    // Ticking cb118 hands over to GetSES with its result box ed118 instead of recalculating here.
    if (name == u"cb118"_s)
        GetSES(*boxes_, u"cb118"_s, u"ed118"_s);
    else
        Calculate();
}

void TfiFYAA1::BoxExited(const QString& name) {
    if (name == u"edOrofos"_s)
        edOrofosExit();
    else if (name == u"edTotalSurf"_s)
        edTotalSurfExit();
    else
        Calculate();
}

void TfiFYAA1::edOrofosExit() {
    const QString text = boxes_->Text(u"edOrofos"_s).trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int floor = text.toInt(&ok);
    // Text that is not an integer gets a warning, and the exit is refused.
    if (!ok) { // the boxes stay as they were, and the text for the user to mend
        ShowMessage(u"Ο όροφος πρέπει να είναι ακέραιος αριθμός: Υπόγειο = 99, Ισόγειο = 0, "
                    u"όροφος = 1, 2, 3 ..."_s,
                    PromptKind::Warning);
        RefuseExit();
        return;
    }
    // Ground to Fifth are consecutive in Floor, so Ground + floor maps 0 to 5 onto them. Example:
    // 99 gives Basement, 3 gives Third, and 7 or −2 give SixthUp.
    const int column = floor == 99                ? Fyaa1::Basement
                       : floor >= 0 && floor <= 5 ? Fyaa1::Ground + floor
                                                  : Fyaa1::SixthUp;
    // Exactly one floor box ends up ticked, and no click events fire.
    for (int f = 0; f < Fyaa1::FloorCount; ++f)
        boxes_->SetChecked(QLatin1String(Fyaa1Sheet::Floors[f]), f == column);
    Calculate();
}

void TfiFYAA1::edTotalSurfExit() {
    if (boxes_->Value(u"edTotalSurf"_s) < boxes_->Value(u"ed107"_s))
        boxes_->SetValue(u"edTotalSurf"_s, 0);
    Calculate();
}

void TfiFYAA1::Calculate() {
    if (CanCalculate)
        CalculateSheet<Fyaa1Sheet>(*boxes_);
}
