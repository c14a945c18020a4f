#pragma once

#include <QString>
#include <functional>

class OfficeTable;
class Table;
struct DeclarationRecord;
struct SheetRecord;

// Where a family keeps its sheets: the act's table, how a record is written into its row (the
// caller's row in edit or insert state), and whether the row's key holds the kind.
struct SheetTable {
    OfficeTable& (*table)();
    std::function<void(Table&, qint32 kind)> write;
    bool keyedByKind = true;  // (EntType, AA); else (AA)
    bool declaration = false; // a declaration's table: keyed by InCode, the kind unused
};

// Writes the record into its family's table of the open act: a new row when code is 0, else
// the row with the key (kind, code). A row that has gone meanwhile is written as a new row,
// and the outcome says so. On success the record takes the row's AA and the kind. On failure
// nothing is written and the reason is given (Greek, with the database's text after it).
struct SheetSaveOutcome {
    bool Saved = false;
    qint32 AA = 0;        // the row's key as saved
    bool RowGone = false; // the sheet's row was not there any more: saved as a new one
    QString Error;
};

SheetSaveOutcome SaveSheetRow(const SheetTable& where, SheetRecord& record, qint32 kind,
                              qint32 code);

// The same for a declaration (where.declaration set): the row with the key InCode = code; on
// success the record takes the row's InCode.
SheetSaveOutcome SaveDeclarationRow(const SheetTable& where, DeclarationRecord& record,
                                    qint32 code);

// What the user is told when the sheet's (or declaration's) row had gone.
QString SheetRowGoneText(bool declaration = false);
