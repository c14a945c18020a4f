/*
 * Writes rows of several table files on one connection: the first file added is opened as main,
 * and each later one is attached under its own joint schema. Replace builds an UPDATE that sets
 * only the fields that differ and matches the whole row as read. It begins the transaction on its
 * first real write and, when no row matched, asks Missing whether the key still exists. ended_
 * records that the engine itself rolled back, after which Replace and Commit fail. The destructor
 * rolls back whatever is still open.
 */
#include "JointTransaction.h"

#include <QSqlQuery>

#include "platform/table/TableAttach.h"
#include "platform/table/TableSql.h"

namespace {

// Invalid and null variants both count as blank; the WHERE built for a blank field also matches
// empty text, whose length is 0.
bool Blank(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

JointTransaction::JointTransaction() = default;

JointTransaction::~JointTransaction() {
    // Rolls back only while the connection still holds an open transaction, so a committed one or
    // one the engine ended is left alone; the error is dropped.
    if (connection_ && InTransaction(*connection_))
        connection_->Exec(QStringLiteral("ROLLBACK"), {}, nullptr);
}

int JointTransaction::Add(const QString& path, const TableDef& def) {
    Q_ASSERT_X(!begun_, "JointTransaction::Add", "files are added before the first write");
    QString schema = QStringLiteral("main");
    if (!connection_) {
        auto connection = std::make_unique<TableConnection>();
        // connection_ is set only after a successful open, so after a failure the next Add again
        // tries to open its file as main.
        if (!connection->Open(path, &error_))
            return -1;
        connection_ = std::move(connection);
    } else {
        // The schema follows the count of files already added: the second file is joint1, the
        // third joint2, and none can clash with main.
        schema = QStringLiteral("joint%1").arg(files_.size());
        if (!AttachTableFile(*connection_, path, schema, &error_))
            return -1;
    }
    // The number returned is the position in files_, which Replace indexes directly.
    files_.push_back({path, schema, def});
    return int(files_.size()) - 1;
}

// The statement run with binds in order, to be read and finished; nullptr on failure, with
// LastError naming the file.
QSqlQuery* JointTransaction::Run(const File& file, const QString& sql, const QVariantList& binds) {
    // Passing the file's path lets the error text name the file the statement failed on.
    return connection_->Run(sql, binds, &error_, file.path);
}

JointTransaction::Outcome JointTransaction::Replace(int table, const QVariantList& read,
                                                    const QVariantList& values) {
    Q_ASSERT(table >= 0 && table < int(files_.size()));
    const File& file = files_[size_t(table)];
    Q_ASSERT(read.size() == file.def.fields.size() && values.size() == read.size());
    // Once the engine has ended the transaction, each later row fails without touching the
    // connection.
    if (ended_)
        return Outcome::Failed;
    QStringList sets;
    QStringList where;
    QVariantList binds;
    for (int i = 0; i < read.size(); ++i) {
        // Fields equal to what was read are left out of SET, so a write touches only what the edit
        // changed.
        if (values[i] != read[i]) {
            sets << SqlName(file.def.fields[i].name) + QStringLiteral(" = ?");
            binds << values[i];
        }
    }
    // Nothing differs: reported as written without beginning a transaction or checking that the
    // row still exists.
    if (sets.isEmpty())
        return Outcome::Written;
    // The row as read, whole: a row saved elsewhere meanwhile is not matched. A blank field was
    // read from NULL or from an empty text.
    for (int i = 0; i < read.size(); ++i) {
        const QString name = SqlName(file.def.fields[i].name);
        // A blank read field matches NULL or an empty value through its length, since = ? would
        // never match NULL.
        if (Blank(read[i])) {
            where << QStringLiteral("ifnull(length(%1), 0) = 0").arg(name);
        } else {
            where << name + QStringLiteral(" = ?");
            // The SET values were bound first and the WHERE values follow, the same order as the
            // placeholders in the statement.
            binds << read[i];
        }
    }
    // BEGIN waits for the first real write, so no file is locked while the rows only match what
    // was read.
    if (!begun_) {
        if (!connection_->Exec(QStringLiteral("BEGIN"), {}, &error_))
            return Outcome::Failed;
        begun_ = true;
    }
    QSqlQuery* q =
        Run(file,
            QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4")
                .arg(SqlName(file.schema), SqlName(file.def.name), sets.join(QStringLiteral(", ")),
                     where.join(QStringLiteral(" AND "))),
            binds);
    if (!q) {
        // A failure that leaves the transaction open fails only this row; one after which the
        // engine rolled back sets ended_, so every later row and Commit fail too.
        ended_ = !InTransaction(*connection_);
        return Outcome::Failed;
    }
    const int written = q->numRowsAffected();
    q->finish();
    // No row affected means the row no longer holds what was read: Missing tells whether it was
    // removed or saved again.
    return written > 0 ? Outcome::Written : Missing(file, read);
}

// Tells a row removed from one saved again, once the write found neither as read.
JointTransaction::Outcome JointTransaction::Missing(const File& file, const QVariantList& read) {
    QStringList where;
    QVariantList key;
    // IS rather than = lets a NULL part of the key match a NULL; each key value is taken from read
    // by its field's position.
    for (const QString& name : file.def.primaryKey) {
        where << SqlName(name) + QStringLiteral(" IS ?");
        key << read[file.def.FieldIndex(name)];
    }
    QSqlQuery* q = Run(
        file,
        QStringLiteral("SELECT 1 FROM %1.%2 WHERE %3")
            .arg(SqlName(file.schema), SqlName(file.def.name), where.join(QStringLiteral(" AND "))),
        key);
    if (!q)
        return Outcome::Failed;
    const bool there = q->next();
    q->finish();
    // A row with the key still present was changed meanwhile; none means it was removed.
    return there ? Outcome::Changed : Outcome::Gone;
}

bool JointTransaction::Commit() {
    if (ended_)
        return false;
    // No write was ever begun, so there is nothing to commit and the call succeeds.
    if (!begun_)
        return true;
    if (!connection_->Exec(QStringLiteral("COMMIT"), {}, &error_)) {
        // If the transaction survives a failed COMMIT, ended_ stays false and the destructor still
        // rolls it back.
        ended_ = !InTransaction(*connection_);
        return false;
    }
    // Clearing begun_ makes a later Replace begin a new transaction on the same connection.
    begun_ = false;
    return true;
}
