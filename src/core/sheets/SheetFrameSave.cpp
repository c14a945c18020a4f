// The frame's save and its copy («Αποθήκευση ως»).
#include <QApplication>
#include <QScopedValueRollback>

#include "core/sheets/SheetFrame.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/NewDescr.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

void SheetFrame::miSaveClick() {
    OnFinishedForm([this] { Save(); });
}

bool SheetFrame::Save() {
    if (setup_.declaration && !Modified())
        return true; // nothing to write
    if (!CheckDates(this) || !PartsCanStore())
        return false;
    Calculate();
    if (!EveryFigureFits())
        return false;
    if (!GoOnWithoutValue(u"Να αποθηκευτεί το φύλλο χωρίς την αξία;"_s))
        return false; // the changes stay unsaved
    FormToRecord();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SheetSaveOutcome out =
        setup_.declaration
            ? SaveDeclarationRow(setup_.table, setup_.declaration(), edCode->Value)
            : SaveSheetRow(setup_.table, setup_.record(), setup_.kind, edCode->Value);
    QApplication::restoreOverrideCursor();
    if (!out.Saved) { // the changes stay unsaved, and the user knows why
        ShowMessage(out.Error, PromptKind::Error);
        return false;
    }
    {
        const QScopedValueRollback quiet(CanCalculate, false);
        edCode->SetValue(out.AA);
    }
    if (out.RowGone)
        ShowMessage(SheetRowGoneText(setup_.declaration != nullptr), PromptKind::Warning);
    SetModified(false);
    Q_EMIT Saved();
    return true;
}

void SheetFrame::miSaveAsClick() {
    OnFinishedForm([this] {
        const QString descr = AskCopyDescr(edEntypoDescr->text());
        if (descr.isEmpty())
            return;
        // The copy is the sheet as it stands, under the new description and no key (a
        // declaration's assets follow the key: a copy has none). It becomes the sheet on screen
        // only once it is stored; a save that stops gives the sheet back its own.
        const QString ownDescr = edEntypoDescr->text();
        const qint32 ownCode = edCode->Value;
        const bool ownModified = Modified();
        edEntypoDescr->setText(descr);
        ChangeDilosi();
        edCode->SetValue(0);
        if (Save())
            return;
        {
            const QScopedValueRollback quiet(CanCalculate, false); // giving back is no change
            edEntypoDescr->setText(ownDescr);
            edCode->SetValue(ownCode);
        }
        SetModified(ownModified);
    });
}
