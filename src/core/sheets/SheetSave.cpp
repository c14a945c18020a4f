/*
 * Writes a sheet or declaration record into its family's table of the open act and reports how it
 * went. SaveRow opens the table, looks the row up by its key, edits it or inserts a new one, lets
 * the family's write callback fill the fields, posts, then reads back the row's key. Failed builds
 * the message and drops a pending edit. SaveSheetRow and SaveDeclarationRow copy that key into the
 * caller's record only when Saved is set, so a failed save leaves the record as it was.
 */
#include "SheetSave.h"

#include "core/office/OfficeTable.h"
#include "core/records/EntypaRecords.h"

using namespace Qt::StringLiterals;

namespace {

// The table's own error, when it has one, follows the Greek message on a new line; an open table
// is cancelled before it is closed, so a half-written edit or insert is not kept.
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

// The row written: a new one for code 0 or a row that has gone, else the row of that key.
SheetSaveOutcome SaveRow(const SheetTable& where, qint32 kind, qint32 code) {
    OfficeTable& t = where.table();
    const QString cannot =
        where.declaration ? u"Δεν ήταν δυνατή η αποθήκευση της δήλωσης στο αρχείο της πράξης."_s
                          : u"Δεν ήταν δυνατή η αποθήκευση του φύλλου στο αρχείο της πράξης."_s;
    if (!t.Open())
        return Failed(t, cannot);
    SheetSaveOutcome out;
    // A code of 0 or below is never looked up and always inserts. The key is (kind, code) or
    // (code) as keyedByKind says: code 5 with no such row gives found false, RowGone true, and a
    // new row.
    const bool found =
        code > 0 && (where.keyedByKind ? t.FindKey({kind, code}) : t.FindKey({code}));
    out.RowGone = code > 0 && !found;
    if (found ? !t.Edit() : !t.Insert())
        return Failed(t, cannot);
    where.write(t, kind);
    if (!t.Post())
        return Failed(t, cannot);
    // Read after Post, so for an inserted row it is the key the posted row holds.
    out.AA = t.FieldByName(where.declaration ? u"InCode"_s : u"AA"_s).AsInteger();
    out.Saved = true;
    t.Close();
    return out;
}

} // namespace

SheetSaveOutcome SaveSheetRow(const SheetTable& where, SheetRecord& record, qint32 kind,
                              qint32 code) {
    const SheetSaveOutcome out = SaveRow(where, kind, code);
    if (out.Saved) {
        record.AA = out.AA;
        record.EntType = kind;
    }
    return out;
}

SheetSaveOutcome SaveDeclarationRow(const SheetTable& where, DeclarationRecord& record,
                                    qint32 code) {
    // A declaration's table is not keyed by kind, so 0 is passed; where.write receives that 0 too.
    const SheetSaveOutcome out = SaveRow(where, 0, code);
    if (out.Saved)
        record.InCode = out.AA;
    return out;
}

QString SheetRowGoneText(bool declaration) {
    return declaration ? u"Η δήλωση δεν υπήρχε πια στο αρχείο της πράξης και αποθηκεύτηκε ως "
                         u"νέα."_s
                       : u"Το φύλλο δεν υπήρχε πια στο αρχείο της πράξης και αποθηκεύτηκε ως "
                         u"νέο."_s;
}
