#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/table/TableDef.h"
#include "platform/table/TableField.h"
#include "platform/table/TableFilter.h"
#include "platform/table/TableSql.h"
#include "platform/table/TableValue.h"

// A cursor over one table file, with the verbs the system's algorithms use, so that each
// algorithm carries over step by step: open, index order, filter, first/next/eof, find key,
// find nearest, insert/edit/post/cancel/delete and field by name.
//
// States: Inactive (closed), Browse (on a row, or on none when no row passes the filter), Edit
// and Insert (a record buffer that Post writes and Cancel drops). The cursor holds its current
// row and reads the rows around it as it moves, in index order, with the filter's conditions
// in the query's WHERE: an open reads no rows but the first, a key is found through the
// file's index, and the rows ahead are read a growing batch at a time. Writes of other
// Tables on the same file therefore show as the cursor moves to rows it has not read yet, and
// on the current row after Refresh. Every call that can fail returns false and leaves a Greek
// message in LastError; a verb called in the wrong state (a field written while browsing,
// an unknown field name) is a programming error and asserts.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Opens the table file at path, which must exist and hold the table of def with its
    // fields; a missing file is reported, never created, and one in a folder that may not be
    // read as that folder's refusal. The cursor starts on the first row.
    bool Open(const QString& path, const TableDef& def);
    // An unposted edit or insert is dropped and an open transaction rolled back. The index
    // and filter stay for the next Open.
    void Close();
    bool IsOpen() const { return state_ != State::Inactive; }
    State CurrentState() const { return state_; }
    const QString& Path() const { return path_; }
    const TableDef& Def() const { return def_; }
    const QString& LastError() const { return error_; }

    // Index order: the primary key unless told otherwise, rows with equal keys in the order
    // they were written. The current row stays current.
    void SetIndex(const QStringList& fields); // empty: the primary key
    void SetIndexName(const QString& name);   // a secondary index; empty: the primary key
    QStringList IndexFields() const;

    // Replaces the filter (see TableFilter.h) and goes to the first row.
    bool SetFilter(const TableFilter& filter);
    bool ClearFilter();

    // Navigation. Next on the last row sets Eof and stays there, Prior on
    // the first sets Bof. Moving while editing posts the edit first; if that fails the cursor
    // stays in the edit and LastError tells why.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    // Counts the rows that pass the filter, now.
    int RecordCount() const;
    int RecNo() const; // 1-based position; 0 with no current row or while inserting

    // Goes to the first row whose leading index fields equal values; false leaves the cursor
    // where it was.
    bool FindKey(const QVariantList& values);
    // Goes to the first row whose leading index fields are equal to or follow values; with no
    // such row, Eof is set on the last row.
    bool FindNearest(const QVariantList& values);
    // The fields named of every row that passes the filter, in index order (backwards when
    // told), in one query: what a list shows. The cursor stays where it is.
    std::vector<QVariantList> ReadColumns(const QStringList& fields, bool backwards = false) const;

    // Reads the current row again and drops what was read ahead (writes of others), staying
    // on the current row where it still is.
    bool Refresh();

    // Insert and Append start a blank record; it takes its place in index order when posted.
    bool Insert();
    bool Append();
    bool Edit();
    // Writes the record; the cursor then stands on it (or, when the filter now hides it,
    // where it was). Auto-increment fields left blank get their next value here.
    bool Post();
    void Cancel();
    // Deletes the current row; the next row becomes current (the previous when it was last).
    bool Delete();
    // Deletes every row, also those the filter hides. Counters keep their values.
    bool EmptyTable();

    // The name is looked up once per spelling; keep the accessor to read a field of many rows
    // without a look-up each time.
    TableField FieldByName(const QString& name);
    ConstTableField FieldByName(const QString& name) const;
    // The field at its place in the definition (TableDef::FieldIndex), with no look-up at all.
    ConstTableField Field(int index) const;

    // Before Open: the connection stays open after Close, for the next Open of the same file
    // (a register read again and again). Scratch: a table of this run only, whose writes need
    // not reach the disk before the call returns. Fixed: a file nothing writes while the run
    // reads it, read without taking locks; a write fails.
    void SetKeepOpen(bool keep) { keepOpen_ = keep; }
    void SetDurability(Durability durability) { durability_ = durability; }
    // Before Open: the rows are read with their blobs, for a walk that reads every row's blob;
    // otherwise a blob is read on its own when asked for, so a walk over other fields stays light.
    void SetBlobsWithRows(bool with) { blobsWithRows_ = with; }

    // A side table of the program's own in this table's file (side names it; never a table of
    // the system), for a mark that must reach the disk together with this table's rows: its
    // rows are written inside the open transaction, else in a transaction of their own. The
    // side table is made when first written. PutSideRow replaces a row of the same key.
    bool PutSideRow(const TableDef& side, const QVariantList& values);
    bool DeleteSideRow(const TableDef& side, const QVariantList& key);
    // Whether the side table holds a row of key (false while the table is not there);
    // nothing, with LastError, when it cannot be read.
    std::optional<bool> HasSideRow(const TableDef& side, const QVariantList& key) const;
    // The side table's row of key, its values in the side table's field order: empty when there
    // is none; nothing, with LastError, when it cannot be read.
    std::optional<QVariantList> SideRow(const TableDef& side, const QVariantList& key) const;

    // Several writes as one: nothing of them reaches the file unless committed. A rollback
    // reads the rows again.
    bool BeginTransaction();
    bool Commit();
    bool Rollback();
    bool InTransaction() const { return inTransaction_; }

private:
    friend class ConstTableField;
    friend class TableField;

    struct Row {
        qint64 rowid = 0;
        QVariantList values; // BLOB fields stay blank here: they are read on demand
    };
    enum class Dir { Forward, Backward };
    struct Query {
        QString sql;
        QVariantList binds;
    };

    int FieldNumber(const QString& name) const;
    QVariant FieldValue(int index) const;
    void SetFieldValue(int index, const QVariant& value);
    QVariant ReadBlob(qint64 rowid, int index) const;

    bool Fail(const QString& message) const;
    bool CheckBrowseMode();
    bool CheckSchema();
    bool ResolveIndex();
    void Reorder();
    void PrepareSql();
    bool Accepts(const Row& row) const;

    // Reading (TableRead.cpp).
    QVariantList KeyBinds(const Row& row) const;
    QVariant KeyBind(int k, const QVariant& stored) const;
    QString Condition(const QString& extra) const;
    bool Select(const Query& query, std::vector<Row>* rows) const;
    bool Read(Dir dir, const Row* after, int limit, std::vector<Row>* out, bool* more,
              const Query& extra = {}) const;
    bool ReadFirst(Dir dir, const Row* after, Row* row) const;
    Query After(Dir dir, const Row& row, int limit) const;
    bool ReadAtKey(const QVariantList& key, bool nearest, Row* row) const;
    bool ReadRowid(qint64 rowid, Row* row) const;
    int Count(const Query& query) const;
    void Settle() const;
    void SetCurrent(Row row) const;
    void ClearCurrent() const;
    void DropAhead() const;
    bool Step(Dir dir);
    bool KeyFromValues(const QVariantList& values, QVariantList* key);
    bool PlaceAfterRemoval(const Row& gone);

    bool BeginWrite();
    bool EndWrite(bool ok);
    bool PostInsert();
    bool PostEdit();
    void Place(qint64 rowid, const Row* fallback);

    TableDef def_;
    QString path_;
    bool keepOpen_ = false;
    bool blobsWithRows_ = false;
    Durability durability_ = Durability::Full;
    std::unique_ptr<TableConnection> connection_;
    QHash<QString, int> fieldIndex_;        // case-folded names
    mutable QHash<QString, int> nameCache_; // names as the callers spell them
    mutable QString error_;
    State state_ = State::Inactive;

    // The index as asked for, resolved against the definition on Open.
    QString indexName_;
    QStringList indexFields_;
    std::vector<int> keyFields_;
    bool keyCaseInsensitive_ = false;

    TableFilter filter_;
    SqlWhere where_;

    // SQL made once per open, index and filter.
    QString select_;      // "SELECT rowid, fields FROM table"
    QStringList keyExpr_; // the index fields as the order compares them
    QString orderUp_;
    QString orderDown_;

    // The current row and what was read beyond it, in the direction last moved.
    mutable Row row_;
    mutable bool onRow_ = false;
    mutable bool pendingFirst_ = false; // Open and SetFilter read the first row when asked
    mutable bool bof_ = true;
    mutable bool eof_ = true;
    mutable std::vector<Row> ahead_; // the next rows, nearest last
    mutable Dir aheadDir_ = Dir::Forward;
    mutable bool aheadAll_ = false; // nothing lies beyond them
    mutable int batch_ = 0;
    mutable const Row* probe_ = nullptr; // the row the filter's test is reading

    // The record being edited or inserted.
    QVariantList buffer_;
    std::vector<bool> changed_;
    QString invalidValue_;

    mutable qint64 blobRowid_ = -1;
    mutable QHash<int, QVariant> blobs_;

    bool inTransaction_ = false;
};

// Rolls back on scope exit unless committed.
class TableTransaction {
public:
    explicit TableTransaction(Table& table) : table_(table), active_(table.BeginTransaction()) {}
    ~TableTransaction() {
        if (active_)
            table_.Rollback();
    }
    TableTransaction(const TableTransaction&) = delete;
    TableTransaction& operator=(const TableTransaction&) = delete;

    bool IsActive() const { return active_; }
    bool Commit() {
        if (!active_ || !table_.Commit())
            return false;
        active_ = false;
        return true;
    }

private:
    Table& table_;
    bool active_;
};
