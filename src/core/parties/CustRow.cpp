/*
 * Holds one party row as text keyed by case-folded field name, so look-ups ignore case; FromTable
 * copies every defined field of the current row, or nothing when the table is closed or empty.
 */
#include "CustRow.h"

#include "platform/table/Table.h"

CustRow CustRow::FromTable(const Table& table) {
    CustRow row;
    if (!table.IsOpen() || table.RecordCount() == 0)
        return row;
    for (const FieldDef& f : table.Def().fields)
        row.Set(f.name, table.FieldByName(f.name).AsString());
    return row;
}

QString CustRow::Text(const QString& field) const {
    return fields_.value(field.toCaseFolded());
}

qint32 CustRow::Int(const QString& field) const {
    return Text(field).toInt();
}

void CustRow::Set(const QString& field, const QString& value) {
    fields_.insert(field.toCaseFolded(), value);
}
