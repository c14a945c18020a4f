#pragma once

#include <QString>

#include "platform/table/Table.h"
#include "platform/table/TableDef.h"

// A table component of the constant-data module: a cursor with its definition and the name of
// its file as the system writes it ("DBCnst16\Zones.DB", resolved in the office folder without
// regard to case) or, for the scratch table, a full path. Several names change at run time
// with the municipality and the edition. The files are read as fixed (see Table::SetDurability).
class RefTable : public Table {
public:
    explicit RefTable(const TableDef& def, const QString& tableName = {});

    using Table::Open;
    // Opens the named file with the definition; false, with a Greek message naming the file
    // in LastError, when it is missing or not the expected table.
    bool Open();
    // Open, showing the message when it fails.
    bool OpenOrReport();

    // Table's message, or why a table without a name could not open.
    QString LastError() const;

    const QString& TableName() const { return tableName_; }
    // Closes the table first: an open cursor stays on its old file.
    void SetTableName(const QString& tableName);
    const TableDef& Definition() const { return *def_; }
    // The real path of the named file; empty for no name.
    QString FilePath() const;

private:
    const TableDef* def_;
    QString tableName_;
    QString noName_;
};
