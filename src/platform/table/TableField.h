#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "platform/table/TableDef.h"

class Table;

// A field of a table's current record, as FieldByName gives it. It reads whatever record the
// table is on at the time of the call. A default-made accessor (the answer to an unknown name
// in a release build) reads as blank and ignores writes.
class ConstTableField {
public:
    ConstTableField() = default;

    bool IsValid() const { return table_ != nullptr; }
    QString Name() const;
    FieldType Type() const;

    bool IsNull() const;
    // Blank reads as "", 0, 0.0, false and no bytes. Numbers read as text in the C format
    // (the one number formatter is for what the user sees).
    QString AsString() const;
    qint32 AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // The stored form (see TableValue.h).
    QVariant Value() const;

protected:
    friend class Table;
    ConstTableField(const Table* table, int index) : table_(table), index_(index) {}

    const Table* table_ = nullptr;
    int index_ = -1;
};

// Also writes, while the table is in Edit or Insert state. A value that does not suit the field
// (a text that is no number, a number too large, a text longer than the field's size) leaves the
// field as it was and makes the next Post fail with a message naming the field: nothing is cut.
class TableField : public ConstTableField {
public:
    TableField() = default;

    void SetValue(const QVariant& value);
    void SetString(const QString& value) { SetValue(value); }
    void SetInteger(qint32 value) { SetValue(value); }
    void SetFloat(double value) { SetValue(value); }
    void SetBoolean(bool value) { SetValue(value); }
    void SetBytes(const QByteArray& value) { SetValue(value); }
    void Clear() { SetValue(QVariant()); }

private:
    friend class Table;
    TableField(Table* table, int index) : ConstTableField(table, index), writable_(table) {}

    Table* writable_ = nullptr;
};
