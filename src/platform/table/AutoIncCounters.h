#pragma once

#include <QString>
#include <optional>

#include "platform/table/TableDef.h"

class TableConnection;

// The highest value ever given to each auto-increment field, kept in a side table of the
// same file. Deleting the row with the highest key leaves the counter where it was, so a key
// is never given twice, also after the file is closed and opened again. SQLite's own
// AUTOINCREMENT cannot do this: it serves only a rowid key, and ours may sit inside a
// composite key.

// The side table's name; no table of the system may take it.
QString AutoIncTableName();

// Creates the side table when missing, with a counter at 0 for each auto-increment field.
bool CreateAutoIncCounters(TableConnection& c, const TableDef& def, QString* error);

// Takes the next value of field. Runs inside the caller's write transaction, so that the
// counter and the row go to disk together or not at all. A file without its counter (made
// elsewhere, or its counter lost) starts above the highest value in the table and in the
// files of def.keyUsers, and writes its counter with the value taken.
std::optional<qint32> TakeAutoInc(TableConnection& c, const TableDef& def, const FieldDef& field,
                                  QString* error);

// A value written by the program itself raises the counter when it is above it.
bool RaiseAutoInc(TableConnection& c, const FieldDef& field, qint64 value, QString* error);
