/*
 * Binds a table cursor to a definition and an office-relative file name that is resolved anew at
 * every Open.
 */
#include "OfficeTable.h"

#include <QFileInfo>

#include "platform/base/Paths.h"

OfficeTable::OfficeTable(const TableDef& def, const QString& tableName)
    : def_(&def), tableName_(tableName) {}

bool OfficeTable::Open() {
    return Table::Open(OfficePath(tableName_), *def_);
}

bool OfficeTable::Exists() const {
    return OfficeFileExists(tableName_);
}

void OfficeTable::SetTableName(const QString& tableName) {
    Q_ASSERT_X(!IsOpen(), "OfficeTable", "the table is renamed while open");
    // Without debug assertions, an open table is closed before it is renamed.
    Close();
    tableName_ = tableName;
}
