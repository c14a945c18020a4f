#pragma once

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/table/TableDef.h"

class QSqlQuery;
class TableConnection;

// Rows of several table files written as one transaction: the files share one connection, so
// that a commit reaches every one of them or, through a crash, none (the engine's journals name
// each other). A row is written only while it still holds what was read from it, which the
// write itself checks: nothing is read before. Nothing is locked before the first write; a file
// is locked from its first write to the commit or the rollback. A row that cannot be written
// fails alone, unless the failure ends the transaction (a full disk): then that row and every
// later one fail, Commit fails, and nothing reaches any file.
class JointTransaction {
public:
    JointTransaction();
    ~JointTransaction(); // rolls back unless committed
    JointTransaction(const JointTransaction&) = delete;
    JointTransaction& operator=(const JointTransaction&) = delete;

    // Adds the table file at path holding def's table, before the first write; gives the number
    // the writes name it by, or -1 (with LastError) when it cannot be opened.
    int Add(const QString& path, const TableDef& def);

    enum class Outcome { Written, Gone, Changed, Failed };
    // Makes the row that holds read (every field of the table, as a cursor gives them) hold
    // values (every field, in the stored form an edit shows). Gone: no row has read's key any
    // more; Changed: it holds something else now. Either way nothing is written. Failed: with
    // LastError, which names the file.
    Outcome Replace(int table, const QVariantList& read, const QVariantList& values);

    // Writes every row replaced; false, with LastError, when none could be.
    bool Commit();
    const QString& LastError() const { return error_; }

private:
    struct File {
        QString path;
        QString schema;
        TableDef def;
    };
    QSqlQuery* Run(const File& file, const QString& sql, const QVariantList& binds);
    Outcome Missing(const File& file, const QVariantList& read);

    std::unique_ptr<TableConnection> connection_;
    std::vector<File> files_;
    QString error_;
    bool begun_ = false;
    bool ended_ = false; // the engine rolled the transaction back
};
