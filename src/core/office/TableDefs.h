#pragma once

#include <QList>
#include <QString>

#include "platform/table/TableDef.h"

// The tables of the application core, defined once: the registers in "Tables\" and the act
// tables every act keeps in its "TABLES\" folder. Table files, their empty copies in
// "ClrData\" included, are made only from these.

// Registers.
const TableDef& PraxeisDef();     // acts
const TableDef& CustsDef();       // parties
const TableDef& DOYSDef();        // tax offices
const TableDef& KVPraxeisDef();   // act types that come with the system
const TableDef& CustPraxeisDef(); // act types the user adds

// Our own side table in "Tables\Praxeis.DB": the acts whose new notes wait to be put in place,
// each with the name its notes were staged under (core/acts/ActNotesSwap.h). Made in the file
// when first written.
const TableDef& NotesSwapDef();
// The same mark as the program wrote it while every save staged its notes as "Details.txt.new".
const TableDef& OldNotesSwapDef();

// Act tables.
const TableDef& FyaaDef();     // value sheets
const TableDef& KapaDef();     // building sheets
const TableDef& AaghsDef();    // land sheets
const TableDef& FmaDef();      // transfer declarations
const TableDef& GonikDef();    // gift declarations
const TableDef& KlirDef();     // inheritance declarations
const TableDef& GonikDetDef(); // assets of the gift declarations
const TableDef& KlirDetDef();  // assets of the inheritance declarations

// A table that has an empty copy in "ClrData\", under this file name.
struct CleanTable {
    QString fileName;
    const TableDef* def;
};

// The registers' copies ("Praxeis", "Custs") and the eight act tables'.
const QList<CleanTable>& CleanTables();
