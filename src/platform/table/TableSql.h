#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "platform/table/TableDef.h"

// The SQLite side of the table layer: one connection per table file, quoted names, declared
// types and the Greek texts of the engine's errors.

// A table or field name as a quoted SQL identifier. Names only ever come from our definitions;
// quoting keeps a name that happens to be an SQL word harmless.
QString SqlName(const QString& identifier);

// The declared column type of a field: the SQLite affinity its values are stored with.
QString SqlType(FieldType type);

// One connection to one table file under a name of its own, removed again on Close.
class TableConnection {
public:
    TableConnection() = default;
    ~TableConnection();
    TableConnection(const TableConnection&) = delete;
    TableConnection& operator=(const TableConnection&) = delete;

    // Opens an existing file for reading and writing. A missing file is never created.
    bool Open(const QString& path, QString* error);
    // Every query made on the connection must be gone before it closes.
    void Close();
    bool IsOpen() const { return db_.isOpen(); }

    const QString& Path() const { return path_; }
    QSqlDatabase& Db() { return db_; }

    // Prepares and runs sql with the values bound in order. On failure returns false and the
    // Greek message naming the file.
    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString* error);
    bool Exec(const QString& sql, const QVariantList& binds, QString* error);

    // The Greek message for an engine error on this file.
    QString Message(const QSqlError& e) const;

private:
    QString path_;
    QString name_;
    QSqlDatabase db_;
};

// The file's name as shown in messages.
QString ShownPath(const QString& path);
