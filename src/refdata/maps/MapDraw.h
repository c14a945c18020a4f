#pragma once

#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>

#include "refdata/maps/MapOTCalc.h"

// Draws the sample maps into tiles: the street lines, the block outlines of the block-outline
// table (the same vertices the hit test reads, so picture and hit test agree) with their block
// codes, and the street labels. Everything is given in pixels of the zoom-100 map and scaled.

struct MapStreetLine {
    QLine Line;
    int Width = 0;
};

struct MapStreetLabel {
    QString Text;
    QPoint Start;
    QPoint Direction; // AngleX, AngleY
    int FontSize = 0; // pixels at zoom 100
};

struct MapBlock {
    OTOutline Outline;
    QPoint LabelPoint;
    qint32 BlockCode = 0; // 0: an outline with no block, drawn without a number
};

struct MapDrawing {
    QList<MapStreetLine> Streets;
    QList<MapBlock> Blocks;
    QList<MapStreetLabel> Labels;
};

// The colours of the picture; a mark floods the block colour.
namespace mapcolors {
inline constexpr unsigned kLand = 0xFFE4E8DC;
inline constexpr unsigned kBlock = 0xFFF4E7CD;
} // namespace mapcolors

// The tile of row and column (from 1) of the map at that zoom: 1000 × 750, 32-bit RGB.
QImage DrawMapTile(const MapDrawing& drawing, int zoom, int row, int column);

// The PNG bytes of a tile; the same picture always gives the same bytes.
QByteArray EncodeTile(const QImage& tile);

// Fills the tile table of an office made by WriteReferenceData from the same sources: for each
// map id of the information table ("0094100"), reads the municipality's outlines, block
// positions and street labels from the office's tables and the street lines from
// "DBConst/Maps/StreetLines.draw" in the sources, and writes every tile of the map. Needs a
// QGuiApplication for the fonts. False, with a message, on the first problem.
bool WriteSampleMaps(const QString& sourceDir, const QString& targetDir, QString* error = nullptr);
