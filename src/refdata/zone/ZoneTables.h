#pragma once

#include <QString>

// Reading the block, zones and SAO tables of the constant-data module into ZoneWork. The
// caller has opened the tables of the edition (TfiDBFiles::OpenZoneTables). Each file's
// answers are kept for the run (ZoneEngine().ZoneAnswers): a block look-up asks some forty
// questions, mostly the same ones again. Only a look-up that asks a table moves its cursor;
// the Read…Row functions read the cursor's row. A row out of bounds (RefRowCheck.h) is reported
// and taken for a row not found; the Read…Row functions then change nothing and give false.

// The block table's index: 0 the primary, 1 to 6 the blocks of the street on side 1 to 6; any
// other value leaves it.
void SetSqrIndex(quint8 n);

// Finds a block and reads its row into ZoneWork. Block 0 finds nothing and changes nothing. A
// block that is not found leaves the two codes in ZoneWork and clears the rest of the row.
bool FindSqrBlock(qint32 municipalityCode, qint32 blockCode);
// The current block row, decoded into plain values.
bool ReadSqrRow();

// The current zones row into the zone key of ZoneWork.
bool ReadZoneRow();
// Finds the zone key's municipality and name; true when found with a price.
bool FindZone();
// Finds a zone by its code, table-wide; the table keeps its primary index.
bool FindZoneByCode(qint16 code);
// The name of a zone code; false, leaving name as it was, when there is none.
bool ZoneNameOfCode(qint16 code, QString& name);

bool ReadSAORow();
bool FindSAO();
bool FindSAOByCode(qint16 code);
bool SAONameOfCode(qint16 code, QString& name);
