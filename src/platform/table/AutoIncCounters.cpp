#include "AutoIncCounters.h"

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
        // A file without its counter yet: start above the keys it holds.
        q = c.Run(
            QStringLiteral("SELECT max(%1) FROM %2").arg(SqlName(field.name), SqlName(def.name)),
            {}, error);
        if (!q)
            return std::nullopt;
        if (q->next())
            last = q->value(0).toLongLong();
        q->finish();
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
