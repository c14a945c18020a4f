#pragma once

#include <QHash>
#include <QString>

class Table;

// One row of the parties register ("Tables\Custs.DB") as texts by field name, the name
// compared without regard to case. What the picker's details panel shows and what the
// hand-over copies into a work form.
class CustRow {
public:
    CustRow() = default;
    // The table's current row; an empty row when the table has none.
    static CustRow FromTable(const Table& table);

    bool IsEmpty() const { return fields_.isEmpty(); }
    // Blank and unknown fields read as "".
    QString Text(const QString& field) const;
    // 0 for a blank field or one that is not a whole number.
    qint32 Int(const QString& field) const;
    void Set(const QString& field, const QString& value);

    qint32 Code() const { return Int(QStringLiteral("Code")); }
    qint32 CustType() const { return Int(QStringLiteral("CustType")); }

private:
    QHash<QString, QString> fields_;
};
