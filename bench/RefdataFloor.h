#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <utility>

#include "refdata/zonework/ZoneWork.h"

// The floor of the block look-up: the blocks, zones and SAO files of an edition read once with
// SQLite's C API into plain structs behind hashes, and the frontage rows built from them.

struct FloorZoneTables {
    QHash<std::pair<qint16, qint16>, std::array<qint16, 33>> blocks;
    QHash<qint16, ZoneKeyFields> zonesByCode;
    QHash<std::pair<qint16, QString>, ZoneKeyFields> zonesByName;
    QHash<qint16, SAOKeyFields> saoByCode;
};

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
