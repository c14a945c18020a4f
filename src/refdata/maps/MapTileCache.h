#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

#include "refdata/store/RefTable.h"

// The map tables of one map control: the information table (size of each map id) and the tile
// table (one PNG picture of 1000 × 750 per map id and tile key "rrrccc"), with the pictures of
// the last few tiles kept decoded. Both tables are read only and stay open while it lives.
class MapTileCache {
public:
    MapTileCache();

    // Names both tables with the prefix in front of their names and opens them; false when
    // either cannot open (its message in LastError).
    bool Open(const QString& prefix, const QString& infoName, const QString& tileName,
              const QString& imageField);
    void Close();
    bool IsOpen() const;
    QString LastError() const;

    // The map's size in pixels at its zoom; none when the id is not in the information table
    // or its size is out of bounds (RefRowCheck.h).
    std::optional<QSize> MapSize(const QString& mapId);

    // The tile's picture, from the cache or the table; a null image when the tile is missing
    // or its picture cannot be read.
    QImage Tile(const QString& mapId, int row, int column);
    // True when the tile's picture is held already.
    bool IsCached(const QString& mapId, int row, int column) const;
    // How many tiles have been read from the table (tests count reloads with it).
    int Reads() const { return reads_; }

    // The number of decoded tiles kept: the (at most 2 × 2) tiles under the view and a ring
    // of one tile around them.
    static constexpr int kCapacity = 16;

private:
    RefTable info_;
    RefTable tiles_;
    QString imageField_;
    QHash<QString, QImage> cache_;
    QList<QString> order_; // least recently used first
    int reads_ = 0;
};
