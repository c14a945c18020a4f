/*
 * Builds the sample map tiles. ReadDrawing gathers one municipality's block outlines, block
 * positions and street labels from the office's tables, and its street lines from a CSV file.
 * DrawMapTile paints one tile of that drawing at a zoom. WriteSampleMaps walks the information
 * table, drawing and PNG-encoding every tile of each map into the tile table inside one
 * transaction. Geometry is in zoom-100 pixels and is scaled by the painter, while texts are drawn
 * unscaled at a size derived from the zoom.
 */
#include "MapDraw.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QtMath>
#include <algorithm>

#include "platform/base/Fonts.h"
#include "platform/table/Table.h"
#include "refdata/maps/MapASCalc.h"
#include "refdata/store/Csv.h"
#include "refdata/store/RefTables.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kCasing = 0xFFB4B4AA;
constexpr QRgb kStreet = 0xFFFFFFFF;
constexpr QRgb kOutline = 0xFF6E5C45;
constexpr QRgb kText = 0xFF2E2A26;
// No text on the map smaller than this, in pixels, whatever the zoom.
constexpr int kMinTextPixels = 12;

QFont MapFont(int pixels, bool bold) {
    QFont font(SubstituteFontFamily(u"Arial"_s));
    // E.g. block numbers at 26 × 0.2 at zoom 20 give 5 pixels, raised to 12.
    font.setPixelSize(std::max(pixels, kMinTextPixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// A text centred on a line through p (device pixels), turned to the direction.
void DrawAlong(QPainter& p, QPointF at, QPointF direction, const QString& text, bool centred) {
    const QFontMetrics fm(p.font());
    p.save();
    p.translate(at);
    p.rotate(qRadiansToDegrees(std::atan2(direction.y(), direction.x())));
    const qreal x = centred ? -fm.horizontalAdvance(text) / 2.0 : 0.0;
    // Centred texts start half their advance to the left; a baseline at (ascent − descent) / 2
    // puts the middle of the glyph box on the line.
    p.drawText(QPointF(x, (fm.ascent() - fm.descent()) / 2.0), text);
    p.restore();
}

bool Fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

QString MapsPath(const QString& folder, const QString& file) {
    return folder + u"/DBConst/Maps/"_s + file;
}

bool ReadStreetLines(const QString& path, qint32 dimosCode, QList<MapStreetLine>* out,
                     QString* error) {
    CsvFile csv;
    if (!ReadCsv(path, &csv, error))
        return false;
    // Every listed column must be present. at follows the order of need, so v(0) is DimosCode,
    // v(1) is Width and v(2)..v(5) are the end points; a cell that is not a number reads as 0.
    const QStringList need{u"DimosCode"_s, u"Width"_s, u"X1"_s, u"Y1"_s, u"X2"_s, u"Y2"_s};
    QList<qsizetype> at;
    for (const QString& name : need) {
        at << csv.header.indexOf(name);
        if (at.back() < 0)
            return Fail(error, u"%1: no column %2"_s.arg(path, name));
    }
    for (const QStringList& row : csv.rows) {
        const auto v = [&](int i) { return row[at[i]].toInt(); };
        if (v(0) == dimosCode)
            out->append({QLine(v(2), v(3), v(4), v(5)), v(1)});
    }
    return true;
}

bool ReadDrawing(const QString& sourceDir, const QString& targetDir, qint32 dimosCode,
                 MapDrawing* drawing, QString* error) {
    Table outlines;
    Table positions;
    Table labels;
    if (!outlines.Open(MapsPath(targetDir, u"Ot_Polygons.db"_s), reftables::OTPoly()) ||
        !positions.Open(MapsPath(targetDir, u"OT_Katax.DB"_s), reftables::OTKatax()) ||
        !labels.Open(MapsPath(targetDir, u"Odoi.db"_s), reftables::AllDrom()))
        return Fail(error, u"the map tables of the office cannot be opened"_s);
    for (const OTOutline& o : LoadOTPolygons(outlines, dimosCode)) {
        // A block with no row in the positions table keeps label point (0, 0) and code 0, and is
        // drawn without a number.
        MapBlock block{o, {}, 0};
        if (positions.FindKey({dimosCode, o.OTCode})) {
            block.LabelPoint = {positions.FieldByName(u"X"_s).AsInteger(),
                                positions.FieldByName(u"Y"_s).AsInteger()};
            block.BlockCode = positions.FieldByName(u"KataxOTCode1"_s).AsInteger();
        }
        drawing->Blocks << block;
    }
    for (labels.First(); !labels.Eof(); labels.Next()) {
        if (labels.FieldByName(u"DimosCode"_s).AsInteger() != dimosCode ||
            labels.FieldByName(u"Visible"_s).AsInteger() == 0)
            continue;
        // A label row holds up to ten placements, in fields with suffixes 1 to 10; a font size of
        // 0 or less skips that placement.
        for (int n = 1; n <= 10; ++n) {
            const auto v = [&](const char* name) {
                return labels.FieldByName(QLatin1String(name) + QString::number(n)).AsInteger();
            };
            if (v("FontSize") > 0)
                drawing->Labels.append({labels.FieldByName(u"OdosName"_s).AsString(),
                                        {v("StartX"), v("StartY")},
                                        {v("AngleX"), v("AngleY")},
                                        v("FontSize")});
        }
    }
    // The street lines come from the sources, everything else from the target office.
    return ReadStreetLines(MapsPath(sourceDir, u"StreetLines.draw"_s), dimosCode, &drawing->Streets,
                           error);
}

} // namespace

QImage DrawMapTile(const MapDrawing& drawing, int zoom, int row, int column) {
    QImage tile(mapas::kTileWidth, mapas::kTileHeight, QImage::Format_RGB32);
    tile.fill(QColor::fromRgb(mapcolors::kLand));
    const qreal s = zoom / 100.0;
    const QPointF origin((column - 1) * mapas::kTileWidth, (row - 1) * mapas::kTileHeight);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Translate and then scale, so a zoom-100 point p lands at p·s − origin, the same mapping that
    // device uses for the texts.
    p.translate(-origin);
    p.scale(s, s);
    // Casings first, then the roadways, so that crossings join.
    for (const QRgb colour : {kCasing, kStreet}) {
        for (const MapStreetLine& street : drawing.Streets) {
            // The casing is always at least one tile pixel wider than the street on each side: at
            // zoom 20 it adds 2 × max(3, 5) = 10 map units, which is 2 pixels.
            const qreal casing = colour == kCasing ? 2.0 * std::max(3.0, 1.0 / s) : 0.0;
            p.setPen(
                QPen(QColor::fromRgb(colour), street.Width + casing, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(street.Line);
        }
    }
    // The outline is at least 1.5 tile pixels wide, and 3 at zoom 100.
    p.setPen(QPen(QColor::fromRgb(kOutline), std::max(3.0, 1.5 / s)));
    p.setBrush(QColor::fromRgb(mapcolors::kBlock));
    // The blocks are painted after the streets, so they cover any street ends under them.
    for (const MapBlock& block : drawing.Blocks)
        p.drawPolygon(block.Outline.Points, Qt::OddEvenFill);
    // Texts at their own pixel size, beside the scaled points.
    p.resetTransform();
    const auto device = [&](QPointF at100) { return at100 * s - origin; };
    p.setPen(QColor::fromRgb(kText));
    p.setFont(MapFont(qRound(26 * s), true));
    // The block number sits half a line height plus 6 pixels below the label point.
    const int below = QFontMetrics(p.font()).height() / 2 + 6;
    for (const MapBlock& block : drawing.Blocks) {
        // Beside the label point, not on it: a mark floods the block from that point.
        if (block.BlockCode > 0)
            DrawAlong(p, device(block.LabelPoint) + QPointF(0, below), {1, 0},
                      u"Ο.Τ. %1"_s.arg(block.BlockCode), true);
    }
    for (const MapStreetLabel& label : drawing.Labels) {
        p.setFont(MapFont(qRound(label.FontSize * s), false));
        DrawAlong(p, device(label.Start), label.Direction, label.Text, false);
    }
    return tile;
}

QByteArray EncodeTile(const QImage& tile) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(tile);
    return bytes;
}

bool WriteSampleMaps(const QString& sourceDir, const QString& targetDir, QString* error) {
    Table info;
    Table tiles;
    if (!info.Open(MapsPath(targetDir, u"MapsInfo.db"_s), reftables::MapsInfo()) ||
        !tiles.Open(MapsPath(targetDir, u"Mapsdb.db"_s), reftables::MapTiles()))
        return Fail(error, u"the map tables of the office cannot be opened"_s);
    // All inserts go through one transaction, which is committed only after every map has been
    // written.
    TableTransaction transaction(tiles);
    for (info.First(); !info.Eof(); info.Next()) {
        const QString mapId = info.FieldByName(u"MapId"_s).AsString();
        // E.g. "0094100" gives zoom 100 and municipality 94. A short id reads as zoom 0 and fails
        // the check.
        const int zoom = mapId.mid(4).toInt();
        if (mapId.size() < 6 || zoom < 10 || zoom > 100)
            return Fail(error, u"map id %1: not four digits and a zoom"_s.arg(mapId));
        MapDrawing drawing;
        // The drawing is read again for each map id, so a municipality with several zooms is read
        // once for each zoom.
        if (!ReadDrawing(sourceDir, targetDir, mapId.left(4).toInt(), &drawing, error))
            return false;
        const int width = info.FieldByName(u"TotalWidth"_s).AsInteger();
        const int height = info.FieldByName(u"TotalHeight"_s).AsInteger();
        // Rounded up, as in PrefetchAround, so a partial tile at the right or bottom edge is still
        // drawn.
        const int rows = (height + mapas::kTileHeight - 1) / mapas::kTileHeight;
        const int columns = (width + mapas::kTileWidth - 1) / mapas::kTileWidth;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c) {
                tiles.Insert();
                tiles.FieldByName(u"MapId"_s).SetString(mapId);
                tiles.FieldByName(u"TileKey"_s).SetString(mapas::MakeTileKey(r, c));
                tiles.FieldByName(u"Image"_s)
                    .SetBytes(EncodeTile(DrawMapTile(drawing, zoom, r, c)));
                if (!tiles.Post())
                    return Fail(error, u"map %1: %2"_s.arg(mapId, tiles.LastError()));
            }
        }
    }
    if (!transaction.Commit())
        return Fail(error, tiles.LastError());
    return true;
}
