#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "Floor.h"

// The floor of the map benchmarks: the map's tiles read with SQLite's C API and decoded into a
// plain hash, and a widget of the viewport's size that blits the decoded tiles under its view
// origin (white where a tile is missing, the window's colour beyond one tile's size), as the
// program's viewport shows the map without marks.
class FloorMap : public QWidget {
public:
    FloorMap(const QString& infoPath, const QString& tilesPath, QSize viewSize);

    // The map of that code at a zoom: its size read, its tiles decoded as they are needed.
    bool SetMap(const QString& mapCode, int zoom);
    void SetOrigin(QPoint origin) { origin_ = origin; }
    QPoint Origin() const { return origin_; }
    int Zoom() const { return zoom_; }
    QSize MapSize() const { return mapSize_; }
    // Decodes every tile of the current map that the view may reach by a scroll.
    void DecodeAll();
    // Forgets the decoded tiles of a zoom.
    void Forget(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& TileAt(int row, int column);

    Sqlite info_;
    Sqlite tiles_;
    Statement size_;
    Statement tile_;
    QString mapCode_;
    QString mapId_;
    int zoom_ = 100;
    QSize mapSize_;
    QPoint origin_;
    QHash<QString, QImage> decoded_; // by map id and tile key
    QHash<QString, QSize> sizes_;    // by map id
};

// Fills the area of the colour under p with color, as a mark floods its block; the pixels
// filled.
qsizetype FloorFloodFill(QImage& image, QPoint p, QRgb color);
