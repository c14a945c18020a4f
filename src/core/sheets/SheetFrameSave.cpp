// The frame's save and its copy («Αποθήκευση ως»).
#include <QApplication>

#include "core/sheets/SheetFrame.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/NewDescr.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

void SheetFrame::miSaveClick() {
    OnFinishedForm([this] { Save(); });
}

void SheetFrame::Save() {
    if (setup_.declaration && !Modified())
        return; // nothing to write
    if (!CheckDates(this) || !PartsCanStore())
        return;
    Calculate();
    if (!FiguresKept())
        return;
    if (!GoOnWithoutValue(u"Να αποθηκευτεί το φύλλο χωρίς την αξία;"_s))
        return; // the changes stay unsaved
    FormToRecord();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SheetSaveOutcome out =
        setup_.declaration
            ? SaveDeclarationRow(setup_.table, setup_.declaration(), edCode->Value)
            : SaveSheetRow(setup_.table, setup_.record(), setup_.kind, edCode->Value);
    QApplication::restoreOverrideCursor();
    if (!out.Saved) { // the changes stay unsaved, and the user knows why
        ShowMessage(out.Error, PromptKind::Error);
        return;
    }
    const bool loading = CanCalculate;
    CanCalculate = false;
    edCode->SetValue(out.AA);
    CanCalculate = loading;
    if (out.RowGone)
        ShowMessage(SheetRowGoneText(setup_.declaration != nullptr), PromptKind::Warning);
    SetModified(false);
    Q_EMIT Saved();
}

void SheetFrame::miSaveAsClick() {
    OnFinishedForm([this] {
        const QString descr = AskCopyDescr(edEntypoDescr->text());
        if (descr.isEmpty())
            return;
        edEntypoDescr->setText(descr);
        ChangeDilosi();
        edCode->SetValue(0);
        Save();
    });
}
