#include "ActTypes.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

const TableDef& DefOf(TActTypeTable table) {
    return table == TActTypeTable::Builtin ? KVPraxeisDef() : CustPraxeisDef();
}

const OfficeTable& ComponentOf(TActTypeTable table) {
    return table == TActTypeTable::Builtin ? Files().tblKVPraxeis : Files().tblCustPraxeis;
}

bool Exists(TActTypeTable table) {
    return ComponentOf(table).Exists();
}

bool Open(Table& t, TActTypeTable table, QString* error = nullptr) {
    if (t.Open(OfficePath(ComponentOf(table).TableName()), DefOf(table)))
        return true;
    if (error)
        *error = t.LastError();
    return false;
}

QString FlagField(int n) {
    return u"Check%1"_s.arg(n + 1);
}

// The table that holds the type, opened and standing on its row.
std::optional<TActTypeTable> Locate(Table& t, const QString& descr) {
    for (const TActTypeTable table : {TActTypeTable::Builtin, TActTypeTable::Custom}) {
        if (!Exists(table))
            continue;
        t.Close();
        if (Open(t, table) && t.FindKey({descr}))
            return table;
    }
    t.Close();
    return std::nullopt;
}

} // namespace

QStringList ReadActTypeNames(QString* error) {
    QStringList names;
    QStringList errors;
    for (const TActTypeTable table : {TActTypeTable::Builtin, TActTypeTable::Custom}) {
        if (!Exists(table))
            continue;
        Table t;
        QString why;
        if (!Open(t, table, &why)) {
            errors << why;
            continue;
        }
        const ConstTableField descr = t.FieldByName(u"Descr"_s);
        for (t.First(); !t.Eof(); t.Next())
            names << descr.AsString();
    }
    if (error)
        *error = errors.join(u'\n');
    return names;
}

std::optional<TActType> FindActType(const QString& descr) {
    Table t;
    const std::optional<TActTypeTable> table = Locate(t, descr);
    if (!table)
        return std::nullopt;
    TActType type;
    type.Table = *table;
    for (int n = 0; n < 7; ++n)
        type.Flags[n] = t.FieldByName(FlagField(n)).AsInteger() == 1;
    return type;
}

bool SaveActTypeFlags(const QString& descr, const TActTypeFlags& flags, QString* error) {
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
        t.Cancel();
        return false;
    }
    return true;
}

TAddActType AddActType(const QString& descr, TActTypeTable table, QString* error) {
    const QString name = descr.left(ActTypeDescrSize);
    if (!Exists(table) &&
        !CreateTableFile(OfficePathForWrite(ComponentOf(table).TableName()), DefOf(table), error))
        return TAddActType::Failed;
    Table t;
    if (!Open(t, table, error))
        return TAddActType::Failed;
    if (t.FindKey({name}))
        return TAddActType::Exists;
    if (!t.Insert()) {
        *error = t.LastError();
        return TAddActType::Failed;
    }
    t.FieldByName(u"Descr"_s).SetString(name);
    if (!t.Post()) {
        *error = t.LastError();
        t.Cancel();
        return TAddActType::Failed;
    }
    return TAddActType::Added;
}

bool IsCustomActType(const QString& descr) {
    Table t;
    return Exists(TActTypeTable::Custom) && Open(t, TActTypeTable::Custom) && t.FindKey({descr});
}

bool DeleteCustomActType(const QString& descr, QString* error) {
    Table t;
    if (!Open(t, TActTypeTable::Custom, error))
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
