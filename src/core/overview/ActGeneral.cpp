#include "ActGeneral.h"

#include "core/acts/ActNotesSwap.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

bool SaveActGeneral(const ActGeneral& values, ActGeneralSave* result,
                    const std::function<void(ActNotesStep)>& reached) {
    TPraxiRec& act = Core().CurPraxi;
    const QString id = act.IlvaroID();
    const auto step = [&reached](ActNotesStep s) {
        if (reached)
            reached(s);
    };
    // Any row of the register, deleted or not: the key names the open act alone.
    Table praxeis;
    if (!praxeis.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef())) {
        result->Error = praxeis.LastError();
        return false;
    }
    if (!praxeis.FindKey({act.CrDate(), id})) {
        result->Error = u"Η πράξη δεν βρέθηκε στο αρχείο των πράξεων."_s;
        return false;
    }
    result->StoredCalcDate = praxeis.FieldByName(u"AxiesCalcDate"_s).AsString();

    // The notes are staged under the row's write lock (ActNotesSwap.h); notes that cannot be
    // written leave the row to be saved alone, as the user is told.
    QString staged;
    QString notStaged; // why the notes could not be written
    const auto failed = [&] {
        result->Error = praxeis.LastError();
        if (!staged.isEmpty())
            DropStagedActNotes(id, staged);
        return false;
    };
    {
        TableTransaction transaction(praxeis);
        if (!transaction.IsActive() || !praxeis.Edit())
            return failed();
        praxeis.FieldByName(u"IlvaroDescr"_s).SetString(values.Descr);
        praxeis.FieldByName(u"AxiesToDate"_s).SetInteger(values.AxiesToDate ? 1 : 0);
        praxeis.FieldByName(u"AxiesCalcDate"_s).SetString(values.AxiesCalcDate);
        praxeis.FieldByName(u"SymbNo"_s).SetInteger(values.SymbNo);
        praxeis.FieldByName(u"SymbDate"_s).SetString(values.SymbDate);
        if (!praxeis.Post()) {
            praxeis.Cancel();
            return failed();
        }
        if (values.NotesEdited)
            staged = StageActNotes(id, values.Notes, &notStaged);
        if (!staged.isEmpty())
            step(ActNotesStep::Staged);
        // The row and the mark of its new notes reach the disk together.
        if ((!staged.isEmpty() && !MarkActNotesPending(praxeis, id, staged)) ||
            !transaction.Commit()) {
            praxeis.Cancel();
            return failed();
        }
    }
    praxeis.Close();
    if (!staged.isEmpty()) {
        step(ActNotesStep::Committed);
        // Once the row is on disk the swap is bound to finish: here, or when the act opens
        // next.
        bool placed = false;
        QString why;
        result->NotesWritten = SettleActNotes(id, &why, [&] {
            placed = true;
            step(ActNotesStep::PutInPlace);
        });
        if (!result->NotesWritten && placed) // only the mark is left, for the next opening
            result->NotesWritten = true;
        if (!result->NotesWritten) {
            result->NotesPending = true;
            result->NotesError =
                u"Τα υπόλοιπα στοιχεία της πράξης αποθηκεύτηκαν. Οι σημειώσεις της πράξης δεν "
                u"γράφτηκαν ακόμη στο αρχείο %1"_s.arg(ShownOfficePath(ActNotesFile(id))) +
                (why.isEmpty() ? QString() : u" ("_s + why + u')') +
                u". Κρατήθηκαν και θα μπουν στη θέση του όταν ανοίξει ξανά η πράξη."_s;
        }
    } else {
        result->NotesWritten = !values.NotesEdited;
        // The file the clerk knows, not the one this save failed to write beside it.
        if (!result->NotesWritten)
            result->NotesError =
                u"Οι σημειώσεις της πράξης δεν αποθηκεύτηκαν στο αρχείο %1. Τα υπόλοιπα "
                u"στοιχεία της πράξης αποθηκεύτηκαν."_s.arg(ShownOfficePath(ActNotesFile(id))) +
                (notStaged.isEmpty() ? QString() : u"\n("_s + notStaged + u')');
    }

    act.SetDescr(values.Descr);
    act.SetAxiesCalcDate(values.AxiesCalcDate);
    act.SetSymbNo(values.SymbNo);
    act.SetSymbDate(values.SymbDate);
    return true;
}
