#include "MapOTCalc.h"

#include <QRegion>

#include "platform/table/Table.h"

using namespace Qt::Literals::StringLiterals;

QPolygon OTOutlinePoints(const Table& outlines) {
    QPolygon points;
    for (int i = 1; i <= kMaxOTVertices; ++i) {
        const qint32 x = outlines.FieldByName(u"X%1"_s.arg(i)).AsInteger();
        if (x <= 0)
            break;
        points << QPoint(2 * x, 2 * outlines.FieldByName(u"Y%1"_s.arg(i)).AsInteger());
    }
    return points;
}

QList<OTOutline> LoadOTPolygons(Table& outlines, qint32 dimosCode) {
    QList<OTOutline> loaded;
    outlines.SetIndex({});
    // From the municipality's first outline, whatever its number.
    if (!outlines.FindNearest({dimosCode, 0}))
        return loaded;
    while (!outlines.Eof() && loaded.size() < kMaxOTOutlines &&
           outlines.FieldByName(u"DimosCode"_s).AsInteger() == dimosCode) {
        loaded.append({outlines.FieldByName(u"OTCode"_s).AsInteger(), OTOutlinePoints(outlines)});
        outlines.Next();
    }
    return loaded;
}

int OutlineAtPoint(const QList<OTOutline>& outlines, QPoint p) {
    for (int s = 0; s < outlines.size(); ++s) {
        const QPolygon& points = outlines[s].Points;
        if (points.isEmpty())
            break; // an outline without vertices ends the search, as an empty slot did
        // A region of the polygon, as the platform's regions had: odd-even filling, the
        // pixels of the right and bottom edges outside.
        if (QRegion(points, Qt::OddEvenFill).contains(p))
            return s;
    }
    return -1;
}

void FindOTAtPoint(const QList<OTOutline>& outlines, Table& positions, qint32 dimosCode, qint32 x,
                   qint32 y, MapOTHit* hit) {
    hit->Codes.fill(0);
    const int s = OutlineAtPoint(outlines, {x, y});
    if (s < 0)
        return;
    positions.SetIndex({});
    if (!positions.FindKey({dimosCode, outlines[s].OTCode}))
        return;
    hit->LabelX = positions.FieldByName(u"X"_s).AsInteger();
    hit->LabelY = positions.FieldByName(u"Y"_s).AsInteger();
    for (int n = 0; n < 5; ++n)
        hit->Codes[size_t(n)] = positions.FieldByName(u"KataxOTCode%1"_s.arg(n + 1)).AsInteger();
}
