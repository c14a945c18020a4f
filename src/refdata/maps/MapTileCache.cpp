/*
 * Keeps two reference tables open, one giving each map's size and one holding PNG tiles, and
 * serves decoded tiles through a small least-recently-used cache. Tile looks the key up in the
 * hash and moves it to the end of order_ on a hit. On a miss it decodes the tile from the table,
 * stores the result (null images too) and evicts from the front of order_ beyond kCapacity. Close,
 * which Open also calls, drops both tables and the cache.
 */
#include "MapTileCache.h"

#include "refdata/maps/MapASCalc.h"
#include "refdata/store/RefRowCheck.h"
#include "refdata/store/RefTables.h"

using namespace Qt::Literals::StringLiterals;

MapTileCache::MapTileCache() : info_(reftables::MapsInfo()), tiles_(reftables::MapTiles()) {}

bool MapTileCache::Open(const QString& prefix, const QString& infoName, const QString& tileName,
                        const QString& imageField) {
    // The cache is keyed by map id only, so reopening under other table names must not serve tiles
    // cached from the old ones.
    Close();
    imageField_ = imageField;
    info_.SetTableName(prefix + infoName);
    tiles_.SetTableName(prefix + tileName);
    if (!info_.Open() || !tiles_.Open()) {
        Close();
        return false;
    }
    return true;
}

void MapTileCache::Close() {
    info_.Close();
    tiles_.Close();
    cache_.clear();
    order_.clear();
}

bool MapTileCache::IsOpen() const {
    return info_.IsOpen() && tiles_.IsOpen();
}

QString MapTileCache::LastError() const {
    // The information table's message wins; the tile table's is used only when the first is empty.
    return !info_.LastError().isEmpty() ? info_.LastError() : tiles_.LastError();
}

std::optional<QSize> MapTileCache::MapSize(const QString& mapId) {
    // A size out of bounds would overflow as the map opens: such a map counts as missing.
    if (!info_.IsOpen() || !info_.FindKey({mapId}) || !RefRowProblem(info_).isEmpty())
        return std::nullopt;
    return QSize(info_.FieldByName(u"TotalWidth"_s).AsInteger(),
                 info_.FieldByName(u"TotalHeight"_s).AsInteger());
}

bool MapTileCache::IsCached(const QString& mapId, int row, int column) const {
    return cache_.contains(mapId + u'/' + mapas::MakeTileKey(row, column));
}

QImage MapTileCache::Tile(const QString& mapId, int row, int column) {
    const QString key = mapId + u'/' + mapas::MakeTileKey(row, column);
    if (const auto it = cache_.constFind(key); it != cache_.constEnd()) {
        // The work is linear in the at most kCapacity keys.
        order_.removeOne(key);
        order_.append(key);
        return *it;
    }
    QImage image;
    if (tiles_.IsOpen() && tiles_.FindKey({mapId, mapas::MakeTileKey(row, column)})) {
        ++reads_;
        image = QImage::fromData(tiles_.FieldByName(imageField_).AsBytes(), "PNG")
                    .convertToFormat(QImage::Format_RGB32);
    }
    // A missing tile is remembered too, so that a scroll does not ask for it on every step.
    cache_.insert(key, image);
    order_.append(key);
    // For example, the 17th distinct tile evicts the one used longest ago, which keeps cache_ and
    // order_ the same size.
    while (order_.size() > kCapacity)
        cache_.remove(order_.takeFirst());
    return image;
}
