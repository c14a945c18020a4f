/*
 * Edits the storage sheet: the frame with tabs built from Fyaa4Sheet's boxes and a
 * calculation-date label on the age tab. The value is recomputed on every box exit and on every
 * click except the damage box's, which opens GetSES for the damage line instead.
 */
#include "FYAA4.h"

#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"
#include "valuesheets/fyaa4/FYAA4Print.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kAgeTab = 3; // "Υπολογισμός (Σελ. 2)": area, age and particular conditions

} // namespace

TfiFYAA4::TfiFYAA4(QWidget* parent)
    : FyaaFrame(4, u"(Εντυπο 4) Υπολογισμός Αξίας  Αποθήκης"_s, Fyaa4Pages(), parent),
      boxes_(new SheetBoxes(Fyaa4Sheet::Boxes(), this)) {
    AddBoxTabs(boxes_);
    AddCalcDateLabel(kAgeTab); // above the age
    SetValueBox(boxes_->Box(QLatin1String(Fyaa4Sheet::ValueBox)));
    boxes_->WatchCheckFocus(SheetBoxes::Leaving::IsChange);
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA4::BoxClicked);
    // Every exit recomputes, whatever the box.
    connect(boxes_, &SheetBoxes::Exited, this, [this] { Calculate(); });
    FinishFrame();
}

void TfiFYAA4::Register() {
    RegisterWorkForm(u"acFyaa4"_s, [](QWidget* parent) { return new TfiFYAA4(parent); });
    RegisterRecordRecalc(u"acFyaa4"_s, &RecalcFyaaRecord<Fyaa4Sheet>);
}

void TfiFYAA4::BoxClicked(const QString& name) {
    if (name == QLatin1String(Fyaa4Sheet::DamageBox))
        GetSES(*boxes_, name, QLatin1String(Fyaa4Sheet::DamageLine));
    else
        Calculate();
}

// Nothing is computed until CanCalculate is set.
void TfiFYAA4::Calculate() {
    if (CanCalculate)
        CalculateSheet<Fyaa4Sheet>(*boxes_);
}
