/*
 * Implements Table's writing. Insert or Edit starts a buffer, SetFieldValue fills it, and Post
 * turns it into one INSERT or UPDATE between BeginWrite and EndWrite, after which Place puts the
 * cursor on the written row. Side rows go through the same BeginWrite and EndWrite pair, while
 * Delete and EmptyTable run their statements directly. While a transaction opened by
 * BeginTransaction is active, each post becomes a savepoint inside it instead of a transaction of
 * its own. Rows read ahead are dropped before each write here, so the cursor does not show them as
 * they were before it.
 */
#include <QSqlQuery>
#include <algorithm>

#include "platform/table/AutoIncCounters.h"
#include "platform/table/Table.h"
#include "platform/table/TableValue.h"

// Writing: the edit buffer, post, delete and transactions.

namespace {

QString NotOpen(const QString& path) {
    return QStringLiteral("Ο πίνακας %1 δεν είναι ανοικτός.").arg(ShownPath(path));
}

} // namespace

// A value that StoredValue cannot convert, or a text that KeepsWhole rejects, leaves the buffer
// and its changed flag as they were. Only the first such message is kept, and Post then fails with
// it. Outside Edit or Insert this asserts, and in a release build the call is ignored.
void Table::SetFieldValue(int index, const QVariant& value) {
    Q_ASSERT(index >= 0 && index < def_.fields.size());
    Q_ASSERT_X(state_ == State::Edit || state_ == State::Insert, "TableField::Set",
               "the table is not in Edit or Insert state");
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    const FieldDef& f = def_.fields[index];
    bool ok = false;
    const QVariant stored = StoredValue(f, value, &ok);
    if (!ok) {
        if (invalidValue_.isEmpty())
            invalidValue_ = QStringLiteral("Η τιμή «%1» δεν ταιριάζει στο πεδίο %2 του πίνακα %3.")
                                .arg(value.toString(), f.name, ShownPath(path_));
        return;
    }
    if (!KeepsWhole(f, stored)) {
        // Nothing is cut on its way to the disk: the caller that let such a text come this far
        // hears of it from the post.
        if (invalidValue_.isEmpty())
            invalidValue_ =
                QStringLiteral("Το κείμενο %1 έχει %2 χαρακτήρες και δεν χωρά στο πεδίο %3 του "
                               "πίνακα %4, που κρατά έως %5.")
                    .arg(ShownStoredValue(stored))
                    .arg(stored.toString().size())
                    .arg(f.name, ShownPath(path_))
                    .arg(f.size);
        return;
    }
    buffer_[index] = stored;
    changed_[index] = true;
}

// What a table does before every move: a changed record is posted, an untouched one
// dropped.
bool Table::CheckBrowseMode() {
    // A record with no changed field and no rejected value is dropped without a write. A rejected
    // value forces Post, so the failure reaches the caller instead of vanishing on the move.
    if (state_ != State::Edit && state_ != State::Insert)
        return true;
    if (invalidValue_.isEmpty() &&
        std::none_of(changed_.begin(), changed_.end(), [](bool changed) { return changed; })) {
        Cancel();
        return true;
    }
    return Post();
}

bool Table::Insert() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    if (!CheckBrowseMode())
        return false;
    Settle();
    state_ = State::Insert;
    // Every entry starts null and PostInsert writes every column, so a field never set is written
    // as null; a null AutoInc field takes the next counter value.
    buffer_ = QVariantList(def_.fields.size());
    changed_.assign(def_.fields.size(), false);
    invalidValue_.clear();
    return true;
}

bool Table::Append() {
    return Insert();
}

bool Table::Edit() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    // Called while already editing or inserting, it keeps the current buffer untouched.
    if (state_ != State::Browse)
        return true;
    Settle();
    if (!onRow_)
        return Fail(
            QStringLiteral("Δεν υπάρχει τρέχουσα εγγραφή στον πίνακα %1.").arg(ShownPath(path_)));
    state_ = State::Edit;
    // The buffer is not filled from the row. PostEdit writes only the entries marked changed, so
    // the blank ones never overwrite stored values.
    buffer_ = QVariantList(def_.fields.size());
    changed_.assign(def_.fields.size(), false);
    invalidValue_.clear();
    return true;
}

// From Browse or Inactive only the buffers are cleared; the state stays as it is.
void Table::Cancel() {
    if (state_ == State::Edit || state_ == State::Insert)
        state_ = State::Browse;
    buffer_.clear();
    changed_.clear();
    invalidValue_.clear();
}

bool Table::Post() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    if (state_ == State::Browse)
        return true;
    // The state stays Edit or Insert, so the caller can still Cancel. The message is cleared only
    // by Cancel, Insert or Edit, not by setting a valid value afterwards.
    if (!invalidValue_.isEmpty())
        return Fail(invalidValue_);
    return state_ == State::Insert ? PostInsert() : PostEdit();
}

// A post writes its row and its counters together: inside the caller's transaction as a
// savepoint, otherwise as a transaction of its own.
bool Table::BeginWrite() {
    DropAhead();
    return connection_->Exec(inTransaction_ ? QStringLiteral("SAVEPOINT post")
                                            : QStringLiteral("BEGIN IMMEDIATE"),
                             {}, &error_);
}

// Inside a transaction, a failed post rolls back to the savepoint and releases it, so the outer
// transaction goes on without the post's partial writes. Cleanup errors go nowhere, so error_
// keeps the first cause.
bool Table::EndWrite(bool ok) {
    if (inTransaction_) {
        if (ok)
            return connection_->Exec(QStringLiteral("RELEASE post"), {}, &error_);
        connection_->Exec(QStringLiteral("ROLLBACK TO post"), {}, nullptr);
        connection_->Exec(QStringLiteral("RELEASE post"), {}, nullptr);
        return false;
    }
    if (ok && connection_->Exec(QStringLiteral("COMMIT"), {}, &error_))
        return true;
    connection_->Exec(QStringLiteral("ROLLBACK"), {}, nullptr);
    return false;
}

bool Table::PostInsert() {
    if (!BeginWrite())
        return false;
    // The copy keeps the buffer's nulls, so a failed post can be retried and still take new
    // counter values.
    QVariantList values = buffer_;
    bool ok = true;
    for (int i = 0; ok && i < def_.fields.size(); ++i) {
        const FieldDef& f = def_.fields[i];
        if (f.type != FieldType::AutoInc)
            continue;
        if (values[i].isNull()) {
            const std::optional<qint32> next = TakeAutoInc(*connection_, def_, f, &error_);
            ok = next.has_value();
            // value_or(0) applies only when TakeAutoInc failed; ok is then false, which stops both
            // the loop and the INSERT.
            values[i] = qint64(next.value_or(0));
        } else {
            ok = RaiseAutoInc(*connection_, f, values[i].toLongLong(), &error_);
        }
    }
    // Every field is written in definition order, matching values position by position.
    QStringList columns;
    QStringList marks;
    for (const FieldDef& f : def_.fields) {
        columns << SqlName(f.name);
        marks << QStringLiteral("?");
    }
    qint64 rowid = -1;
    if (ok) {
        QSqlQuery* q =
            connection_->Run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(SqlName(def_.name), columns.join(QStringLiteral(", ")),
                                      marks.join(QStringLiteral(", "))),
                             values, &error_);
        ok = q != nullptr;
        if (q) {
            rowid = q->lastInsertId().toLongLong();
            q->finish();
        }
    }
    // On failure neither Cancel nor Place runs, so the record stays in Insert with its buffer
    // intact.
    if (!EndWrite(ok))
        return false;
    Cancel();
    Place(rowid, nullptr);
    return true;
}

bool Table::PostEdit() {
    QStringList sets;
    QVariantList binds;
    // Example: with fields A, B and C and only B changed, this gives "UPDATE t SET B = ? WHERE
    // rowid = ?" with binds {buffer_[1], rowid}. The rowid is appended last to match the WHERE.
    for (int i = 0; i < def_.fields.size(); ++i) {
        if (changed_[i]) {
            sets << SqlName(def_.fields[i].name) + QStringLiteral(" = ?");
            binds << buffer_[i];
        }
    }
    if (sets.isEmpty()) {
        Cancel();
        return true;
    }
    // This copy outlives the change of row_ by Place and serves as its fallback when the filter
    // now hides the row.
    const Row old = row_;
    binds << old.rowid;
    if (!BeginWrite())
        return false;
    bool ok = true;
    for (int i = 0; ok && i < def_.fields.size(); ++i) {
        const FieldDef& f = def_.fields[i];
        if (f.type == FieldType::AutoInc && changed_[i] && !buffer_[i].isNull())
            ok = RaiseAutoInc(*connection_, f, buffer_[i].toLongLong(), &error_);
    }
    if (ok) {
        QSqlQuery* q =
            connection_->Run(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(SqlName(def_.name), sets.join(QStringLiteral(", "))),
                             binds, &error_);
        ok = q != nullptr;
        if (q) {
            // A count other than 1 means the row was deleted after it was read. Fail returns
            // false, so EndWrite rolls the write back.
            if (q->numRowsAffected() != 1)
                ok = Fail(QStringLiteral("Η εγγραφή δεν υπάρχει πια στον πίνακα %1.")
                              .arg(ShownPath(path_)));
            q->finish();
        }
    }
    if (!EndWrite(ok))
        return false;
    Cancel();
    Place(old.rowid, &old);
    return true;
}

// Makes the written row current, in its place in index order. When the filter hides it now,
// an edited row's follower (else its predecessor) becomes current; after an insert the
// cursor stays where it was.
void Table::Place(qint64 rowid, const Row* edited) {
    // The current row changes here, so both the rows read ahead and the cached blobs of the old
    // row are dropped.
    DropAhead();
    blobs_.clear();
    blobRowid_ = -1;
    Row row;
    if (ReadRowid(rowid, &row)) {
        SetCurrent(std::move(row));
        bof_ = eof_ = false;
        return;
    }
    // After an insert the filter hid (edited is null), the current row is kept as it was.
    if (edited && !PlaceAfterRemoval(*edited))
        ClearCurrent();
    bof_ = eof_ = !onRow_;
}

// In Edit the row is deleted without posting the edit, and Cancel then drops the buffer. The
// DELETE runs as a single statement, inside an open transaction when there is one.
bool Table::Delete() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    if (state_ == State::Insert) {
        Cancel();
        return true;
    }
    Settle();
    if (!onRow_)
        return Fail(
            QStringLiteral("Δεν υπάρχει τρέχουσα εγγραφή στον πίνακα %1.").arg(ShownPath(path_)));
    DropAhead();
    if (!connection_->Exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(SqlName(def_.name)),
                           {row_.rowid}, &error_))
        return false;
    Cancel();
    // Copied because SetCurrent replaces row_. The next row is looked for after the deleted row's
    // key, then the row before it, and the table is empty when neither exists.
    const Row gone = row_;
    Row row;
    if (ReadFirst(Dir::Forward, &gone, &row)) {
        SetCurrent(std::move(row));
        bof_ = eof_ = false;
    } else if (ReadFirst(Dir::Backward, &gone, &row)) {
        // The last row went: its predecessor is current, at Eof.
        SetCurrent(std::move(row));
        bof_ = false;
        eof_ = true;
    } else {
        ClearCurrent();
        bof_ = eof_ = true;
    }
    return true;
}

bool Table::EmptyTable() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    // The DELETE has no WHERE, so the filter does not limit it. pendingFirst_ is cleared so no
    // deferred first-row read runs on the empty table.
    Cancel();
    DropAhead();
    if (!connection_->Exec(QStringLiteral("DELETE FROM %1").arg(SqlName(def_.name)), {}, &error_))
        return false;
    pendingFirst_ = false;
    ClearCurrent();
    bof_ = eof_ = true;
    return true;
}

namespace {

// Gives "k1 = ? AND k2 = ?" in primary key order, so key must list its values in that same order.
QString SideKeyCondition(const TableDef& side) {
    QStringList parts;
    for (const QString& k : side.primaryKey)
        parts << SqlName(k) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

bool Table::PutSideRow(const TableDef& side, const QVariantList& values) {
    Q_ASSERT(side.Problem().isEmpty() && side.name.compare(def_.name, Qt::CaseInsensitive) != 0 &&
             values.size() == side.fields.size());
    if (!IsOpen())
        return Fail(NotOpen(path_));
    if (!BeginWrite())
        return false;
    QStringList columns;
    QStringList marks;
    for (const FieldDef& f : side.fields) {
        columns << SqlName(f.name);
        marks << QStringLiteral("?");
    }
    // The side table is created inside the same write, so the table and its first row commit
    // together. OR REPLACE swaps out a row with the same primary key.
    const bool ok =
        connection_->Exec(CreateTableSql(side, true), {}, &error_) &&
        connection_->Exec(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                              .arg(SqlName(side.name), columns.join(QStringLiteral(", ")),
                                   marks.join(QStringLiteral(", "))),
                          values, &error_);
    return EndWrite(ok);
}

bool Table::DeleteSideRow(const TableDef& side, const QVariantList& key) {
    Q_ASSERT(key.size() == side.primaryKey.size());
    // A missing table or row counts as success without a write; a failed read returns false.
    const std::optional<bool> there = HasSideRow(side, key);
    if (!there || !*there)
        return there.has_value();
    if (!BeginWrite())
        return false;
    const bool ok = connection_->Exec(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(SqlName(side.name), SideKeyCondition(side)),
        key, &error_);
    return EndWrite(ok);
}

std::optional<bool> Table::HasSideRow(const TableDef& side, const QVariantList& key) const {
    const std::optional<QVariantList> row = SideRow(side, key);
    // Problem requires at least one field, so a present row is never an empty list; empty
    // therefore means no row.
    return row ? std::optional<bool>(!row->isEmpty()) : std::nullopt;
}

std::optional<QVariantList> Table::SideRow(const TableDef& side, const QVariantList& key) const {
    Q_ASSERT(key.size() == side.primaryKey.size());
    if (!IsOpen()) {
        Fail(NotOpen(path_));
        return std::nullopt;
    }
    // The side table is looked up first, so one not yet made reads as having no row instead of
    // failing the SELECT.
    QSqlQuery* q = connection_->Run(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
        {side.name}, &error_);
    if (!q)
        return std::nullopt;
    const bool made = q->next() && q->value(0).toInt() > 0;
    q->finish();
    if (!made)
        return QVariantList();
    QStringList columns;
    for (const FieldDef& f : side.fields)
        columns << SqlName(f.name);
    q = connection_->Run(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(columns.join(QStringLiteral(", ")), SqlName(side.name), SideKeyCondition(side)),
        key, &error_);
    if (!q)
        return std::nullopt;
    QVariantList row;
    if (q->next()) {
        for (int i = 0; i < side.fields.size(); ++i)
            row << q->value(i);
    }
    q->finish();
    return row;
}

bool Table::BeginTransaction() {
    if (!IsOpen())
        return Fail(NotOpen(path_));
    Q_ASSERT_X(!inTransaction_, "Table::BeginTransaction", "a transaction is already open");
    if (inTransaction_)
        return Fail(
            QStringLiteral("Υπάρχει ήδη ανοικτή συναλλαγή στον πίνακα %1.").arg(ShownPath(path_)));
    DropAhead();
    // BEGIN IMMEDIATE takes SQLite's write lock now, so a later write in the transaction does not
    // fail on a lock another connection took in the meantime.
    if (!connection_->Exec(QStringLiteral("BEGIN IMMEDIATE"), {}, &error_))
        return false;
    inTransaction_ = true;
    return true;
}

bool Table::Commit() {
    Q_ASSERT_X(inTransaction_, "Table::Commit", "no transaction is open");
    // On failure inTransaction_ stays true, so the caller (or the TableTransaction destructor) can
    // still roll back.
    if (!inTransaction_ || !connection_->Exec(QStringLiteral("COMMIT"), {}, &error_))
        return false;
    inTransaction_ = false;
    return true;
}

bool Table::Rollback() {
    Q_ASSERT_X(inTransaction_, "Table::Rollback", "no transaction is open");
    if (!inTransaction_)
        return false;
    const bool ok = connection_->Exec(QStringLiteral("ROLLBACK"), {}, &error_);
    // The flag is cleared even when ROLLBACK fails. The buffer is dropped and the current row is
    // read again, because rows written in the transaction may be gone; the result is false when
    // either step fails.
    inTransaction_ = false;
    Cancel();
    return Refresh() && ok;
}
