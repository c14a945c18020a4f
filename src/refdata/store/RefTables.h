#pragma once

#include <QString>
#include <QStringList>

#include "platform/table/TableDef.h"

// The reference tables that ship with the program, as data: the one place where their fields
// and keys are written down. The generator makes the shipped files from these definitions and
// the program opens them with the same ones.

namespace reftables {

const TableDef& Dimoi();    // municipalities
const TableDef& Dromoi();   // the streets of a municipality's data folder
const TableDef& Sqr();      // the blocks of a municipality's data folder ("DBSqr")
const TableDef& TempSqr();  // the block list of the block dialog (scratch)
const TableDef& Zones();    // zone prices of one edition
const TableDef& SAO();      // plot-exploitation coefficients
const TableDef& Kapod();    // communities with building starting prices
const TableDef& KSpecial(); // particular cases of communities
const TableDef& GhsM();     // agricultural-land areas
const TableDef& GhsD();     // agricultural-land cases of an area
const TableDef& AllDrom();  // street labels of the maps
const TableDef& OTPoly();   // block outlines of the maps
const TableDef& OTKatax();  // block positions of the maps
const TableDef& MapsInfo(); // map sizes
const TableDef& MapTiles(); // map tiles

// The definition for a table file by its base name ("Zones_2018.DB", "DBSqr"), compared
// without regard to case; nullptr for a name that is no reference table.
const TableDef* ForFileName(const QString& baseName);

} // namespace reftables

// The system names of the reference files that do not change with the municipality or the
// edition (the zones tables of the editions: kZoneEditions). Start-up checks each of them.
namespace refnames {
inline const QString Dimoi = QStringLiteral("DBCnst16\\Dimoi.DB");
inline const QString SAO = QStringLiteral("DBCnst16\\TSAO.DB");
inline const QString Kapod = QStringLiteral("DBCnst16\\Kapod.DB");
inline const QString KSpecial = QStringLiteral("DBCnst16\\KSpecial.db");
inline const QString GhsM = QStringLiteral("DBCnst16\\AGHSM");
inline const QString GhsD = QStringLiteral("DBCnst16\\AGHSD");
inline const QString AllDrom = QStringLiteral("DBConst\\Maps\\Odoi.db");
inline const QString OTPoly = QStringLiteral("DBConst\\Maps\\Ot_Polygons.db");
inline const QString OTKatax = QStringLiteral("DBConst\\Maps\\OT_Katax.DB");
inline const QString MapsInfo = QStringLiteral("DBConst\\Maps\\MapsInfo.db");
inline const QString MapTiles = QStringLiteral("DBConst\\Maps\\Mapsdb.db");
inline const QString TOKFolder = QStringLiteral("DBCnst16\\");
inline const QString TOKFile = QStringLiteral("DBCnst16\\TOK2002.TXT");
// Below a municipality's data folder.
inline const QString SqrTable = QStringLiteral("\\DBSqr");
inline const QString DromoiTable = QStringLiteral("\\Dromoi");
} // namespace refnames

// The file of a table: a name without an extension means a ".DB" file, as the data set names its
// tables ("DBCnst16\AGHSM" is the file "DBCnst16\AGHSM.DB").
QString TableFileName(const QString& tableName);
