/*
 * Saves the current ΦΥΑΑ sheet into the act's table, either editing its row or inserting a new
 * one. It also builds a help key from a caption.
 */
#include "FyaaSave.h"

#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"

using namespace Qt::StringLiterals;

namespace {

// Appends the table's own error when it has one. An open table has its pending change cancelled
// and is then closed.
FyaaSaveOutcome Failed(OfficeTable& t, const QString& what) {
    FyaaSaveOutcome out;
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

FyaaSaveOutcome SaveFyaaSheet(qint32 kind, qint32 code) {
    OfficeTable& t = Files().tblFYAA;
    const QString cannot = u"Δεν ήταν δυνατή η αποθήκευση του φύλλου στο αρχείο της πράξης."_s;
    if (!t.Open())
        return Failed(t, cannot);
    FyaaSaveOutcome out;
    // A code of 0 never looks up a row. A failed look-up with a code above 0 marks the row as gone
    // and falls through to an insert.
    const bool found = code > 0 && t.FindKey({kind, code});
    out.RowGone = code > 0 && !found;
    if (found ? !t.Edit() : !t.Insert())
        return Failed(t, cannot);
    SaveFyaaEntypo(t, kind);
    if (!t.Post())
        return Failed(t, cannot);
    out.AA = t.FieldByName(u"AA"_s).AsInteger();
    out.Saved = true;
    Core().CurFyaa.AA = out.AA;
    Core().CurFyaa.EntType = kind;
    t.Close();
    return out;
}

QString FyaaHelpKey(int kind, const QString& caption) {
    // For example, "(Βλέπε οδηγίες 4)" gives "4)" from position 15, which is chopped to "4"; a
    // two-digit number keeps both digits.
    QString part = caption.mid(15, 2);
    if (part.endsWith(u')'))
        part.chop(1);
    return u"[S] %1.%2."_s.arg(kind).arg(part);
}
