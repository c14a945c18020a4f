#include "SheetSave.h"

#include "core/office/OfficeTable.h"
#include "core/records/EntypaRecords.h"

using namespace Qt::StringLiterals;

namespace {

SheetSaveOutcome Failed(OfficeTable& t, const QString& what) {
    SheetSaveOutcome out;
    out.Error = what;
    if (!t.LastError().isEmpty())
        out.Error += u'\n' + t.LastError();
    if (t.IsOpen()) {
        t.Cancel();
        t.Close();
    }
    return out;
}

} // namespace

SheetSaveOutcome SaveSheetRow(const SheetTable& where, SheetRecord& record, qint32 kind,
                              qint32 code) {
    OfficeTable& t = where.table();
    const QString cannot = u"Δεν ήταν δυνατή η αποθήκευση του φύλλου στο αρχείο της πράξης."_s;
    if (!t.Open())
        return Failed(t, cannot);
    SheetSaveOutcome out;
    const bool found =
        code > 0 && (where.keyedByKind ? t.FindKey({kind, code}) : t.FindKey({code}));
    out.RowGone = code > 0 && !found;
    if (found ? !t.Edit() : !t.Insert())
        return Failed(t, cannot);
    where.write(t, kind);
    if (!t.Post())
        return Failed(t, cannot);
    out.AA = t.FieldByName(u"AA"_s).AsInteger();
    out.Saved = true;
    record.AA = out.AA;
    record.EntType = kind;
    t.Close();
    return out;
}

QString SheetRowGoneText() {
    return u"Το φύλλο δεν υπήρχε πια στο αρχείο της πράξης και αποθηκεύτηκε ως νέο."_s;
}
