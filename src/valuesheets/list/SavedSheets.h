#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <vector>

#include "core/records/EntypaRecords.h"

class OfficeTable;

// The saved sheets of the open act, as the saved-sheet list shows, previews, opens and deletes
// them: rows are named by their key (kind and AA), never by a cursor's current row, and every
// look-up is a bound key search.

struct SavedSheetRow {
    qint32 Kind = 0; // 1-5, 11-19; 21 for a land sheet
    qint32 AA = 0;
    QString Descr;
};

// The table's rows in key order. False, with the reason, when the table cannot be read.
bool ReadSavedSheets(SheetFamily family, std::vector<SavedSheetRow>* rows, QString* error);

// Column 0 of a row as the list writes it ("7.3", or "7" for a land sheet), and back.
QString RowKeyText(SheetFamily family, const SavedSheetRow& row);
bool ParseRowKey(const QString& text, qint32* kind, qint32* aa);
// The kind's short name, as column 0 is drawn (" Αγροτεμάχιο" for 21); empty for another.
QString KindShortName(qint32 kind);

// Finds the row by its key and loads it into CurFyaa, CurKapa or CurAaghs. False when it is
// not there or cannot be read (the record is then as the store leaves it).
bool LoadSavedSheet(qint32 kind, qint32 aa);

enum class DeleteResult { Deleted, NotFound, Failed };
DeleteResult DeleteSavedSheet(qint32 kind, qint32 aa, QString* error);

// A table of the act on the row of its primary key (bound values), as the lists find a chosen
// row: opened and on it (Yes), or closed again (No, Failed: LastError tells why).
enum class Found { Yes, No, Failed };
Found FindRow(OfficeTable& t, const QVariantList& key);
// The row of that key deleted; the table is closed again.
DeleteResult DeleteRow(OfficeTable& t, const QVariantList& key, QString* error);

// What the preview shows of the record of the kind's family, as loaded.
struct SheetPreview {
    QString Title;
    bool RegionShown = true;      // Label4 and lb1
    std::array<QString, 9> Lines; // lb1 to lb9
    std::array<QString, 4> Persons, Shares, ShareValues;
    std::array<bool, 4> HasPerson{};
};
SheetPreview PreviewOf(qint32 kind);
