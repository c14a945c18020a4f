#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "platform/table/Table.h"

// The queries that read rows: each asks for what the verb needs, in index order from a bound,
// so that SQLite walks the file's index instead of the whole table.

namespace {

bool IsBlank(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QString JoinAnd(const QStringList& parts) {
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

QVariant Table::KeyBind(int k, const QVariant& stored) const {
    const FieldDef& f = def_.fields[keyFields_[size_t(k)]];
    const bool text = f.type == FieldType::Text || f.type == FieldType::Date;
    if (keyCaseInsensitive_ && text && !IsBlank(stored))
        return stored.toString().toCaseFolded();
    return stored;
}

QVariantList Table::KeyBinds(const Row& row) const {
    QVariantList out;
    for (size_t k = 0; k < keyFields_.size(); ++k)
        out << KeyBind(int(k), row.values[keyFields_[k]]);
    return out;
}

// The rows beyond a row in dir: its key, then its rowid. A blank field orders before every
// value, where SQL's NULL would compare as unknown, so the comparison is spelled out field by
// field; the leading range before it is what lets SQLite start in the index at the row.
Table::Query Table::After(Dir dir, const Row& row, int limit) const {
    const QVariantList key = KeyBinds(row);
    const bool up = dir == Dir::Forward;
    QString tail = up ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?");
    QVariantList tailBinds{row.rowid};
    for (qsizetype i = key.size() - 1; i >= 0; --i) {
        const QString& e = keyExpr_[i];
        QString beyond;
        QString equal;
        QVariantList binds;
        if (IsBlank(key[i])) {
            beyond = up ? e + QStringLiteral(" IS NOT NULL") : QStringLiteral("0");
            equal = e + QStringLiteral(" IS NULL");
        } else {
            beyond =
                up ? e + QStringLiteral(" > ?") : QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(e);
            equal = e + QStringLiteral(" = ?");
            binds << key[i] << key[i];
        }
        tail = QStringLiteral("(%1 OR (%2 AND %3))").arg(beyond, equal, tail);
        tailBinds = binds + tailBinds;
    }
    Query q{tail, tailBinds};
    if (limit == 0 || key.isEmpty())
        return q; // a count needs no start in the index
    // The leading fields that are not blank, as a range SQLite starts the index walk with.
    qsizetype lead = 0;
    while (lead < key.size() && !IsBlank(key[lead]))
        ++lead;
    if (up && lead > 0) {
        QStringList exprs;
        QStringList marks;
        for (qsizetype i = 0; i < lead; ++i) {
            exprs << keyExpr_[i];
            marks << QStringLiteral("?");
        }
        q.sql = QStringLiteral("(%1) >= (%2) AND ")
                    .arg(exprs.join(QLatin1Char(',')), marks.join(QLatin1Char(','))) +
                q.sql;
        q.binds = key.mid(0, lead) + q.binds;
    } else if (!up && lead == 0) {
        q.sql = keyExpr_[0] + QStringLiteral(" IS NULL AND ") + q.sql;
    } else if (!up) {
        // Rows with a blank first field come last downwards; Read asks for them apart.
        q.sql = keyExpr_[0] + QStringLiteral(" <= ? AND ") + q.sql;
        q.binds.prepend(key[0]);
    }
    return q;
}

QString Table::Condition(const QString& extra) const {
    QStringList parts;
    if (!where_.sql.isEmpty())
        parts << where_.sql;
    if (!extra.isEmpty())
        parts << extra;
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + JoinAnd(parts);
}

bool Table::Select(const Query& query, std::vector<Row>* rows) const {
    QSqlQuery* q = connection_->Run(query.sql, query.binds, &error_);
    if (!q)
        return false;
    const int fields = int(def_.fields.size());
    while (q->next()) {
        Row row;
        row.rowid = q->value(0).toLongLong();
        row.values.resize(fields);
        for (int i = 0; i < fields; ++i) {
            if (def_.fields[i].type != FieldType::Blob || blobsWithRows_)
                row.values[i] = FromSql(q->value(i + 1));
        }
        rows->push_back(std::move(row));
    }
    const QSqlError e = q->lastError();
    q->finish();
    if (e.isValid())
        return Fail(connection_->Message(e));
    return true;
}

// Up to limit rows (all when limit is negative) that pass the filter, in dir's order after the
// row given (from the end otherwise), further narrowed by extra. more: rows may follow them.
bool Table::Read(Dir dir, const Row* after, int limit, std::vector<Row>* out, bool* more,
                 const Query& extra) const {
    out->clear();
    *more = false;
    const bool up = dir == Dir::Forward;
    std::optional<Row> from;
    if (after)
        from = *after;
    // Downwards from a row whose first field is not blank, the rows with a blank one follow
    // apart: an OR in one query would cost SQLite its walk in the index.
    bool blanksLeft = !up && !keyExpr_.isEmpty() && !(from && IsBlank(KeyBinds(*from)[0]));
    const int ask = limit < 0 ? -1 : filter_.accept ? std::max(limit, 64) : limit;
    for (;;) {
        Query q = from ? After(dir, *from, ask) : Query{};
        if (!from && !up && !keyExpr_.isEmpty() && !blanksLeft)
            q.sql = keyExpr_[0] + QStringLiteral(" IS NULL");
        else if (!from && !up && !keyExpr_.isEmpty())
            q.sql = keyExpr_[0] + QStringLiteral(" IS NOT NULL");
        if (!extra.sql.isEmpty()) {
            q.sql = q.sql.isEmpty() ? extra.sql : extra.sql + QStringLiteral(" AND ") + q.sql;
            q.binds = extra.binds + q.binds;
        }
        q.sql =
            select_ + Condition(q.sql) + (up ? orderUp_ : orderDown_) + QStringLiteral(" LIMIT ?");
        q.binds = where_.binds + q.binds;
        q.binds << ask;
        std::vector<Row> rows;
        if (!Select(q, &rows))
            return false;
        const bool full = ask >= 0 && int(rows.size()) == ask;
        if (!rows.empty())
            from = rows.back();
        for (Row& r : rows) {
            if ((limit < 0 || int(out->size()) < limit) && Accepts(r))
                out->push_back(std::move(r));
            else if (int(out->size()) >= limit && limit >= 0)
                break;
        }
        if (limit >= 0 && int(out->size()) >= limit) {
            *more = true;
            return true;
        }
        if (full)
            continue;
        if (blanksLeft) {
            // Now the rows whose first field is blank, from the last of them.
            blanksLeft = false;
            from.reset();
            continue;
        }
        return true;
    }
}

bool Table::ReadFirst(Dir dir, const Row* after, Row* row) const {
    std::vector<Row> rows;
    bool more = false;
    if (!Read(dir, after, 1, &rows, &more) || rows.empty())
        return false;
    *row = std::move(rows.front());
    return true;
}

// The first row whose leading index fields equal key, or (nearest) are equal to or follow it.
bool Table::ReadAtKey(const QVariantList& key, bool nearest, Row* row) const {
    Query extra;
    if (nearest) {
        QString tail = QStringLiteral("1");
        QVariantList binds;
        for (qsizetype i = key.size() - 1; i >= 0; --i) {
            const QString& e = keyExpr_[i];
            if (IsBlank(key[i])) {
                tail = QStringLiteral("(%1 IS NOT NULL OR (%1 IS NULL AND %2))").arg(e, tail);
            } else {
                tail = QStringLiteral("(%1 > ? OR (%1 = ? AND %2))").arg(e, tail);
                binds = QVariantList{key[i], key[i]} + binds;
            }
        }
        if (!IsBlank(key[0])) {
            tail = keyExpr_[0] + QStringLiteral(" >= ? AND ") + tail;
            binds.prepend(key[0]);
        }
        extra = {tail, binds};
    } else {
        QStringList parts;
        for (qsizetype i = 0; i < key.size(); ++i) {
            if (IsBlank(key[i])) {
                parts << keyExpr_[i] + QStringLiteral(" IS NULL");
            } else {
                parts << keyExpr_[i] + QStringLiteral(" = ?");
                extra.binds << key[i];
            }
        }
        extra.sql = JoinAnd(parts);
    }
    std::vector<Row> rows;
    bool more = false;
    if (!Read(Dir::Forward, nullptr, 1, &rows, &more, extra) || rows.empty())
        return false;
    *row = std::move(rows.front());
    return true;
}

// The row as the file holds it now, when it still passes the filter.
bool Table::ReadRowid(qint64 rowid, Row* row) const {
    std::vector<Row> rows;
    if (!Select(
            {select_ + Condition(QStringLiteral("rowid = ?")), where_.binds + QVariantList{rowid}},
            &rows) ||
        rows.empty() || !Accepts(rows.front()))
        return false;
    *row = std::move(rows.front());
    return true;
}

// The rows that pass the filter and extra.
int Table::Count(const Query& extra) const {
    if (filter_.accept) {
        std::vector<Row> rows;
        if (!Select({select_ + Condition(extra.sql), where_.binds + extra.binds}, &rows))
            return 0;
        return int(
            std::count_if(rows.begin(), rows.end(), [this](const Row& r) { return Accepts(r); }));
    }
    QSqlQuery* q = connection_->Run(QStringLiteral("SELECT count(*) FROM ") + SqlName(def_.name) +
                                        Condition(extra.sql),
                                    where_.binds + extra.binds, &error_);
    if (!q)
        return 0;
    const int n = q->next() ? q->value(0).toInt() : 0;
    q->finish();
    return n;
}

// Reads the first row that Open or First left to be read.
void Table::Settle() const {
    if (!pendingFirst_)
        return;
    pendingFirst_ = false;
    DropAhead();
    Row row;
    const bool found = ReadFirst(Dir::Forward, nullptr, &row);
    found ? SetCurrent(std::move(row)) : ClearCurrent();
    bof_ = true;
    eof_ = !found;
}

void Table::SetCurrent(Row row) const {
    // A row read again may hold another image, saved meanwhile through another connection.
    blobs_.clear();
    blobRowid_ = -1;
    row_ = std::move(row);
    onRow_ = true;
}

void Table::ClearCurrent() const {
    row_ = {};
    onRow_ = false;
    blobs_.clear();
    blobRowid_ = -1;
}

void Table::DropAhead() const {
    ahead_.clear();
    aheadAll_ = false;
    batch_ = 0;
}

// One row on in dir from the current one, read ahead a growing batch at a time: a walk over a
// whole table costs a few queries, a step or two costs little.
bool Table::Step(Dir dir) {
    if (aheadDir_ != dir)
        DropAhead();
    aheadDir_ = dir;
    if (ahead_.empty() && !aheadAll_) {
        // An order that ignores case has no index to walk: it is read whole at the first step.
        // Rows read with their blobs are kept few, so that a walk's memory stays in the cache.
        const int most = blobsWithRows_ ? 256 : 4096;
        batch_ = keyCaseInsensitive_ ? -1 : batch_ == 0 ? 16 : std::min(batch_ * 4, most);
        std::vector<Row> rows;
        bool more = false;
        if (!Read(dir, &row_, batch_, &rows, &more))
            return false;
        ahead_.assign(std::make_move_iterator(rows.rbegin()), std::make_move_iterator(rows.rend()));
        aheadAll_ = !more;
    }
    if (ahead_.empty())
        return false;
    SetCurrent(std::move(ahead_.back()));
    ahead_.pop_back();
    return true;
}

// After the row gone was deleted or left the filter: the row that followed it becomes
// current, else the one before it. False, nothing changed, when no row is left.
bool Table::PlaceAfterRemoval(const Row& gone) {
    DropAhead();
    Row row;
    if (ReadFirst(Dir::Forward, &gone, &row) || ReadFirst(Dir::Backward, &gone, &row)) {
        SetCurrent(std::move(row));
        return true;
    }
    return false;
}

std::vector<QVariantList> Table::ReadColumns(const QStringList& fields, bool backwards) const {
    std::vector<QVariantList> out;
    if (!IsOpen())
        return out;
    std::vector<int> places;
    for (const QString& name : fields)
        places.push_back(FieldNumber(name));
    const QString order = backwards ? orderDown_ : orderUp_;
    if (filter_.accept) {
        // The test reads whole rows.
        std::vector<Row> rows;
        if (!Select({select_ + Condition({}) + order, where_.binds}, &rows))
            return out;
        for (const Row& r : rows) {
            if (!Accepts(r))
                continue;
            QVariantList values;
            for (const int i : places)
                values << r.values[i];
            out.push_back(std::move(values));
        }
        return out;
    }
    QStringList columns;
    for (const int i : places)
        columns << SqlName(def_.fields[i].name);
    QSqlQuery* q =
        connection_->Run(QStringLiteral("SELECT %1 FROM %2")
                                 .arg(columns.join(QStringLiteral(", ")), SqlName(def_.name)) +
                             Condition({}) + order,
                         where_.binds, &error_);
    if (!q)
        return out;
    while (q->next()) {
        QVariantList values;
        values.reserve(qsizetype(places.size()));
        for (int c = 0; c < int(places.size()); ++c)
            values << FromSql(q->value(c));
        out.push_back(std::move(values));
    }
    q->finish();
    return out;
}
