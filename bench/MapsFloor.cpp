/*
 * Draws the street map straight from its two tables and flood-fills images, as the measure the map
 * benchmarks run against. SetMap must come first: it looks up and caches the map's size under the
 * map id, and sets the current map. TileAt then decodes tiles on demand into a cache keyed by map
 * id plus tile key. paintEvent blits only the tiles that the view from origin_ overlaps. Forget
 * drops one zoom's tiles, so a later paint decodes them again.
 */
#include "MapsFloor.h"

#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include "refdata/maps/MapASCalc.h"

using mapas::kTileHeight;
using mapas::kTileWidth;

FloorMap::FloorMap(const QString& infoPath, const QString& tilesPath, QSize viewSize)
    : info_(infoPath), tiles_(tilesPath),
      size_(info_, "SELECT TotalWidth, TotalHeight FROM MapsInfo WHERE MapId = ?"),
      tile_(tiles_, "SELECT Image FROM Mapsdb WHERE MapId = ? AND TileKey = ?") {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(viewSize);
}

// Returns false and leaves the current map unchanged when the info table has no row for the id. A
// size already looked up is served from sizes_ without a query.
bool FloorMap::SetMap(const QString& mapCode, int zoom) {
    const QString id = mapas::MakeMapId(mapCode, zoom);
    auto known = sizes_.constFind(id);
    if (known == sizes_.cend()) {
        size_.Reset();
        size_.Bind(1, id);
        if (!size_.Step())
            return false;
        known = sizes_.insert(id, QSize(int(size_.Int(0)), int(size_.Int(1))));
        size_.Reset();
    }
    mapCode_ = mapCode;
    mapId_ = id;
    zoom_ = zoom;
    mapSize_ = *known;
    return true;
}

const QImage& FloorMap::TileAt(int row, int column) {
    const QString key = mapId_ + mapas::MakeTileKey(row, column);
    auto it = decoded_.find(key);
    if (it == decoded_.end()) {
        QImage image;
        tile_.Reset();
        tile_.Bind(1, mapId_);
        tile_.Bind(2, mapas::MakeTileKey(row, column));
        if (tile_.Step())
            image = QImage::fromData(tile_.Blob(0), "PNG").convertToFormat(QImage::Format_RGB32);
        tile_.Reset();
        // A missing tile is cached as a null image, so it is never queried again; paintEvent skips
        // it.
        it = decoded_.insert(key, image);
    }
    return *it;
}

void FloorMap::DecodeAll() {
    // Rounds up in both directions, so a partial tile at the bottom or right edge still counts.
    // Tile rows and columns are counted from 1.
    for (int r = 1; r <= (mapSize_.height() + kTileHeight - 1) / kTileHeight; ++r) {
        for (int c = 1; c <= (mapSize_.width() + kTileWidth - 1) / kTileWidth; ++c)
            TileAt(r, c);
    }
}

void FloorMap::Forget(int zoom) {
    const QString id = mapas::MakeMapId(mapCode_, zoom);
    // Erases every cached tile whose key starts with that zoom's map id; cached sizes are kept.
    for (auto it = decoded_.begin(); it != decoded_.end();)
        it = it.key().startsWith(id) ? decoded_.erase(it) : std::next(it);
}

void FloorMap::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The painted picture is at most one tile in size. Outside it the widget shows the palette's
    // base colour, and inside it the map is drawn over white.
    const QRect picture(QPoint(), size().boundedTo(QSize(kTileWidth, kTileHeight)));
    p.fillRect(event->rect(), palette().base());
    p.fillRect(picture, Qt::white);
    const QRect seen = QRect(origin_, picture.size()).intersected(QRect(QPoint(), mapSize_));
    if (seen.isEmpty())
        return;
    // Tile indices come from pixel positions counted from 0, while TileAt counts from 1.
    for (int r = seen.top() / kTileHeight; r <= seen.bottom() / kTileHeight; ++r) {
        for (int c = seen.left() / kTileWidth; c <= seen.right() / kTileWidth; ++c) {
            const QImage& tile = TileAt(r + 1, c + 1);
            const QPoint at = QPoint(c * kTileWidth, r * kTileHeight) - origin_;
            const QRect part = QRect(at, tile.size()).intersected(picture);
            if (!tile.isNull() && !part.isEmpty())
                p.drawImage(part.topLeft(), tile, part.translated(-at));
        }
    }
}

// Scanline flood fill that returns the number of pixels filled. It returns 0 when the point lies
// outside the image or already has the fill colour. It reads scan lines as QRgb, so the image must
// use a 32-bit format.
qsizetype FloorFloodFill(QImage& image, QPoint p, QRgb color) {
    if (!image.rect().contains(p))
        return 0;
    const QRgb surface = image.pixel(p);
    if (surface == color)
        return 0;
    const int w = image.width();
    const int h = image.height();
    qsizetype filled = 0;
    std::vector<QPoint> stack{p};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(s.y()));
        // A seed already filled by an earlier span is skipped.
        if (line[s.x()] != surface)
            continue;
        int left = s.x();
        int right = s.x();
        while (left > 0 && line[left - 1] == surface)
            --left;
        while (right + 1 < w && line[right + 1] == surface)
            ++right;
        std::fill(line + left, line + right + 1, color);
        filled += right - left + 1;
        for (const int y : {s.y() - 1, s.y() + 1}) {
            if (y < 0 || y >= h)
                continue;
            const auto* next = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = left; x <= right; ++x) {
                // Pushes one seed for each run of matching pixels on the row above and the row
                // below the filled span.
                if (next[x] == surface && (x == left || next[x - 1] != surface))
                    stack.emplace_back(x, y);
            }
        }
    }
    return filled;
}
