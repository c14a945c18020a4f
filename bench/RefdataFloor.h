#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <utility>

#include "refdata/zone/ZoneCalc.h"
#include "refdata/zonework/ZoneWork.h"

// The floor of the block look-up: the blocks, zones and SAO files of an edition read once with
// SQLite's C API into plain structs behind hashes, and the frontage rows built from them.

struct FloorZoneTables {
    QHash<std::pair<qint16, qint16>, std::array<qint16, 33>> blocks;
    QHash<qint16, ZoneKeyFields> zonesByCode;
    QHash<std::pair<qint16, QString>, ZoneKeyFields> zonesByName;
    QHash<qint16, SAOKeyFields> saoByCode;
};

// The columns the floor reads of the zones and SAO tables, in the order the readers take them;
// each reader takes every row its query gives.
inline constexpr char kFloorZoneColumns[] = "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO";
inline constexpr char kFloorSAOColumns[] = "DimCode,SAO,Code,SAOPrice";
class Statement;
void FloorTakeZones(Statement& q, FloorZoneTables* out);
void FloorTakeSAO(Statement& q, FloorZoneTables* out);

bool FloorReadZoneTables(const QString& sqrPath, const QString& zonesPath, const QString& saoPath,
                         FloorZoneTables* out);

// What the block dialog shows of a look-up: the block's frontage rows.
struct FloorLookUp {
    qint16 municipality = 0;
    qint16 block = 0;
    qint16 searchedStreet = 0;
    qint32 sheetKind = 0;
    QString zonesTable; // as the edition choice names it
    QString date;
};
using FloorRows = std::array<TFrontageRow, 6>;
// False when the block is not there.
bool FloorBlockRows(const FloorZoneTables& tables, const FloorLookUp& lookUp, FloorRows* rows);

// A dwelling whose one ticked side has both frontages: its row's values are the results (its
// frontage zone, else the block's; its SE and SAO), T.O. and Κ read from the TO/K tables.
ZoneResults FloorCoefficients(const TFrontageRow& row);
// The record keeps its reals in six bytes: they agree to far below the values' decimals.
bool SameResults(const ZoneResults& a, const ZoneResults& b);
