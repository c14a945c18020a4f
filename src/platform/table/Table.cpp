#include "Table.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <numeric>

// Opening, order, filter, navigation and reading. Writing is in TableEdit.cpp.

Table::Table() = default;

Table::~Table() {
    Close();
}

bool Table::Fail(const QString& message) {
    error_ = message;
    return false;
}

bool Table::Open(const QString& path, const TableDef& def) {
    Close();
    error_.clear();
    const QString problem = def.Problem();
    Q_ASSERT_X(problem.isEmpty(), "Table::Open", qPrintable(problem));
    if (!problem.isEmpty())
        return Fail(QStringLiteral("Λανθασμένος ορισμός του πίνακα %1.").arg(ShownPath(path)));
    if (!QFileInfo(path).isFile())
        return Fail(QStringLiteral("Δεν βρέθηκε ο πίνακας %1.").arg(ShownPath(path)));
    def_ = def;
    path_ = path;
    if (!connection_.Open(path, &error_))
        return false;
    state_ = State::Browse;
    for (int i = 0; i < def_.fields.size(); ++i)
        fieldIndex_.insert(def_.fields[i].name.toCaseFolded(), i);
    if (!CheckSchema() || !ResolveIndex() || !BuildWhere(def_, filter_, &where_, &error_) ||
        !Load()) {
        Close();
        return false;
    }
    First();
    return true;
}

bool Table::CheckSchema() {
    QSqlQuery q(connection_.Db());
    if (!connection_.Exec(q, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                          {def_.name}, &error_))
        return false;
    QHash<QString, QString> columns;
    while (q.next())
        columns.insert(q.value(0).toString().toCaseFolded(), q.value(1).toString());
    if (columns.isEmpty())
        return Fail(QStringLiteral("Το αρχείο %1 δεν περιέχει τον πίνακα %2.")
                        .arg(ShownPath(path_), def_.name));
    for (const FieldDef& f : def_.fields) {
        const auto it = columns.constFind(f.name.toCaseFolded());
        if (it == columns.constEnd())
            return Fail(
                QStringLiteral("Στον πίνακα %1 λείπει το πεδίο %2.").arg(ShownPath(path_), f.name));
        if (it->compare(SqlType(f.type), Qt::CaseInsensitive) != 0)
            return Fail(QStringLiteral("Το πεδίο %2 του πίνακα %1 δεν έχει τον αναμενόμενο τύπο.")
                            .arg(ShownPath(path_), f.name));
    }
    return true;
}

void Table::Close() {
    if (inTransaction_)
        connection_.Exec(QStringLiteral("ROLLBACK"), {}, nullptr);
    inTransaction_ = false;
    rows_.clear();
    buffer_.clear();
    changed_.clear();
    invalidValue_.clear();
    blobs_.clear();
    blobRowid_ = -1;
    fieldIndex_.clear();
    nameCache_.clear();
    keyFields_.clear();
    pos_ = -1;
    bof_ = eof_ = true;
    connection_.Close();
    state_ = State::Inactive;
}

// ---- Order ----

bool Table::ResolveIndex() {
    keyFields_.clear();
    keyCaseInsensitive_ = false;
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
        if (i < 0 || def_.fields[i].type == FieldType::Blob)
            return Fail(QStringLiteral("Το πεδίο %1 δεν μπορεί να ταξινομήσει τον πίνακα %2.")
                            .arg(name, ShownPath(path_)));
        keyFields_.push_back(i);
    }
    return true;
}

void Table::SetIndex(const QStringList& fields) {
    if (!CheckBrowseMode())
        return;
    indexName_.clear();
    indexFields_ = fields;
    Reorder();
}

void Table::SetIndexName(const QString& name) {
    if (!CheckBrowseMode())
        return;
    indexName_ = name;
    indexFields_.clear();
    Reorder();
}

void Table::Reorder() {
    if (!IsOpen())
        return;
    const qint64 current = pos_ >= 0 ? rows_[pos_].rowid : -1;
    if (!ResolveIndex()) {
        indexName_.clear();
        indexFields_.clear();
        ResolveIndex();
    }
    for (Row& row : rows_)
        MakeKey(row);
    Sort();
    const int p = PositionOf(current);
    pos_ = p >= 0 ? p : rows_.empty() ? -1 : 0;
}

QStringList Table::IndexFields() const {
    QStringList out;
    for (const int i : keyFields_)
        out << def_.fields[i].name;
    return out;
}

void Table::MakeKey(Row& row) const {
    row.key.clear();
    for (const int i : keyFields_)
        row.key.append(ToSortValue(def_.fields[i].type, row.values[i], keyCaseInsensitive_));
}

int Table::CompareRows(const Row& a, const Row& b) const {
    const int c = CompareKeys(a.key, b.key);
    return c != 0 ? c : (a.rowid > b.rowid) - (a.rowid < b.rowid);
}

void Table::Sort() {
    const auto less = [this](const Row& a, const Row& b) { return CompareRows(a, b) < 0; };
    // SQLite gives most orders already; ours decides.
    if (std::is_sorted(rows_.begin(), rows_.end(), less))
        return;
    // Sorting positions moves less than sorting the rows themselves.
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return less(rows_[a], rows_[b]); });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (const int i : order)
        sorted.push_back(std::move(rows_[i]));
    rows_.swap(sorted);
}

// ---- Reading the rows ----

QString Table::SelectSql() const {
    QStringList columns{QStringLiteral("rowid")};
    for (const FieldDef& f : def_.fields)
        columns << (f.type == FieldType::Blob ? QStringLiteral("NULL") : SqlName(f.name));
    return QStringLiteral("SELECT %1 FROM %2")
        .arg(columns.join(QStringLiteral(", ")), SqlName(def_.name));
}

// SQLite's order is ours for every index but a case-insensitive one (its NOCASE folds only
// Latin letters); there the rows come in file order and are sorted here.
QString Table::OrderSql() const {
    if (keyCaseInsensitive_)
        return {};
    QStringList columns;
    for (const int i : keyFields_)
        columns << SqlName(def_.fields[i].name);
    columns << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + columns.join(QStringLiteral(", "));
}

Table::Row Table::RowFromQuery(const QSqlQuery& q) const {
    Row row;
    row.rowid = q.value(0).toLongLong();
    row.values.resize(def_.fields.size());
    for (int i = 0; i < def_.fields.size(); ++i) {
        if (def_.fields[i].type != FieldType::Blob)
            row.values[i] = FromSql(q.value(i + 1));
    }
    MakeKey(row);
    return row;
}

bool Table::Accepts(const Row& row) const {
    if (!filter_.accept)
        return true;
    probe_ = &row;
    const bool accepted = filter_.accept(*this);
    probe_ = nullptr;
    return accepted;
}

bool Table::Load() {
    rows_.clear();
    blobs_.clear();
    blobRowid_ = -1;
    pos_ = -1;
    QSqlQuery q(connection_.Db());
    q.setForwardOnly(true);
    const QString where = where_.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where_.sql;
    // Rows are large; growing the vector step by step would move them all again and again.
    if (!connection_.Exec(q, QStringLiteral("SELECT count(*) FROM ") + SqlName(def_.name) + where,
                          where_.binds, &error_))
        return false;
    rows_.reserve(q.next() ? q.value(0).toLongLong() : 0);
    if (!connection_.Exec(q, SelectSql() + where + OrderSql(), where_.binds, &error_))
        return false;
    while (q.next()) {
        Row row = RowFromQuery(q);
        if (Accepts(row))
            rows_.push_back(std::move(row));
    }
    if (q.lastError().isValid())
        return Fail(connection_.Message(q.lastError()));
    Sort();
    return true;
}

bool Table::Refresh() {
    if (!IsOpen())
        return Fail(QStringLiteral("Ο πίνακας %1 δεν είναι ανοικτός.").arg(ShownPath(path_)));
    if (!CheckBrowseMode())
        return false;
    const qint64 current = pos_ >= 0 ? rows_[pos_].rowid : -1;
    const int old = pos_;
    const bool bof = bof_;
    const bool eof = eof_;
    if (!Load()) {
        pos_ = -1;
        return false;
    }
    const int p = PositionOf(current);
    pos_ = p >= 0 ? p : std::min(old, int(rows_.size()) - 1);
    if (p < 0 || rows_.empty()) {
        bof_ = eof_ = rows_.empty();
    } else {
        bof_ = bof;
        eof_ = eof;
    }
    return true;
}

bool Table::SetFilter(const TableFilter& filter) {
    if (!CheckBrowseMode())
        return false;
    if (IsOpen()) {
        SqlWhere where;
        if (!BuildWhere(def_, filter, &where, &error_))
            return false;
        filter_ = filter;
        where_ = where;
        const bool loaded = Load();
        First();
        return loaded;
    }
    filter_ = filter;
    return true;
}

bool Table::ClearFilter() {
    return SetFilter(TableFilter{});
}

QVariant Table::FieldValue(int index) const {
    Q_ASSERT(index >= 0 && index < def_.fields.size());
    const bool blob = def_.fields[index].type == FieldType::Blob;
    if (probe_)
        return blob ? ReadBlob(probe_->rowid, index) : probe_->values[index];
    if (state_ == State::Insert || (state_ == State::Edit && changed_[index]))
        return buffer_[index];
    if (pos_ < 0)
        return {};
    const Row& row = rows_[pos_];
    return blob ? ReadBlob(row.rowid, index) : row.values[index];
}

QVariant Table::ReadBlob(qint64 rowid, int index) const {
    if (blobRowid_ != rowid) {
        blobs_.clear();
        blobRowid_ = rowid;
    }
    const auto cached = blobs_.constFind(index);
    if (cached != blobs_.constEnd())
        return *cached;
    QSqlQuery q(connection_.Db());
    QVariant value;
    if (connection_.Exec(q,
                         QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                             .arg(SqlName(def_.fields[index].name), SqlName(def_.name)),
                         {rowid}, &error_) &&
        q.next())
        value = FromSql(q.value(0));
    blobs_.insert(index, value);
    return value;
}

int Table::FieldNumber(const QString& name) const {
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
    return i >= 0 ? TableField(this, i) : TableField();
}

ConstTableField Table::FieldByName(const QString& name) const {
    const int i = FieldNumber(name);
    return i >= 0 ? ConstTableField(this, i) : ConstTableField();
}

// ---- Navigation ----

int Table::PositionOf(qint64 rowid) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].rowid == rowid)
            return int(i);
    }
    return -1;
}

void Table::First() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    pos_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void Table::Last() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    pos_ = int(rows_.size()) - 1;
    bof_ = rows_.empty();
    eof_ = true;
}

void Table::Next() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    bof_ = rows_.empty();
    if (pos_ + 1 < int(rows_.size())) {
        ++pos_;
        eof_ = false;
    } else {
        eof_ = true;
    }
}

void Table::Prior() {
    if (!IsOpen() || !CheckBrowseMode())
        return;
    eof_ = rows_.empty();
    if (pos_ > 0) {
        --pos_;
        bof_ = false;
    } else {
        bof_ = true;
    }
}

int Table::RecNo() const {
    return state_ == State::Insert || pos_ < 0 ? 0 : pos_ + 1;
}

bool Table::KeyFromValues(const QVariantList& values, SortKey* key) {
    key->clear();
    Q_ASSERT_X(!values.isEmpty() && values.size() <= qsizetype(keyFields_.size()), "Table::FindKey",
               "more values than index fields, or none");
    if (values.isEmpty() || values.size() > qsizetype(keyFields_.size()))
        return Fail(QStringLiteral("Λανθασμένη αναζήτηση στον πίνακα %1.").arg(ShownPath(path_)));
    for (int k = 0; k < values.size(); ++k) {
        const FieldDef& f = def_.fields[keyFields_[k]];
        bool ok = false;
        const QVariant v = CutToSize(f, StoredValue(f, values[k], &ok));
        if (!ok)
            return Fail(QStringLiteral("Η τιμή «%1» δεν ταιριάζει στο πεδίο %2 του πίνακα %3.")
                            .arg(values[k].toString(), f.name, ShownPath(path_)));
        key->append(ToSortValue(f.type, v, keyCaseInsensitive_));
    }
    return true;
}

int Table::LowerBound(const SortKey& key) const {
    const auto it = std::partition_point(rows_.begin(), rows_.end(),
                                         [&](const Row& r) { return CompareKeys(r.key, key) < 0; });
    return int(it - rows_.begin());
}

bool Table::FindKey(const QVariantList& values) {
    SortKey key;
    if (!IsOpen() || !CheckBrowseMode() || !KeyFromValues(values, &key))
        return false;
    const int i = LowerBound(key);
    if (i >= int(rows_.size()) || CompareKeys(rows_[i].key, key) != 0)
        return false;
    pos_ = i;
    bof_ = eof_ = false;
    return true;
}

bool Table::FindNearest(const QVariantList& values) {
    SortKey key;
    if (!IsOpen() || !CheckBrowseMode() || !KeyFromValues(values, &key))
        return false;
    const int i = LowerBound(key);
    if (i < int(rows_.size())) {
        pos_ = i;
        bof_ = eof_ = false;
        return true;
    }
    pos_ = int(rows_.size()) - 1;
    bof_ = rows_.empty();
    eof_ = true;
    return false;
}
