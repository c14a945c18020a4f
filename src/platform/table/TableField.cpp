/*
 * Reads one field of the table's current record and converts it to the type the caller asks for,
 * using the table's field definitions for name and type and its FieldValue for the value. Each
 * call reads again, so it follows whatever record the table is on. Writes go through SetFieldValue
 * only when the accessor holds a writable table.
 */
#include "TableField.h"

#include <cmath>

#include "platform/table/Table.h"

QString ConstTableField::Name() const {
    // A default-made accessor has no table and index -1, so every read checks table_ before
    // indexing the fields.
    return table_ ? table_->Def().fields[index_].name : QString();
}

FieldType ConstTableField::Type() const {
    return table_ ? table_->Def().fields[index_].type : FieldType::Integer;
}

QVariant ConstTableField::Value() const {
    return table_ ? table_->FieldValue(index_) : QVariant();
}

bool ConstTableField::IsNull() const {
    return Value().isNull();
}

QString ConstTableField::AsString() const {
    const QVariant v = Value();
    if (v.isNull())
        return {};
    switch (Type()) {
    case FieldType::Boolean:
        // A boolean is stored as an integer, and any nonzero value reads as True: 2 gives "True".
        return v.toLongLong() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Real:
        // Fifteen significant digits, so 0.1 reads "0.1" rather than its full binary expansion,
        // and 1e20 reads "1e+20".
        return QString::number(v.toDouble(), 'g', 15);
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

qint32 ConstTableField::AsInteger() const {
    const QVariant v = Value();
    switch (Type()) {
    case FieldType::Real: {
        const double d = v.toDouble();
        // lround rounds halves away from zero (2.5 gives 3, -2.5 gives -3). A magnitude of
        // 2147483647 or more reads as 0 instead of overflowing.
        return std::fabs(d) < 2147483647.0 ? qint32(std::lround(d)) : 0;
    }
    case FieldType::Text:
    case FieldType::Date:
    case FieldType::Blob:
        // " 42 " gives 42, and "4x" gives 0 because toInt fails.
        return AsString().trimmed().toInt();
    default:
        return qint32(v.toLongLong());
    }
}

double ConstTableField::AsFloat() const {
    const FieldType t = Type();
    if (t == FieldType::Text || t == FieldType::Date || t == FieldType::Blob)
        return AsString().trimmed().toDouble();
    return Value().toDouble();
}

bool ConstTableField::AsBoolean() const {
    const FieldType t = Type();
    if (t == FieldType::Text || t == FieldType::Date || t == FieldType::Blob) {
        const QString s = AsString().trimmed();
        // "TRUE", "1" and "-3" read as true, while "yes" reads as false.
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toInt() != 0;
    }
    return Value().toDouble() != 0.0;
}

QByteArray ConstTableField::AsBytes() const {
    if (Type() == FieldType::Blob)
        return Value().toByteArray();
    return AsString().toUtf8();
}

void TableField::SetValue(const QVariant& value) {
    if (writable_)
        writable_->SetFieldValue(index_, value);
}
