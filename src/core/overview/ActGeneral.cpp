#include "ActGeneral.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/overview/ActNotes.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

bool SaveActGeneral(const ActGeneral& values, ActGeneralSave* result) {
    TPraxiRec& act = Core().CurPraxi;
    // Any row of the register, deleted or not: the key names the open act alone.
    Table praxeis;
    if (!praxeis.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef())) {
        result->Error = praxeis.LastError();
        return false;
    }
    if (!praxeis.FindKey({act.CrDate(), act.IlvaroID()})) {
        result->Error = u"Η πράξη δεν βρέθηκε στο αρχείο των πράξεων."_s;
        return false;
    }
    result->StoredCalcDate = praxeis.FieldByName(u"AxiesCalcDate"_s).AsString();
    if (!praxeis.Edit()) {
        result->Error = praxeis.LastError();
        return false;
    }
    praxeis.FieldByName(u"IlvaroDescr"_s).SetString(values.Descr);
    praxeis.FieldByName(u"AxiesToDate"_s).SetInteger(values.AxiesToDate ? 1 : 0);
    praxeis.FieldByName(u"AxiesCalcDate"_s).SetString(values.AxiesCalcDate);
    praxeis.FieldByName(u"SymbNo"_s).SetInteger(values.SymbNo);
    praxeis.FieldByName(u"SymbDate"_s).SetString(values.SymbDate);
    if (!praxeis.Post()) {
        result->Error = praxeis.LastError();
        praxeis.Cancel();
        return false;
    }
    praxeis.Close();

    result->NotesWritten =
        !values.NotesEdited || WriteActNotes(act.IlvaroID(), values.Notes, &result->NotesError);
    act.SetDescr(values.Descr);
    act.SetAxiesCalcDate(values.AxiesCalcDate);
    act.SetSymbNo(values.SymbNo);
    act.SetSymbDate(values.SymbDate);
    return true;
}
