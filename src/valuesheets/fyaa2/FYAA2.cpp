#include "FYAA2.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <algorithm>

#include "core/sheets/SheetBoxes.h"
#include "core/widgets/BoxExit.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"
#include "valuesheets/fyaa2/FYAA2Print.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kAgeTab = 5; // "Υπολογισμός (Σελ. 4)": area bands and age

// The floors the sheet knows: the ground floor 0, the upper floors 1 to 50, the basement 99.
constexpr int kGround = 0, kTopFloor = 50, kBasement = 99;

} // namespace

TfiFYAA2::TfiFYAA2(QWidget* parent)
    : FyaaFrame(2, u"(Εντυπο 2) Υπολογισμός Αξίας Επαγγελματικής Στέγης"_s, Fyaa2Pages(), parent),
      boxes_(new SheetBoxes(Fyaa2Sheet::Boxes(), this)) {
    AddBoxTabs(boxes_);
    AddCalcDateLabel(kAgeTab); // above the age
    SetValueBox(boxes_->Box(QLatin1String(Fyaa2Sheet::ValueBox)));
    for (const char* floor : Fyaa2Sheet::Floors)
        boxes_->Box(QLatin1String(floor))->setEnabled(false); // they follow edOrofos
    for (const char* floor : Fyaa2Sheet::UpperFloors)
        boxes_->Box(QLatin1String(floor))->setEnabled(false);
    edOrofos_ = boxes_->Box(u"edOrofos"_s);
    edOrofos_->installEventFilter(this);
    boxes_->WatchCheckFocus(SheetBoxes::Leaving::IsChange);
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA2::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, &TfiFYAA2::BoxExited);
    FinishFrame();
}

void TfiFYAA2::Register() {
    RegisterWorkForm(u"acFyaa2"_s, [](QWidget* parent) { return new TfiFYAA2(parent); });
    RegisterRecordRecalc(u"acFyaa2"_s, &RecalcFyaaRecord<Fyaa2Sheet>);
}

bool TfiFYAA2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edOrofos_ && event->type() == QEvent::KeyPress &&
        !edOrofosKeyPress(static_cast<QKeyEvent*>(event)->text()))
        return true;
    return FyaaFrame::eventFilter(watched, event);
}

bool TfiFYAA2::edOrofosKeyPress(const QString& typed) const {
    // Digits, and the signs and blanks before them, which the exit then judges.
    return typed.size() != 1 || typed[0] < u'0' || typed[0].isDigit();
}

void TfiFYAA2::BoxClicked(const QString& name) {
    if (name == u"cb225"_s)
        GetSES(*boxes_, u"cb225"_s, u"ed225"_s);
    else
        Calculate();
}

void TfiFYAA2::BoxExited(const QString& name) {
    if (name == u"edOrofos"_s)
        edOrofosExit();
    else
        Calculate(); // edTotalSurf too: its band follows at once
}

void TfiFYAA2::edOrofosExit() {
    const QString text = boxes_->Text(u"edOrofos"_s).trimmed();
    if (text.isEmpty()) {
        Calculate();
        return;
    }
    bool ok = false;
    const int floor = text.toInt(&ok);
    if (!ok || floor < kGround || (floor > kTopFloor && floor != kBasement)) {
        // The floor boxes stay as they were, and the text for the user to mend.
        ShowMessage(u"Ο όροφος πρέπει να είναι ακέραιος αριθμός: Ισόγειο = 0, όροφος = 1 έως 50, "
                    u"Υπόγειο = 99."_s,
                    PromptKind::Warning);
        RefuseExit();
        return;
    }
    CanCalculate = false;
    // The ground floor keeps its entrance and the basement its ceiling; other floors lose them.
    const auto untick = [this](const auto& names) {
        for (const char* name : names)
            boxes_->SetChecked(QLatin1String(name), false);
    };
    if (floor != kGround)
        untick(Fyaa2Sheet::GroundKept);
    if (floor != kBasement)
        untick(Fyaa2Sheet::BasementKept);
    boxes_->SetChecked(u"cbIsogeio"_s, floor == kGround);
    boxes_->SetChecked(u"cbYpogeio"_s, floor == kBasement);
    const bool upper = floor != kGround && floor != kBasement;
    boxes_->SetChecked(u"cbOrofos"_s, upper);
    const int column = std::min(floor, Fyaa2::UpperFloorCount) - 1;
    for (int f = 0; f < Fyaa2::UpperFloorCount; ++f)
        boxes_->SetChecked(QLatin1String(Fyaa2Sheet::UpperFloors[f]), upper && f == column);
    CanCalculate = true;
    Calculate();
}

void TfiFYAA2::Calculate() {
    if (CanCalculate)
        CalculateSheet<Fyaa2Sheet>(*boxes_);
}
