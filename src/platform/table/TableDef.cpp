/*
 * Builds and checks table files from their TableDef definitions. Problem vets a definition, and
 * CreateTableSql and CreateIndexSql turn it into SQL. CreateTableFile runs that SQL with the
 * counters in one transaction on an empty temporary file in the target folder, then renames the
 * file to the table's path. CheckTableFile first runs SQLite's quick_check on an existing file and
 * then opens it with a Table against the definition, so both the pages and the fields must pass.
 * Field and index names are matched without regard to case throughout.
 */
#include "TableDef.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>

#include "platform/base/FileReason.h"
#include "platform/base/FileSafety.h"
#include "platform/base/SafeWrite.h"
#include "platform/table/AutoIncCounters.h"
#include "platform/table/Table.h"
#include "platform/table/TableSql.h"

namespace {

// Every name look-up goes through this, so "Code" and "CODE" are one field; Problem relies on it
// to catch a name given twice.
bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Returns the first fault in a key's field list, or empty when all pass. For example, {"Code",
// "Photo"} with Photo a Blob, under what = "the primary key", gives "the primary key holds the
// blob field Photo".
QString KeyProblem(const TableDef& def, const QString& what, const QStringList& fields) {
    for (const QString& name : fields) {
        const int i = def.FieldIndex(name);
        if (i < 0)
            return QStringLiteral("%1 names the unknown field %2").arg(what, name);
        if (def.fields[i].type == FieldType::Blob)
            return QStringLiteral("%1 holds the blob field %2").arg(what, name);
    }
    return {};
}

} // namespace

// Needs each primaryKey name to be a known field, as Problem ensures, because the name is looked
// up through FieldIndex. The key is written with the field's declared spelling. ifMissing adds IF
// NOT EXISTS, which PutSideRow uses to make a side table on its first write.
QString CreateTableSql(const TableDef& def, bool ifMissing) {
    QStringList columns;
    for (const FieldDef& f : def.fields)
        columns << SqlName(f.name) + QLatin1Char(' ') + SqlType(f.type);
    if (!def.primaryKey.isEmpty()) {
        QStringList key;
        for (const QString& k : def.primaryKey)
            key << SqlName(def.fields[def.FieldIndex(k)].name);
        columns << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1%2 (%3)")
        .arg(ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), SqlName(def.name),
             columns.join(QStringLiteral(", ")));
}

namespace {

// NOCASE is added only to Text and Date columns of a case-insensitive index; numeric columns keep
// their plain order.
QString CreateIndexSql(const TableDef& def, const IndexDef& index) {
    QStringList columns;
    for (const QString& name : index.fields) {
        const FieldDef& f = def.fields[def.FieldIndex(name)];
        const bool text = f.type == FieldType::Text || f.type == FieldType::Date;
        columns << SqlName(f.name) + (index.caseInsensitive && text
                                          ? QStringLiteral(" COLLATE NOCASE")
                                          : QString());
    }
    // Index names share one namespace with the table's name in the file.
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(SqlName(QStringLiteral("ix_") + index.name), SqlName(def.name),
             columns.join(QStringLiteral(", ")));
}

// The table, its indexes and its counters are made in one transaction, so a failure leaves none of
// them behind. The ROLLBACK gets no error string, so error keeps the first cause.
bool CreateSchema(TableConnection& c, const TableDef& def, QString* error) {
    if (!c.Exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error))
        return false;
    bool ok = c.Exec(CreateTableSql(def), {}, error);
    for (const IndexDef& index : def.indexes)
        ok = ok && c.Exec(CreateIndexSql(def, index), {}, error);
    ok = ok && CreateAutoIncCounters(c, def, error);
    if (ok)
        return c.Exec(QStringLiteral("COMMIT"), {}, error);
    c.Exec(QStringLiteral("ROLLBACK"), {}, nullptr);
    return false;
}

} // namespace

int TableDef::FieldIndex(const QString& fieldName) const {
    for (int i = 0; i < fields.size(); ++i) {
        if (SameName(fields[i].name, fieldName))
            return i;
    }
    return -1;
}

const IndexDef* TableDef::Index(const QString& indexName) const {
    for (const IndexDef& index : indexes) {
        if (SameName(index.name, indexName))
            return &index;
    }
    return nullptr;
}

// Checks run in order (name, fields, key users, primary key, indexes) and the first fault found is
// returned. The counters' table name is refused because that table lives in the same file.
QString TableDef::Problem() const {
    if (name.isEmpty() || SameName(name, AutoIncTableName()))
        return QStringLiteral("the table needs a name of its own");
    if (fields.isEmpty())
        return QStringLiteral("table %1 has no fields").arg(name);
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        // FieldIndex returns the first match, so a repeated name shows up as a mismatch. For
        // example, with fields "Code" and "code", at i = 1 FieldIndex gives 0.
        if (f.name.isEmpty() || FieldIndex(f.name) != i)
            return QStringLiteral("table %1: field %2 is unnamed or named twice").arg(name).arg(i);
        // The cursor selects rowid next to the fields, so a field with one of these names would
        // clash with it.
        for (const char* reserved : {"rowid", "oid", "_rowid_"}) {
            if (SameName(f.name, QLatin1String(reserved)))
                return QStringLiteral("table %1: %2 is SQLite's row number").arg(name, f.name);
        }
        if ((f.type == FieldType::Text || f.type == FieldType::Date) && f.size <= 0)
            return QStringLiteral("table %1: text field %2 needs a size").arg(name, f.name);
    }
    // Each key user must point at an AutoInc field and name its file, table and field.
    for (const KeyUser& user : keyUsers) {
        const int i = FieldIndex(user.key);
        if (i < 0 || fields[i].type != FieldType::AutoInc || user.file.isEmpty() ||
            user.table.isEmpty() || user.field.isEmpty())
            return QStringLiteral("table %1: a user of key %2 is not complete").arg(name, user.key);
    }
    QString p = KeyProblem(*this, QStringLiteral("the primary key"), primaryKey);
    for (int i = 0; p.isEmpty() && i < indexes.size(); ++i) {
        const IndexDef& index = indexes[i];
        // Index returns the first index of that name, so a second index with the same name fails
        // the pointer comparison.
        if (index.name.isEmpty() || Index(index.name) != &index || index.fields.isEmpty())
            return QStringLiteral("table %1: index %2 is unnamed, empty or named twice")
                .arg(name)
                .arg(i);
        p = KeyProblem(*this, QStringLiteral("index ") + index.name, index.fields);
    }
    return p.isEmpty() ? p : QStringLiteral("table %1: %2").arg(name, p);
}

// Steps run in order: definition, path, existence, then building. A bad definition asserts in a
// debug build and is reported in a release build.
bool CreateTableFile(const QString& path, const TableDef& def, QString* error,
                     Durability durability) {
    const QString problem = def.Problem();
    Q_ASSERT_X(problem.isEmpty(), "CreateTableFile", qPrintable(problem));
    if (!problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("Λανθασμένος ορισμός του πίνακα %1.").arg(ShownPath(path));
        return false;
    }
    if (const QString link = OfficeWriteProblem(path); !link.isEmpty()) {
        if (error)
            *error = QStringLiteral("Δεν ήταν δυνατό να δημιουργηθεί ο πίνακας %1.\n%2")
                         .arg(ShownPath(path), link);
        return false;
    }
    // QFile::rename does not overwrite, so a file that appears after this check makes the rename
    // below fail rather than be replaced.
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("Ο πίνακας %1 υπάρχει ήδη.").arg(ShownPath(path));
        return false;
    }
    // Built under a temporary name and moved into place, so that a half-made file never
    // carries the table's name. SQLite takes the empty file as an empty database.
    QTemporaryFile file(QFileInfo(path).absolutePath() + QStringLiteral("/XXXXXX.tmp"));
    const auto notMade = [&] {
        if (error)
            *error = QStringLiteral("Δεν ήταν δυνατό να δημιουργηθεί ο πίνακας %1: %2.")
                         .arg(ShownPath(path),
                              FileReason(FileUse::Write, errno, path, file.errorString()));
        return false;
    };
    // notMade reads errno, which is cleared before each call it may report on so that a stale
    // value is not shown.
    errno = 0;
    if (!file.open())
        return notMade();
    file.close();
    {
        TableConnection c;
        QString why;
        if (!c.Open(file.fileName(), &why, durability) || !CreateSchema(c, def, &why)) {
            if (error)
                *error = QStringLiteral("Δεν ήταν δυνατό να δημιουργηθεί ο πίνακας %1 (%2)")
                             .arg(ShownPath(path), why);
            return false;
        }
    }
    errno = 0;
    if (!file.rename(path))
        return notMade();
    // Keeps the QTemporaryFile destructor from deleting the file now at path; on every earlier
    // return, auto-removal deletes the temporary file.
    file.setAutoRemove(false);
    // The temporary file was private to the user; the table gets a new file's modes.
    GiveNewFileModes(path);
    return true;
}

// The checking connection closes at the end of its scope, before Table opens its own. A failed
// open or query leaves its message in why, and the schema check then does not run.
bool CheckTableFile(const QString& path, const TableDef& def, QString* error) {
    QString why;
    {
        TableConnection c;
        if (c.Open(path, &why)) {
            QSqlQuery q(c.Db());
            // quick_check returns the single row "ok" for a sound file; any other first row is its
            // first finding.
            if (c.Exec(q, QStringLiteral("PRAGMA quick_check"), {}, &why) && q.next() &&
                q.value(0).toString() != QStringLiteral("ok"))
                why = QStringLiteral("Ο πίνακας %1 είναι κατεστραμμένος (%2).")
                          .arg(ShownPath(path), q.value(0).toString());
        }
    }
    if (why.isEmpty()) {
        Table t;
        if (!t.Open(path, def))
            why = t.LastError();
    }
    if (error)
        *error = why;
    return why.isEmpty();
}
