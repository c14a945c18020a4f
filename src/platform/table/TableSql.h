#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>

#include "platform/table/TableDef.h"

// The SQLite side of the table layer: one connection per table file, quoted names, declared
// types and the Greek texts of the engine's errors.

// A table or field name as a quoted SQL identifier. Names only ever come from our definitions;
// quoting keeps a name that happens to be an SQL word harmless.
QString SqlName(const QString& identifier);

// The declared column type of a field: the SQLite affinity its values are stored with.
QString SqlType(FieldType type);

// The statement that makes def's table (without its indexes); ifMissing: unless it is there.
QString CreateTableSql(const TableDef& def, bool ifMissing = false);

// The SQL function every connection knows that folds a text's case as Qt does (Greek
// included), for the orders that ignore case; SQLite's own NOCASE folds only Latin letters.
QString SqlFold(const QString& expression);

// One connection to one table file under a name of its own, removed again on Close.
// Statements are prepared once per connection and kept until it closes.
class TableConnection {
public:
    TableConnection() = default;
    ~TableConnection();
    TableConnection(const TableConnection&) = delete;
    TableConnection& operator=(const TableConnection&) = delete;

    // Opens an existing file for reading and writing. A missing file is never created.
    bool Open(const QString& path, QString* error, Durability durability = Durability::Full);
    // Every query made on the connection must be gone before it closes.
    void Close();
    bool IsOpen() const { return db_.isOpen(); }

    const QString& Path() const { return path_; }
    QSqlDatabase& Db() { return db_; }

    // Runs sql, prepared on first use, with the values bound in order. The query stays the
    // connection's: read it, then finish() it before running the same text again. nullptr on
    // failure, with the Greek message naming the file: the connection's own, or file, a file
    // attached to it that sql works on.
    QSqlQuery* Run(const QString& sql, const QVariantList& binds, QString* error,
                   const QString& file = {});
    // Runs sql and finishes it at once: for statements that return no rows.
    bool Exec(const QString& sql, const QVariantList& binds, QString* error);
    // Prepares and runs sql on a query of the caller's.
    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& binds, QString* error);

    // The Greek message for an engine error on this file.
    QString Message(const QSqlError& e) const;

    // The tables whose fields were already checked on this connection.
    QSet<QString>& CheckedTables() { return checked_; }

    // Connections kept open for the next Open of the same file (see Table::SetKeepOpen). A kept
    // connection is given back only while the file at the path is still the one it opened.
    static std::unique_ptr<TableConnection> TakeKept(const QString& path, Durability durability);
    static void Keep(std::unique_ptr<TableConnection> connection);
    static void CloseKept();
    static int KeptCount();

private:
    QString path_;
    QString name_;
    Durability durability_ = Durability::Full;
    quint64 fileId_[2] = {0, 0};
    QSqlDatabase db_;
    QHash<QString, QSqlQuery*> statements_;
    QSet<QString> checked_;
};

// The file's name as shown in messages.
QString ShownPath(const QString& path);

// Where an engine failure happened, for the start of its message.
enum class TableErrorAt { Open, Use };
// The Greek message for an engine failure on the table file at path: what failed and why (the
// disk is full, the file is read-only, …), the engine's own words following as a detail, never
// alone. The one place where SQLite's result codes become texts.
QString TableErrorText(const QString& path, const QSqlError& e,
                       TableErrorAt at = TableErrorAt::Use);
// Empty when the table file at path may be written; else the Greek message that it cannot be
// opened for writing because of the link named (OfficeWriteProblem).
QString TableLinkProblem(const QString& path);
