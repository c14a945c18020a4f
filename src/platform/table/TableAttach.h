#pragma once

#include <QString>

class TableConnection;

// Several table files on one connection, so that one transaction writes them all
// (JointTransaction).

// Opens another existing table file on the connection under schema, for reading and writing; a
// link is refused as TableConnection::Open refuses it.
bool AttachTableFile(TableConnection& connection, const QString& path, const QString& schema,
                     QString* error);
// Whether a transaction is open: the engine ends one itself on some failures (a full disk).
bool InTransaction(TableConnection& connection);
