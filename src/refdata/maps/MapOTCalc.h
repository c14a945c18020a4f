#pragma once

#include <QList>
#include <QPolygon>
#include <array>

class Table;

// The block outlines of one municipality and the hit test of a map click, without widgets.

// One outline as loaded: its own number and its vertices in map pixels at zoom 100.
struct OTOutline {
    qint32 OTCode = 0;
    QPolygon Points;
};

inline constexpr int kMaxOTOutlines = 10000;
inline constexpr int kMaxOTVertices = 20;

// The vertices of an outline row (X1, Y1 … X20, Y20 in half pixels) up to the first X that is
// 0 or below, doubled to map pixels. The tiles are drawn with the same rule.
QPolygon OTOutlinePoints(const Table& outlines);

// The outlines of a municipality in outline order, at most 10,000; none when the table has no
// row of it. The table is the open block-outline table; its position is left anywhere.
QList<OTOutline> LoadOTPolygons(Table& outlines, qint32 dimosCode);

// The block codes and label point of an outline that a map click hit.
struct MapOTHit {
    std::array<qint32, 5> Codes{}; // KataxOTCode1 … 5; zeros: no hit
    qint32 LabelX = 0;
    qint32 LabelY = 0;
};

// The first outline, in outline order, whose odd-even filling holds map point (x, y); then its
// block-position row, looked up by the outline's own number. Codes stay zero when nothing is
// hit or the row is missing; the label point changes only when the row is found. The
// block-position table is open on its primary key and is left on it.
void FindOTAtPoint(const QList<OTOutline>& outlines, Table& positions, qint32 dimosCode, qint32 x,
                   qint32 y, MapOTHit* hit);

// The first outline that holds the point, or -1.
int OutlineAtPoint(const QList<OTOutline>& outlines, QPoint p);

// What the last map click left for the block look-up (MapOTCodes, MapOTX, MapOTY), and whether
// the block dialog that the click opened was accepted.
struct MapOTState {
    MapOTHit Hit;
    bool OTDialogAccepted = false;

    bool IsEmpty() const {
        return Hit.Codes == decltype(Hit.Codes){} && Hit.LabelX == 0 && Hit.LabelY == 0 &&
               !OTDialogAccepted;
    }
};

// The blocks of the run's last map click. The layer's owner object
// (refdata/state/RefDataState) keeps them.
MapOTState& MapOT();
