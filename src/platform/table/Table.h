#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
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
// The rows that pass the filter are read once, in index order, and kept; the cursor's own
// writes update that copy in place. Writes made through another Table on the same file show
// after Refresh. Every call that can fail returns false and leaves a Greek message in
// LastError; calling a verb in a state where the original raised a programming error (a field
// written while browsing, an unknown field name) asserts.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Opens the table file at path, which must exist and hold the table of def with its
    // fields; a missing file is reported, never created. The cursor starts on the first row.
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

    // Navigation. As in the original, Next on the last row sets Eof and stays there, Prior on
    // the first sets Bof. Moving while editing posts the edit first; if that fails the cursor
    // stays in the edit and LastError tells why.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return int(rows_.size()); }
    int RecNo() const; // 1-based position; 0 with no current row or while inserting

    // Goes to the first row whose leading index fields equal values; false leaves the cursor
    // where it was.
    bool FindKey(const QVariantList& values);
    // Goes to the first row whose leading index fields are equal to or follow values; with no
    // such row, Eof is set on the last row.
    bool FindNearest(const QVariantList& values);
    // Reads the rows again (writes of others), staying on the current row where it still is.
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

    TableField FieldByName(const QString& name);
    ConstTableField FieldByName(const QString& name) const;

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
        SortKey key;         // the index fields in sort form
    };

    int FieldNumber(const QString& name) const;
    QVariant FieldValue(int index) const;
    void SetFieldValue(int index, const QVariant& value);
    QVariant ReadBlob(qint64 rowid, int index) const;

    bool Fail(const QString& message);
    bool CheckBrowseMode();
    bool CheckSchema();
    bool ResolveIndex();
    void Reorder();
    bool Load();
    void Sort();
    bool Accepts(const Row& row) const;
    QString SelectSql() const; // every field but the BLOBs, from the rowid on
    QString OrderSql() const;
    Row RowFromQuery(const QSqlQuery& q) const;
    void MakeKey(Row& row) const;
    int CompareRows(const Row& a, const Row& b) const;
    bool KeyFromValues(const QVariantList& values, SortKey* key);
    int LowerBound(const SortKey& key) const;
    int PositionOf(qint64 rowid) const;
    void Place(qint64 rowid, int fallback);
    bool BeginWrite();
    bool EndWrite(bool ok);
    bool PostInsert();
    bool PostEdit();

    TableDef def_;
    QString path_;
    mutable TableConnection connection_;    // BLOBs are read on demand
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

    std::vector<Row> rows_;
    int pos_ = -1;
    bool bof_ = true;
    bool eof_ = true;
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
