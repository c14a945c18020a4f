#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "valuesheets/list/SavedSheets.h"

class OfficeTable;
class Table;
struct TableDef;

// The tax declarations saved in the open act, as the declarations list shows, exports and
// deletes them: a row is named by its kind and key (InCode), never by a cursor's current row,
// and every look-up is a bound key search. Each call opens the kind's table and closes it.

// The kinds in the order the list offers them.
enum class DeclKind { Fma = 0, Gonikes = 1, Klir = 2 };
inline constexpr DeclKind DeclKinds[] = {DeclKind::Fma, DeclKind::Gonikes, DeclKind::Klir};

// What tells the kinds apart: the act's table, the record store's loader (the record is
// DeclarationOf(action)), the main window's command that docks its form and its code box.
struct DeclKindDef {
    QString item; // the list's item ("Μεταβιβάσεις")
    QString action;
    QString codeEdit;
    OfficeTable& (*table)();
    const TableDef& (*tableDef)();
    bool (*load)(const Table&);
};
const DeclKindDef& DefOf(DeclKind kind);

struct SavedDeclaration {
    qint32 InCode = 0;
    QString Descr;
};

// The kind's rows in key order. False, with the reason, when the table cannot be read.
bool ReadDeclarations(DeclKind kind, std::vector<SavedDeclaration>* rows, QString* error);

// The table on the row of that key, handed to use, then closed. False when the row is not there
// or the table cannot be opened (use is then not called).
bool AtDeclaration(DeclKind kind, qint32 inCode, const std::function<void(const Table&)>& use);

// The row of that key deleted; the asset rows that carry its key stay.
DeleteResult DeleteDeclaration(DeclKind kind, qint32 inCode, QString* error);
