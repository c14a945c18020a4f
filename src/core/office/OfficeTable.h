#pragma once

#include <QString>

#include "platform/table/Table.h"
#include "platform/table/TableDef.h"

// A table component of the modules: a cursor bound to its table's definition and to the
// system name of its file ("Tables\Praxeis.DB"), resolved in the office folder when it opens.
// The act tables change that name whenever an act is opened.
class OfficeTable : public Table {
public:
    OfficeTable(const TableDef& def, const QString& tableName);

    using Table::Open;
    bool Open();
    // True when the file the name gives exists.
    bool Exists() const;

    const QString& TableName() const { return tableName_; }
    // Only while closed, as the stored tables expect.
    void SetTableName(const QString& tableName);

private:
    const TableDef* def_;
    QString tableName_;
};
