/*
 * Arithmetic of the map control without widgets. It builds map ids and tile keys as strings,
 * scales points between zoom-100 and zoom pixels with half-to-even rounding, bounds the view
 * origin, steps the zoom through a bit set of allowed levels, and stores the mark layer. Only
 * MapMarks holds state.
 */
#include "MapASCalc.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace mapas {

qint32 RoundHalfEven(double value) {
    // E.g. 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(value)); // the default rounding mode: halves to even
}

QString MakeMapId(const QString& mapCode, int zoom) {
    return mapCode + QString::number(zoom);
}

QString MakeTileKey(int row, int column) {
    return u"%1%2"_s.arg(row, 3, 10, QLatin1Char('0')).arg(column, 3, 10, QLatin1Char('0'));
}

QPoint ToZoom100(QPoint atZoom, int zoom) {
    return {RoundHalfEven(atZoom.x() * 100.0 / zoom), RoundHalfEven(atZoom.y() * 100.0 / zoom)};
}

QPoint FromZoom100(QPoint at100, int zoom) {
    return {RoundHalfEven(at100.x() * zoom / 100.0), RoundHalfEven(at100.y() * zoom / 100.0)};
}

QPoint MapPointOfClick(QPoint viewportPoint, QPoint viewOrigin, int zoom) {
    return ToZoom100(viewportPoint + viewOrigin, zoom);
}

QPoint ZoomClickPoint(QPoint viewportPoint, QPoint viewOrigin, int zoom) {
    // This can differ by one from MapPointOfClick: origin (1, 1) and click (1, 1) at zoom 60 give
    // 2 + 2 = 4 here, but 3 there.
    return ToZoom100(viewOrigin, zoom) + ToZoom100(viewportPoint, zoom);
}

QPoint MaxViewOrigin(QSize mapSize, QSize viewSize) {
    // A view larger than a tile counts as one tile: a map 2500 wide and a view 1200 wide give
    // 1500.
    const int w = std::clamp(viewSize.width(), 0, kTileWidth);
    const int h = std::clamp(viewSize.height(), 0, kTileHeight);
    return {std::max(0, mapSize.width() - w), std::max(0, mapSize.height() - h)};
}

QPoint CenteredOrigin(QPoint p, QSize mapSize, QSize viewSize) {
    // Either coordinate beyond the map sends both coordinates to the corner.
    if (p.x() > mapSize.width() || p.y() > mapSize.height())
        p = {mapSize.width(), mapSize.height()};
    const QPoint max = MaxViewOrigin(mapSize, viewSize);
    // Halves towards zero, as the scroll positions were whole numbers.
    return {std::clamp(p.x() - viewSize.width() / 2, 0, max.x()),
            std::clamp(p.y() - viewSize.height() / 2, 0, max.y())};
}

int ZoomIn(int zoom, ZoomSet allowed) {
    // 100 is always accepted. E.g. with 60 and 20 allowed, ZoomIn from 60 gives 100 and ZoomOut
    // from 100 gives 60. ZoomOut from 20 gives 0, since 10 is not allowed.
    for (int z = zoom + 10; z <= 100; z += 10) {
        if (z == 100 || (allowed & ZoomBit(z)))
            return z;
    }
    return 0;
}

int ZoomOut(int zoom, ZoomSet allowed) {
    for (int z = zoom - 10; z >= 10; z -= 10) {
        if (allowed & ZoomBit(z))
            return z;
    }
    return 0;
}

} // namespace mapas

void MapMarks::Clear() {
    // The draw range returns to (1, 1), which means all marks; Visible is left as it was.
    Marks.fill(TMapMarkRec{});
    Count = 0;
    First = Last = 1;
}

bool MapMarks::Add(const TMapMarkRec& mark) {
    if (Count >= mapas::kMaxMarks)
        return false;
    Marks[size_t(Count++)] = mark;
    return true;
}

std::pair<int, int> MapMarks::DrawRange() const {
    if (First == 1 && Last == 1)
        return {0, Count};
    // First and Last are 1-based and inclusive. E.g. First 3 and Last 5 with 4 marks held give [2,
    // 4).
    return {std::clamp(First - 1, 0, Count), std::clamp(Last, 0, Count)};
}
