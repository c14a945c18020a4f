#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "platform/table/TableDef.h"

class Table;

// A filter on a table: conditions on fields by name, and optionally a test in code on each
// row the conditions let through.

enum class FilterOp {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    StartsWith, // texts only; compares with case
};

// The value is converted to the field's type and bound, never written into the SQL. A blank
// field (also an empty text) counts as lower than every other value, as in index order:
// "Equal blank" finds the blank fields and "NotEqual 1" keeps them.
struct FilterCondition {
    QString field;
    FilterOp op = FilterOp::Equal;
    QVariant value;
};

struct TableFilter {
    enum class Join { All, Any };
    using Test = std::function<bool(const Table&)>;

    TableFilter() = default;
    TableFilter(QList<FilterCondition> conditionList, Join joinedBy = Join::All, Test test = {})
        : conditions(std::move(conditionList)), join(joinedBy), accept(std::move(test)) {}
    explicit TableFilter(Test test) : accept(std::move(test)) {}

    QList<FilterCondition> conditions;
    Join join = Join::All;
    // Called with the table positioned on each row that passes the conditions; it reads the
    // row's fields and nothing else.
    Test accept;

    bool IsEmpty() const { return conditions.isEmpty() && !accept; }
};

// The WHERE clause of a filter's conditions (empty text for none), with its values in order.
struct SqlWhere {
    QString sql;
    QVariantList binds;
};

// False with a Greek message when a value cannot be read as its field's type. An unknown
// field or an operator that does not suit the field is a programming error.
bool BuildWhere(const TableDef& def, const TableFilter& filter, SqlWhere* out, QString* error);
