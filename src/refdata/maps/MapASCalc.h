#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

// The arithmetic of the map control, without widgets: map ids, tile keys, the map point of a
// click, the view origin of a centred point and the zoom steps.

namespace mapas {

inline constexpr int kTileWidth = 1000;
inline constexpr int kTileHeight = 750;
inline constexpr int kMaxMarks = 100;

// Rounds to the nearest integer, halves to the even one, as the control does everywhere.
qint32 RoundHalfEven(double value);

// The municipality's four digits followed by the zoom percent ("0094" at 60: "009460").
QString MakeMapId(const QString& mapCode, int zoom);
// Row then column, each three digits: row 2, column 15 gives "002015".
QString MakeTileKey(int row, int column);

// A point of the map at zoom z (pixels) scaled to zoom 100, and back.
QPoint ToZoom100(QPoint atZoom, int zoom);
QPoint FromZoom100(QPoint at100, int zoom);
// The zoom-100 map point of viewport point (x, y) with the view origin at viewOrigin.
QPoint MapPointOfClick(QPoint viewportPoint, QPoint viewOrigin, int zoom);
// The zoom-100 point that a zoom click keeps: origin and offset scaled apart, then added.
QPoint ZoomClickPoint(QPoint viewportPoint, QPoint viewOrigin, int zoom);

// The largest view origin that keeps a view of viewSize (at most one tile) inside the map.
QPoint MaxViewOrigin(QSize mapSize, QSize viewSize);
// The view origin that centres point p (at the current zoom) in a view of viewSize; a point
// beyond the map stands for its bottom-right corner.
QPoint CenteredOrigin(QPoint p, QSize mapSize, QSize viewSize);

// The allowed zoom levels besides 100, as a bit per level (bit n for n × 10 %).
using ZoomSet = std::uint16_t;
constexpr ZoomSet ZoomBit(int percent) {
    return ZoomSet(1u << (percent / 10));
}
// The next allowed level above (up to 100) or below (down to 10); 0 when there is none.
int ZoomIn(int zoom, ZoomSet allowed);
int ZoomOut(int zoom, ZoomSet allowed);

} // namespace mapas

// One mark of the map control's mark layer. Colour 255 is red; fill style 0 floods the area of
// the colour found under the point. X and Y are pixels of the zoom-100 map.
struct TMapMarkRec {
    qint32 Color = 0;
    quint8 FillStyle = 0;
    qint32 Reserved = 0; // nothing sets or reads it
    qint32 X = 0;
    qint32 Y = 0;
};

// The mark layer: up to 100 marks, a draw range ((1, 1): all) and a visibility flag.
struct MapMarks {
    std::array<TMapMarkRec, mapas::kMaxMarks> Marks{};
    int Count = 0;
    int First = 1;
    int Last = 1;
    bool Visible = false;

    void Clear();
    // False, and nothing added, when the layer is full.
    bool Add(const TMapMarkRec& mark);
    // The marks to draw, 0-based [begin, end).
    std::pair<int, int> DrawRange() const;
};
