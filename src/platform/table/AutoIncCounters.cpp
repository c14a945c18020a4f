#include "AutoIncCounters.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <limits>

#include "platform/table/TableSql.h"

namespace {

bool EnsureSideTable(TableConnection& c, QString* error) {
    return c.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Field\" TEXT PRIMARY KEY "
                                 "COLLATE NOCASE, \"Last\" INTEGER NOT NULL)")
                      .arg(SqlName(AutoIncTableName())),
                  {}, error);
}

bool Store(TableConnection& c, const FieldDef& field, qint64 value, QString* error) {
    return c.Exec(QStringLiteral("INSERT INTO %1 (\"Field\", \"Last\") VALUES (?, ?) "
                                 "ON CONFLICT(\"Field\") DO UPDATE SET \"Last\" = "
                                 "max(\"Last\", excluded.\"Last\")")
                      .arg(SqlName(AutoIncTableName())),
                  {field.name, value}, error);
}

// The highest value of field in the table file at path; 0 when it holds none.
std::optional<qint64> MaxIn(TableConnection& c, const QString& table, const QString& field,
                            QString* error) {
    QSqlQuery* q = c.Run(
        QStringLiteral("SELECT max(%1) FROM %2").arg(SqlName(field), SqlName(table)), {}, error);
    if (!q)
        return std::nullopt;
    const qint64 value = q->next() ? q->value(0).toLongLong() : 0;
    q->finish();
    return value;
}

// The highest key in the table and in every file beside it whose rows point to its keys. A
// file that is not there holds none; one that cannot be read stops the count.
std::optional<qint64> HighestKeyInUse(TableConnection& c, const TableDef& def,
                                      const FieldDef& field, QString* error) {
    std::optional<qint64> last = MaxIn(c, def.name, field.name, error);
    const QDir folder = QFileInfo(c.Path()).absoluteDir();
    for (const KeyUser& user : def.keyUsers) {
        if (!last || user.key.compare(field.name, Qt::CaseInsensitive) != 0)
            continue;
        // Every spelling of the name: the office's files match without regard to case.
        for (const QString& name : folder.entryList({user.file}, QDir::Files)) {
            TableConnection other;
            if (!other.Open(folder.filePath(name), error))
                return std::nullopt;
            const std::optional<qint64> used = MaxIn(other, user.table, user.field, error);
            if (!used)
                return std::nullopt;
            last = std::max(*last, *used);
        }
    }
    return last;
}

} // namespace

QString AutoIncTableName() {
    return QStringLiteral("_AutoInc");
}

bool CreateAutoIncCounters(TableConnection& c, const TableDef& def, QString* error) {
    if (!EnsureSideTable(c, error))
        return false;
    for (const FieldDef& f : def.fields) {
        if (f.type == FieldType::AutoInc && !Store(c, f, 0, error))
            return false;
    }
    return true;
}

std::optional<qint32> TakeAutoInc(TableConnection& c, const TableDef& def, const FieldDef& field,
                                  QString* error) {
    if (!EnsureSideTable(c, error))
        return std::nullopt;
    QSqlQuery* q = c.Run(QStringLiteral("SELECT \"Last\" FROM %1 WHERE \"Field\" = ?")
                             .arg(SqlName(AutoIncTableName())),
                         {field.name}, error);
    if (!q)
        return std::nullopt;
    qint64 last = 0;
    const bool counted = q->next();
    if (counted)
        last = q->value(0).toLongLong();
    q->finish();
    if (!counted) {
        // A file without its counter: above every key in use, the keys of rows deleted whose
        // dependent rows stay included. The counter is written with the value taken.
        const std::optional<qint64> used = HighestKeyInUse(c, def, field, error);
        if (!used)
            return std::nullopt;
        last = *used;
    }
    if (last >= std::numeric_limits<qint32>::max()) {
        if (error)
            *error = QStringLiteral("Εξαντλήθηκαν οι αριθμοί του πεδίου %1 στον πίνακα %2.")
                         .arg(field.name, ShownPath(c.Path()));
        return std::nullopt;
    }
    const qint32 next = qint32(last + 1);
    if (!Store(c, field, next, error))
        return std::nullopt;
    return next;
}

bool RaiseAutoInc(TableConnection& c, const FieldDef& field, qint64 value, QString* error) {
    return EnsureSideTable(c, error) && Store(c, field, value, error);
}
