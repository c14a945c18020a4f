/*
 * Opens a table file against a TableDef, checks its columns, and keeps a cursor over its rows in
 * the order of the chosen index or the primary key, narrowed by a filter. Open checks the
 * definition and the path, takes a kept connection or opens one, then resolves the key fields,
 * builds the WHERE and prepares the shared SELECT and both ORDER BY clauses. The first row is read
 * only when needed: pendingFirst_ marks it, and Settle is called before a field, Eof, Bof, RecNo
 * or a move is answered. DropAhead is called whenever the order, filter or position changes. Blob
 * fields are fetched one at a time for the current row unless blobsWithRows_ brings them with it.
 */
#include "Table.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/base/FileSafety.h"

// Opening, order, filter, fields and navigation. The queries that read rows are in
// TableRead.cpp, writing is in TableEdit.cpp.

Table::Table() = default;

// Close may hand the connection to the kept ones instead of closing it.
Table::~Table() {
    Close();
}

// Callable from const methods; returning false lets callers write return Fail(...).
bool Table::Fail(const QString& message) const {
    error_ = message;
    return false;
}

bool Table::Open(const QString& path, const TableDef& def) {
    // Closing first lets a Table be opened again on another file and start from an empty state.
    Close();
    error_.clear();
    const QString problem = def.Problem();
    Q_ASSERT_X(problem.isEmpty(), "Table::Open", qPrintable(problem));
    // The assertion stops debug builds; a release build still fails, with a message naming the
    // path.
    if (!problem.isEmpty())
        return Fail(QStringLiteral("Λανθασμένος ορισμός του πίνακα %1.").arg(ShownPath(path)));
    // A link is named as such, also when it leads nowhere (TableConnection checks again).
    if (durability_ != Durability::Fixed) {
        // The link check is skipped only under Durability::Fixed; otherwise its problem text
        // becomes the error.
        if (const QString link = TableLinkProblem(path); !link.isEmpty())
            return Fail(link);
    }
    if (const QString odd = NotRegularFileProblem(path); !odd.isEmpty())
        return Fail(odd);
    // For a path that is not a file, a folder that cannot be read is reported before a plain
    // not-found.
    if (!QFileInfo(path).isFile()) {
        if (const QString folder = FolderReadProblem(path); !folder.isEmpty())
            return Fail(folder);
        return Fail(QStringLiteral("Δεν βρέθηκε ο πίνακας %1.").arg(ShownPath(path)));
    }
    // def_ and path_ are set before connecting, so the checks below and their messages can use
    // them.
    def_ = def;
    path_ = path;
    // With keepOpen_ a kept connection for this path and durability is tried first; none falls
    // back to a fresh open.
    if (keepOpen_)
        connection_ = TableConnection::TakeKept(path, durability_);
    if (!connection_) {
        connection_ = std::make_unique<TableConnection>();
        if (!connection_->Open(path, &error_, durability_)) {
            // Dropping the failed connection leaves none behind; error_ already holds the reason.
            connection_.reset();
            return false;
        }
    }
    state_ = State::Browse;
    // Keys are case-folded names, so lookups ignore case; two names folding alike keep the later
    // index.
    for (int i = 0; i < def_.fields.size(); ++i)
        fieldIndex_.insert(def_.fields[i].name.toCaseFolded(), i);
    // Any failure here closes again, so the table is never left half open.
    if (!CheckSchema() || !ResolveIndex() || !BuildWhere(def_, filter_, &where_, &error_)) {
        Close();
        return false;
    }
    PrepareSql();
    // The first row is read when something asks for it: a FindKey after Open reads one row.
    pendingFirst_ = true;
    return true;
}

bool Table::CheckSchema() {
    // A connection kept open has checked its table already.
    const QString checked = def_.name + QLatin1Char('/') + QString::number(def_.fields.size());
    if (connection_->CheckedTables().contains(checked))
        return true;
    QSqlQuery* q = connection_->Run(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                                    {def_.name}, &error_);
    if (!q)
        return false;
    QHash<QString, QString> columns;
    while (q->next())
        columns.insert(q->value(0).toString().toCaseFolded(), q->value(1).toString());
    q->finish();
    if (columns.isEmpty())
        return Fail(QStringLiteral("Το αρχείο %1 δεν περιέχει τον πίνακα %2.")
                        .arg(ShownPath(path_), def_.name));
    for (const FieldDef& f : def_.fields) {
        const auto it = columns.constFind(f.name.toCaseFolded());
        if (it == columns.constEnd())
            return Fail(
                QStringLiteral("Στον πίνακα %1 λείπει το πεδίο %2.").arg(ShownPath(path_), f.name));
        // The declared column type must equal SqlType of the field, apart from case.
        if (it->compare(SqlType(f.type), Qt::CaseInsensitive) != 0)
            return Fail(QStringLiteral("Το πεδίο %2 του πίνακα %1 δεν έχει τον αναμενόμενο τύπο.")
                            .arg(ShownPath(path_), f.name));
    }
    // Recorded only after every field passed, so a failed check runs again on the next Open.
    connection_->CheckedTables().insert(checked);
    return true;
}

void Table::Close() {
    // An edit still in a transaction is rolled back.
    if (inTransaction_ && connection_)
        connection_->Exec(QStringLiteral("ROLLBACK"), {}, nullptr);
    inTransaction_ = false;
    ClearCurrent();
    DropAhead();
    pendingFirst_ = false;
    buffer_.clear();
    changed_.clear();
    invalidValue_.clear();
    blobs_.clear();
    blobRowid_ = -1;
    fieldIndex_.clear();
    nameCache_.clear();
    keyFields_.clear();
    bof_ = eof_ = true;
    // Only an opened table (state not Inactive) hands its connection to the kept ones; otherwise
    // it is closed by the reset.
    if (connection_ && keepOpen_ && state_ != State::Inactive)
        TableConnection::Keep(std::move(connection_));
    connection_.reset();
    state_ = State::Inactive;
}

// ---- Order ----

bool Table::ResolveIndex() {
    keyFields_.clear();
    keyCaseInsensitive_ = false;
    // A named index wins over explicit fields, which win over the primary key.
    QStringList names = indexFields_.isEmpty() ? def_.primaryKey : indexFields_;
    if (!indexName_.isEmpty()) {
        const IndexDef* index = def_.Index(indexName_);
        Q_ASSERT_X(index, "Table::SetIndexName", qPrintable(indexName_));
        if (!index)
            return Fail(QStringLiteral("Άγνωστο ευρετήριο %1 στον πίνακα %2.")
                            .arg(indexName_, ShownPath(path_)));
        names = index->fields;
        keyCaseInsensitive_ = index->caseInsensitive;
    }
    for (const QString& name : names) {
        const int i = def_.FieldIndex(name);
        Q_ASSERT_X(i >= 0 && def_.fields[i].type != FieldType::Blob, "Table::SetIndex",
                   qPrintable(name));
        // A missing field or a blob cannot order the rows; release builds fail with this message.
        if (i < 0 || def_.fields[i].type == FieldType::Blob)
            return Fail(QStringLiteral("Το πεδίο %1 δεν μπορεί να ταξινομήσει τον πίνακα %2.")
                            .arg(name, ShownPath(path_)));
        keyFields_.push_back(i);
    }
    return true;
}

// The SQL every read shares, made again when the index or the filter changes.
void Table::PrepareSql() {
    QStringList columns{QStringLiteral("rowid")};
    for (const FieldDef& f : def_.fields)
        columns << (f.type == FieldType::Blob && !blobsWithRows_ ? QStringLiteral("NULL")
                                                                 : SqlName(f.name));
    select_ = QStringLiteral("SELECT %1 FROM %2")
                  .arg(columns.join(QStringLiteral(", ")), SqlName(def_.name));
    keyExpr_.clear();
    QStringList up;
    QStringList down;
    for (const int i : keyFields_) {
        const FieldDef& f = def_.fields[i];
        // Folding applies only to Text and Date fields of a case-insensitive index.
        const bool text = f.type == FieldType::Text || f.type == FieldType::Date;
        keyExpr_ << (keyCaseInsensitive_ && text ? SqlFold(SqlName(f.name)) : SqlName(f.name));
        up << keyExpr_.last();
        down << keyExpr_.last() + QStringLiteral(" DESC");
    }
    // Rows with equal keys in the order they were written.
    up << QStringLiteral("rowid");
    down << QStringLiteral("rowid DESC");
    // With keys Name and Code this gives " ORDER BY Name, Code, rowid" and " ORDER BY Name DESC,
    // Code DESC, rowid DESC".
    orderUp_ = QStringLiteral(" ORDER BY ") + up.join(QStringLiteral(", "));
    orderDown_ = QStringLiteral(" ORDER BY ") + down.join(QStringLiteral(", "));
}

void Table::SetIndex(const QStringList& fields) {
    if (!CheckBrowseMode())
        return;
    // Clearing the name lets the explicit fields take effect, since a name would win in
    // ResolveIndex.
    indexName_.clear();
    indexFields_ = fields;
    Reorder();
}

void Table::SetIndexName(const QString& name) {
    if (!CheckBrowseMode())
        return;
    // Clearing the fields leaves the named index as the only choice besides the primary key.
    indexName_ = name;
    indexFields_.clear();
    Reorder();
}

// The current row stays current; what lies around it is read again in the new order.
void Table::Reorder() {
    if (!IsOpen())
        return;
    if (!ResolveIndex()) {
        // An index that cannot be resolved falls back to the primary key; error_ keeps the message
        // of the one that failed.
        indexName_.clear();
        indexFields_.clear();
        ResolveIndex();
    }
    PrepareSql();
    DropAhead();
}

QStringList Table::IndexFields() const {
    QStringList out;
    // Names of the fields actually in use, which after a fallback are the primary key's.
    for (const int i : keyFields_)
        out << def_.fields[i].name;
    return out;
}

bool Table::Accepts(const Row& row) const {
    if (!filter_.accept)
        return true;
    // While the filter runs, FieldValue reads this row instead of the current one.
    probe_ = &row;
    const bool accepted = filter_.accept(*this);
    probe_ = nullptr;
    return accepted;
}

bool Table::SetFilter(const TableFilter& filter) {
    if (!CheckBrowseMode())
        return false;
    if (IsOpen()) {
        SqlWhere where;
        // A filter that cannot be built leaves the previous filter and WHERE in place.
        if (!BuildWhere(def_, filter, &where, &error_))
            return false;
        filter_ = filter;
        where_ = where;
        error_.clear();
        // The cursor moves to the first row under the new filter; a read error there makes the
        // call return false.
        First();
        return error_.isEmpty();
    }
    // On a closed table the filter is only stored; Open builds its WHERE.
    filter_ = filter;
    return true;
}

bool Table::ClearFilter() {
    return SetFilter(TableFilter{});
}

// ---- Fields ----

QVariant Table::FieldValue(int index) const {
    Q_ASSERT(index >= 0 && index < def_.fields.size());
    const bool blob = def_.fields[index].type == FieldType::Blob && !blobsWithRows_;
    // Order of sources: the row being filtered, then the edit buffer, then the current row.
    if (probe_)
        return blob ? ReadBlob(probe_->rowid, index) : probe_->values[index];
    // In Insert every field comes from the buffer; in Edit only the fields changed.
    if (state_ == State::Insert || (state_ == State::Edit && changed_[index]))
        return buffer_[index];
    Settle();
    // With no current row the value is an invalid QVariant.
    if (!onRow_)
        return {};
    return blob ? ReadBlob(row_.rowid, index) : row_.values[index];
}

QVariant Table::ReadBlob(qint64 rowid, int index) const {
    // The cache belongs to one row; asking for another rowid empties it.
    if (blobRowid_ != rowid) {
        blobs_.clear();
        blobRowid_ = rowid;
    }
    const auto cached = blobs_.constFind(index);
    if (cached != blobs_.constEnd())
        return *cached;
    QVariant value;
    if (QSqlQuery* q =
            connection_->Run(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                 .arg(SqlName(def_.fields[index].name), SqlName(def_.name)),
                             {rowid}, &error_)) {
        if (q->next())
            value = FromSql(q->value(0));
        q->finish();
    }
    // A failed or empty read is cached too, so it is not tried again until the row changes or
    // Refresh clears it.
    blobs_.insert(index, value);
    return value;
}

int Table::FieldNumber(const QString& name) const {
    // nameCache_ is keyed by the exact spelling asked for; its first lookup goes through the
    // case-folded names, then def_.FieldIndex, and an unknown name caches -1.
    auto it = nameCache_.constFind(name);
    if (it == nameCache_.constEnd()) {
        const auto known = fieldIndex_.constFind(name.toCaseFolded());
        it = nameCache_.insert(name,
                               known != fieldIndex_.constEnd() ? *known : def_.FieldIndex(name));
    }
    Q_ASSERT_X(*it >= 0, "Table::FieldByName", qPrintable(name));
    return *it;
}

TableField Table::FieldByName(const QString& name) {
    const int i = FieldNumber(name);
    // An unknown name gives an empty TableField.
    return i >= 0 ? TableField(this, i) : TableField();
}

ConstTableField Table::FieldByName(const QString& name) const {
    const int i = FieldNumber(name);
    return i >= 0 ? ConstTableField(this, i) : ConstTableField();
}

ConstTableField Table::Field(int index) const {
    Q_ASSERT_X(index >= 0 && index < def_.fields.size(), "Table::Field", "no such field");
    return index >= 0 && index < def_.fields.size() ? ConstTableField(this, index)
                                                    : ConstTableField();
}

// ---- Navigation ----

void Table::First() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    // Only marks the first row as pending; Settle reads it.
    pendingFirst_ = true;
    Settle();
}

void Table::Last() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    // Last reads the first row backwards; Eof is always true afterwards and Bof only when the
    // table has no row.
    pendingFirst_ = false;
    DropAhead();
    Row row;
    const bool found = ReadFirst(Dir::Backward, nullptr, &row);
    found ? SetCurrent(std::move(row)) : ClearCurrent();
    bof_ = !found;
    eof_ = true;
}

void Table::Next() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    Settle();
    // With no current row both ends are reported.
    if (!onRow_) {
        bof_ = eof_ = true;
        return;
    }
    bof_ = false;
    // Eof becomes true when the step forward finds no row.
    eof_ = !Step(Dir::Forward);
}

void Table::Prior() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    Settle();
    if (!onRow_) {
        bof_ = eof_ = true;
        return;
    }
    eof_ = false;
    bof_ = !Step(Dir::Backward);
}

bool Table::Eof() const {
    Settle();
    return eof_;
}

bool Table::Bof() const {
    Settle();
    return bof_;
}

int Table::RecordCount() const {
    // A closed table counts as 0 rows.
    return IsOpen() ? Count({}) : 0;
}

int Table::RecNo() const {
    Settle();
    // In Insert or with no row RecNo is 0; otherwise it counts the rows before the current one and
    // adds 1, so 4 rows before it give 5.
    if (state_ == State::Insert || !onRow_)
        return 0;
    return Count(After(Dir::Backward, row_, 0)) + 1;
}

bool Table::KeyFromValues(const QVariantList& values, QVariantList* key) {
    key->clear();
    Q_ASSERT_X(!values.isEmpty() && values.size() <= qsizetype(keyFields_.size()), "Table::FindKey",
               "more values than index fields, or none");
    // Fewer values than key fields search by the leading ones: with an index on Name and Code, one
    // value searches by Name.
    if (values.isEmpty() || values.size() > qsizetype(keyFields_.size()))
        return Fail(QStringLiteral("Λανθασμένη αναζήτηση στον πίνακα %1.").arg(ShownPath(path_)));
    for (int k = 0; k < values.size(); ++k) {
        const FieldDef& f = def_.fields[keyFields_[k]];
        bool ok = false;
        // Each value is turned into the stored form of its field and cut to its size; a value that
        // does not fit fails with the value shown.
        const QVariant v = CutToSize(f, StoredValue(f, values[k], &ok));
        if (!ok)
            return Fail(QStringLiteral("Η τιμή «%1» δεν ταιριάζει στο πεδίο %2 του πίνακα %3.")
                            .arg(values[k].toString(), f.name, ShownPath(path_)));
        key->append(KeyBind(k, v));
    }
    return true;
}

bool Table::FindKey(const QVariantList& values) {
    QVariantList key;
    if (!IsOpen() || !CheckBrowseMode() || !KeyFromValues(values, &key))
        return false;
    Row row;
    // A miss leaves the cursor where it was, also on a first row not read yet.
    if (!ReadAtKey(key, false, &row))
        return false;
    // A hit replaces a first row still pending.
    pendingFirst_ = false;
    DropAhead();
    SetCurrent(std::move(row));
    bof_ = eof_ = false;
    return true;
}

bool Table::FindNearest(const QVariantList& values) {
    QVariantList key;
    if (!IsOpen() || !CheckBrowseMode() || !KeyFromValues(values, &key))
        return false;
    pendingFirst_ = false;
    DropAhead();
    Row row;
    if (ReadAtKey(key, true, &row)) {
        SetCurrent(std::move(row));
        bof_ = eof_ = false;
        return true;
    }
    // With no row found, the cursor goes to the last row with Eof true, or to none on an empty
    // table, and the call returns false.
    const bool any = ReadFirst(Dir::Backward, nullptr, &row);
    any ? SetCurrent(std::move(row)) : ClearCurrent();
    bof_ = !any;
    eof_ = true;
    return false;
}

bool Table::Refresh() {
    // A closed table fails with a message, not silently.
    if (!IsOpen())
        return Fail(QStringLiteral("Ο πίνακας %1 δεν είναι ανοικτός.").arg(ShownPath(path_)));
    if (!CheckBrowseMode())
        return false;
    DropAhead();
    blobs_.clear();
    blobRowid_ = -1;
    // A first row not read yet will be read fresh anyway.
    if (pendingFirst_)
        return true;
    // Cleared so that a failed read below can be told apart from a row that is gone.
    error_.clear();
    Row row;
    // The current row is read again by its rowid to pick up changes.
    if (onRow_ && ReadRowid(row_.rowid, &row)) {
        SetCurrent(std::move(row));
        return true;
    }
    if (!error_.isEmpty()) {
        ClearCurrent();
        return false;
    }
    // The row is gone: the one that followed it, else the one before it.
    const Row gone = row_;
    // PlaceAfterRemoval tries the neighbours of the removed row; when it finds none, the first row
    // in order is taken.
    bool any = onRow_ && PlaceAfterRemoval(gone);
    if (!any && ReadFirst(Dir::Forward, nullptr, &row)) {
        SetCurrent(std::move(row));
        any = true;
    }
    if (!any)
        ClearCurrent();
    // Both ends are set only when no row is left to stand on.
    bof_ = eof_ = !any;
    return error_.isEmpty();
}
