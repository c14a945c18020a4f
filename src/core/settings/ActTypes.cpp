/*
 * Reads and changes the two act-type tables, the built-in one and the user's, through Table. Small
 * helpers pick each table's definition and file. Locate searches the built-in table first and then
 * the user's, and leaves the table open on the row it found. FindActType reads that row and
 * SaveActTypeFlags edits it. The seven flags live in the integer columns Check1 to Check7.
 */
#include "ActTypes.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"
#include "platform/base/TextCut.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

const TableDef& DefOf(ActTypeTable table) {
    return table == ActTypeTable::Builtin ? KVPraxeisDef() : CustPraxeisDef();
}

const OfficeTable& ComponentOf(ActTypeTable table) {
    return table == ActTypeTable::Builtin ? Files().tblKVPraxeis : Files().tblCustPraxeis;
}

bool Exists(ActTypeTable table) {
    return ComponentOf(table).Exists();
}

// Writes error only when a pointer is given.
bool Open(Table& t, ActTypeTable table, QString* error = nullptr) {
    if (t.Open(OfficePath(ComponentOf(table).TableName()), DefOf(table)))
        return true;
    if (error)
        *error = t.LastError();
    return false;
}

// n runs 0 to 6: FlagField(0) is "Check1" and FlagField(6) is "Check7".
QString FlagField(int n) {
    return u"Check%1"_s.arg(n + 1);
}

// The table that holds the type, opened and standing on its row.
std::optional<ActTypeTable> Locate(Table& t, const QString& descr) {
    // The built-in table goes first, so a name present in both tables resolves to its built-in
    // row.
    for (const ActTypeTable table : {ActTypeTable::Builtin, ActTypeTable::Custom}) {
        if (!Exists(table))
            continue;
        // t may still be open on the previous table, so it is closed before each open.
        t.Close();
        if (Open(t, table) && t.FindKey({descr}))
            return table;
    }
    // When nothing is found t is left closed, so no caller can go on to edit some other row.
    t.Close();
    return std::nullopt;
}

} // namespace

// A table that does not exist adds neither names nor an error. error is always assigned, and an
// empty string means every table was read.
QStringList ReadActTypeNames(QString* error) {
    QStringList names;
    QStringList errors;
    for (const ActTypeTable table : {ActTypeTable::Builtin, ActTypeTable::Custom}) {
        if (!Exists(table))
            continue;
        Table t;
        QString why;
        if (!Open(t, table, &why)) {
            errors << why;
            continue;
        }
        // Looked up once and read again for each row as the loop moves the cursor.
        const ConstTableField descr = t.FieldByName(u"Descr"_s);
        for (t.First(); !t.Eof(); t.Next())
            names << descr.AsString();
    }
    if (error)
        *error = errors.join(u'\n');
    return names;
}

std::optional<ActType> FindActType(const QString& descr) {
    Table t;
    const std::optional<ActTypeTable> table = Locate(t, descr);
    if (!table)
        return std::nullopt;
    ActType type;
    type.Table = *table;
    // A flag counts only when its column holds exactly 1; any other value reads as unset.
    for (int n = 0; n < 7; ++n)
        type.Flags[n] = t.FieldByName(FlagField(n)).AsInteger() == 1;
    return type;
}

// error is written without a null check on every failure, so callers must pass a valid pointer.
bool SaveActTypeFlags(const QString& descr, const ActTypeFlags& flags, QString* error) {
    Table t;
    if (!Locate(t, descr)) {
        *error = u"Ο τύπος πράξης «%1» δεν βρέθηκε."_s.arg(descr);
        return false;
    }
    if (!t.Edit()) {
        *error = t.LastError();
        return false;
    }
    for (int n = 0; n < 7; ++n)
        t.FieldByName(FlagField(n)).SetInteger(flags[n] ? 1 : 0);
    if (!t.Post()) {
        *error = t.LastError();
        // Drops the pending edit after a failed post.
        t.Cancel();
        return false;
    }
    return true;
}

AddActTypeResult AddActType(const QString& descr, ActTypeTable table, QString* error) {
    // Both the lookup and the insert use the cut name. Two names whose first 30 characters match
    // therefore give Exists.
    const QString name = CutToLength(descr, ActTypeDescrSize);
    // Creates the table's file the first time a type is added to it.
    if (!Exists(table) &&
        !CreateTableFile(OfficePathForWrite(ComponentOf(table).TableName()), DefOf(table), error))
        return AddActTypeResult::Failed;
    Table t;
    if (!Open(t, table, error))
        return AddActTypeResult::Failed;
    // Returns before any write, and error is left untouched.
    if (t.FindKey({name}))
        return AddActTypeResult::Exists;
    if (!t.Insert()) {
        *error = t.LastError();
        return AddActTypeResult::Failed;
    }
    t.FieldByName(u"Descr"_s).SetString(name);
    if (!t.Post()) {
        *error = t.LastError();
        t.Cancel();
        return AddActTypeResult::Failed;
    }
    return AddActTypeResult::Added;
}

// False when the user's table is missing, cannot be opened or lacks the name.
bool IsCustomActType(const QString& descr) {
    Table t;
    return Exists(ActTypeTable::Custom) && Open(t, ActTypeTable::Custom) && t.FindKey({descr});
}

// Does not check that the table exists first; a missing file fails inside Open, which fills error.
bool DeleteCustomActType(const QString& descr, QString* error) {
    Table t;
    if (!Open(t, ActTypeTable::Custom, error))
        return false;
    if (!t.FindKey({descr})) {
        *error = u"Ο τύπος πράξης «%1» δεν βρέθηκε."_s.arg(descr);
        return false;
    }
    if (!t.Delete()) {
        *error = t.LastError();
        return false;
    }
    return true;
}
