/*
 * Turns a filter's field conditions into one parenthesised WHERE fragment plus its bound values,
 * in placeholder order. StoredValue converts each value to the field's stored form. A blank result
 * picks a fixed test from BlankCondition and binds nothing. Any other result gets a placeholder
 * test from ValueCondition and pushes its value onto binds. The parts are joined with AND for
 * Join::All and with OR otherwise.
 */
#include "TableFilter.h"

#include "platform/table/TableSql.h"
#include "platform/table/TableValue.h"

namespace {

// A comparison with a blank value, where SQL's NULL would match nothing.
QString BlankCondition(FilterOp op, const QString& column) {
    // Blank sorts below every value. Equal and LessOrEqual match only NULL, Less matches nothing,
    // and GreaterOrEqual and StartsWith match every row.
    switch (op) {
    case FilterOp::Equal:
    case FilterOp::LessOrEqual:
        return column + QStringLiteral(" IS NULL");
    case FilterOp::NotEqual:
    case FilterOp::Greater:
        return column + QStringLiteral(" IS NOT NULL");
    case FilterOp::Less:
        return QStringLiteral("0");
    case FilterOp::GreaterOrEqual:
    case FilterOp::StartsWith:
        return QStringLiteral("1");
    }
    return QStringLiteral("0");
}

QString ValueCondition(FilterOp op, const QString& column) {
    switch (op) {
    case FilterOp::Equal:
        return column + QStringLiteral(" = ?");
    case FilterOp::NotEqual:
        // Blank rows count as lower than any value, so they pass NotEqual, Less and LessOrEqual.
        // Plain SQL would give unknown for NULL <> 1 and drop them.
        return QStringLiteral("(%1 IS NULL OR %1 <> ?)").arg(column);
    case FilterOp::Less:
        return QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(column);
    case FilterOp::LessOrEqual:
        return QStringLiteral("(%1 IS NULL OR %1 <= ?)").arg(column);
    case FilterOp::Greater:
        return column + QStringLiteral(" > ?");
    case FilterOp::GreaterOrEqual:
        return column + QStringLiteral(" >= ?");
    case FilterOp::StartsWith:
        // This has two placeholders, so BuildWhere binds the value twice. The comparison keeps
        // case, so "ab" does not match "AB…".
        return QStringLiteral("substr(%1, 1, length(?)) = ?").arg(column);
    }
    return QStringLiteral("0");
}

} // namespace

bool BuildWhere(const TableDef& def, const TableFilter& filter, SqlWhere* out, QString* error) {
    *out = {};
    QStringList parts;
    for (const FilterCondition& c : filter.conditions) {
        const int i = def.FieldIndex(c.field);
        Q_ASSERT_X(i >= 0, "BuildWhere", qPrintable(c.field));
        if (i < 0) {
            if (error)
                *error = QStringLiteral("Άγνωστο πεδίο %1 στο φίλτρο του πίνακα %2.")
                             .arg(c.field, def.name);
            return false;
        }
        const FieldDef& f = def.fields[i];
        const bool text = f.type == FieldType::Text || f.type == FieldType::Date;
        Q_ASSERT_X(f.type != FieldType::Blob && (text || c.op != FilterOp::StartsWith),
                   "BuildWhere", qPrintable(c.field));
        bool ok = false;
        // A value that does not fit the field, such as a non-numeric text for an integer field,
        // stops the build with a message naming the value, the field and the table.
        const QVariant v = StoredValue(f, c.value, &ok);
        if (!ok) {
            if (error)
                *error = QStringLiteral("Η τιμή «%1» δεν ταιριάζει στο πεδίο %2 του πίνακα %3.")
                             .arg(c.value.toString(), f.name, def.name);
            return false;
        }
        const QString column = SqlName(f.name);
        if (v.isNull()) {
            parts << BlankCondition(c.op, column);
            continue;
        }
        parts << ValueCondition(c.op, column);
        out->binds << v;
        if (c.op == FilterOp::StartsWith)
            out->binds << v;
    }
    const QString join =
        filter.join == TableFilter::Join::All ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    // With no conditions the sql stays empty, so the caller adds no WHERE. Otherwise one condition
    // gives, for example, ("a" = ?).
    if (!parts.isEmpty())
        out->sql = QLatin1Char('(') + parts.join(join) + QLatin1Char(')');
    return true;
}
