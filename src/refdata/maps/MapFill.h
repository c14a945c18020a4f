#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Floods the area around p that has the colour found at p (four-neighbour connected) with the
// colour, as a mark does on the map picture. The image is 32-bit RGB; a point outside it, or
// an area already of that colour, changes nothing. Returns the pixels filled.
qsizetype FloodFill(QImage& image, QPoint p, QColor color);
