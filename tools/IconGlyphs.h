#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// Draws one line-style glyph on a 24-unit grid mapped onto a box of a transparent layer.
// Lines are 2 units wide with round ends; Clear punches a gap so a front shape stands apart
// from what lies behind it, whatever the background the layer is later laid on.
class GlyphPainter {
public:
    GlyphPainter(QImage& layer, const QRectF& box, QColor fg, QColor accent);

    void Stroke(const QPainterPath& path, bool accent = false, qreal width = 2);
    void Fill(const QPainterPath& path, bool accent = false);
    void Clear(const QPainterPath& path, qreal margin = 1.5);

private:
    QPainter painter_;
    QColor fg_;
    QColor accent_;
};

using Glyph = std::function<void(GlyphPainter&)>;

// The glyph of a picture by its file name stem ("save"); an empty function for an unknown one.
Glyph GlyphByName(const QString& name);
