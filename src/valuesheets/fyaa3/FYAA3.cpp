/*
 * Edits the plot sheet. The boxes built from Fyaa3Sheet's table fill the frame's tabs, and every
 * click or exit of a box ends in Calculate, which does nothing until CanCalculate is set. The plot
 * fraction's two rows are kept equal by copying: focus entering a line-315 box or leaving a
 * line-314 box copies 314 into 315, and leaving a 315 box copies it back. The "Σ.Α.Ο." and "Κ1"
 * links open the particular dialogs once the form is finished, preset with the plot area, and a
 * positive result goes into that term in both rows.
 */
#include "FYAA3.h"

#include <QEvent>
#include <QFocusEvent>

#include "core/sheets/SheetBoxes.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForms.h"
#include "platform/services/Prompts.h"
#include "refdata/zone/EidK.h"
#include "refdata/zone/EidSAO.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"
#include "valuesheets/fyaa3/FYAA3Print.h"

using namespace Qt::StringLiterals;

namespace {

using FractionRow = const char* const (&)[Fyaa3Sheet::FractionTerms];

// Compares without regard to case, so a box name matches its row entry whatever the case of
// either.
bool InRow(FractionRow row, const QString& name) {
    for (const char* box : row) {
        if (name.compare(QLatin1String(box), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Each box's text into its place in the other row.
void CopyRow(SheetBoxes& boxes, FractionRow from, FractionRow to) {
    // Copies index for index: edTEp to edTEp1, edSAO3 to edSAO4 (index 5), edSEMeionEna1 to
    // edSEMeionEna2.
    for (int i = 0; i < Fyaa3Sheet::FractionTerms; ++i)
        boxes.SetText(QLatin1String(to[i]), boxes.Text(QLatin1String(from[i])));
}

} // namespace

TfiFYAA3::TfiFYAA3(QWidget* parent)
    : FyaaFrame(3, u"(Εντυπο 3) Υπολογισμός Αξίας Οικοπέδου"_s, Fyaa3Pages(), parent),
      boxes_(new SheetBoxes(Fyaa3Sheet::Boxes(), this)) {
    AddBoxTabs(boxes_);
    boxes_->WatchCheckFocus(SheetBoxes::Leaving::IsChange);
    SetValueBox(boxes_->Box(QLatin1String(Fyaa3Sheet::ValueBox)));
    connect(boxes_, &SheetBoxes::Clicked, this, &TfiFYAA3::BoxClicked);
    connect(boxes_, &SheetBoxes::Exited, this, &TfiFYAA3::BoxExited);
    FinishFrame();
}

void TfiFYAA3::Register() {
    RegisterWorkForm(u"acFyaa3"_s, [](QWidget* parent) { return new TfiFYAA3(parent); });
    RegisterRecordRecalc(u"acFyaa3"_s, &RecalcFyaaRecord<Fyaa3Sheet>);
}

void TfiFYAA3::Loaded() {
    FyaaFrame::Loaded();
    // The working SAO stored as the row's own is no choice of the user's: it follows the date.
    if (Fyaa3Sheet::ReloadedSao3(Core().CurFyaa.image) == 0.0) // exact: the rule's "not typed"
        boxes_->SetValue(u"edSAO3"_s, 0);
    CopyRow(*boxes_, Fyaa3Sheet::Row314, Fyaa3Sheet::Row315);
}

bool TfiFYAA3::eventFilter(QObject* watched, QEvent* event) {
    // Before the box takes the keyboard, so that it is entered holding line 314's text.
    if (event->type() == QEvent::FocusIn && CanCalculate) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            InRow(Fyaa3Sheet::Row315, watched->objectName()))
            OikopKlasmaEnter();
    }
    // Every event still reaches the frame's filter, including the focus events handled above.
    return FyaaFrame::eventFilter(watched, event);
}

void TfiFYAA3::BoxClicked(const QString& name) {
    // The links hand the plot area on: they read the form as its commands do.
    if (name == u"lbSAO3"_s || name == u"lbSAO4"_s)
        OnFinishedForm([this] { GetEidikoSAO(); });
    else if (name == u"lbK3"_s || name == u"lbK4"_s)
        OnFinishedForm([this] { GetEidikoK(); });
    else
        Calculate();
}

// A fraction box's exit copies its row over the other row before computing; any other box only
// computes.
void TfiFYAA3::BoxExited(const QString& name) {
    if (InRow(Fyaa3Sheet::Row314, name)) {
        OikopKlasmaEnter();
        return;
    }
    if (InRow(Fyaa3Sheet::Row315, name)) {
        OikopKlasmaExit();
        return;
    }
    Calculate();
}

void TfiFYAA3::OikopKlasmaEnter() {
    CopyRow(*boxes_, Fyaa3Sheet::Row314, Fyaa3Sheet::Row315);
    Calculate();
}

void TfiFYAA3::OikopKlasmaExit() {
    CopyRow(*boxes_, Fyaa3Sheet::Row315, Fyaa3Sheet::Row314);
    Calculate();
}

void TfiFYAA3::GetEidikoSAO() {
    TfiEidikoSAO dialog(this);
    dialog.Preset(Location()->Working().TSAO, boxes_->Value(u"edEpifania"_s));
    // SaoTerm is index 5, so the dialog is handed edSAO3 and edSAO4.
    HandOn(dialog, u"Σ.Α.Ο."_s, Fyaa3Sheet::SaoTerm, [&dialog] { return dialog.Result(); });
    TakeParticular(dialog, dialog.TelikoSAO, Fyaa3Sheet::SaoTerm);
}

void TfiFYAA3::GetEidikoK() {
    TfiEidikoK dialog(this);
    dialog.PresetPlotArea(boxes_->Value(u"edEpifania"_s));
    HandOn(dialog, u"Κ1"_s, Fyaa3Sheet::KTerm, [&dialog] { return dialog.Result(); });
    TakeParticular(dialog, dialog.TelikoK, Fyaa3Sheet::KTerm);
}

void TfiFYAA3::HandOn(FinishedDialog& dialog, const QString& caption, int term,
                      const std::function<FinishedDialog::Figure()>& result) {
    for (const char* const* row : {Fyaa3Sheet::Row314, Fyaa3Sheet::Row315})
        dialog.HandsOn(qobject_cast<TEditReal*>(boxes_->Box(QLatin1String(row[term]))), caption,
                       result);
}

// result refers to the dialog's own field, so it is read only after Exec has closed the dialog. A
// cancel, or a result of 0 or less, leaves both rows and the declaration untouched.
void TfiFYAA3::TakeParticular(QDialog& dialog, const double& result, int term) {
    if (Prompts().Exec(dialog) == QDialog::Accepted && result > 0) {
        boxes_->SetValue(QLatin1String(Fyaa3Sheet::Row314[term]), result);
        boxes_->SetValue(QLatin1String(Fyaa3Sheet::Row315[term]), result);
        ChangeDilosi();
    }
    Calculate();
}

void TfiFYAA3::Calculate() {
    if (CanCalculate)
        CalculateSheet<Fyaa3Sheet>(*boxes_);
}
