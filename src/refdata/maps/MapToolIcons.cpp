/*
 * Draws the map toolbar's five pictures with QPainter onto transparent 40-pixel pixmaps and wraps
 * them as icons. The zoom picture, scaled to 32 pixels, also becomes the zoom cursor.
 */
#include "MapToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 40; // drawn at twice the toolbar's 20 pixels, for sharp scaling

void Magnifier(QPainter& p, QPointF centre, qreal radius, const QColor& ink) {
    p.setPen(QPen(ink, radius * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(centre, radius, radius);
    // The handle starts 0.72 radius along the diagonal, just past the rim (a point at 45° lies
    // about 0.707 radius out), so it leaves the lens at its edge.
    const QPointF handle = centre + QPointF(radius, radius) * 0.72;
    p.drawLine(handle, handle + QPointF(radius, radius) * 0.9);
}

QPixmap Draw(MapToolPicture picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 52, 70);
    switch (picture) {
    case MapToolPicture::Pick: {
        // An arrow pointer.
        QPainterPath arrow;
        // The tip is at (10, 4) and the tail is near (22–27, 34–36) in the 40-pixel drawing.
        arrow.moveTo(10, 4);
        arrow.lineTo(10, 32);
        arrow.lineTo(17, 25);
        arrow.lineTo(22, 36);
        arrow.lineTo(27, 34);
        arrow.lineTo(22, 23);
        arrow.lineTo(31, 23);
        arrow.closeSubpath();
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        break;
    }
    case MapToolPicture::Area:
        p.setPen(QPen(ink, 3, Qt::DashLine));
        p.setBrush(QColor(200, 225, 245));
        p.drawRect(QRectF(5, 8, 30, 24));
        break;
    case MapToolPicture::Zoom:
        Magnifier(p, {16, 16}, 10, ink);
        p.setPen(QPen(ink, 3));
        // A plus sign centred on the lens at (16, 16), with arms 5 pixels each way.
        p.drawLine(QPointF(11, 16), QPointF(21, 16));
        p.drawLine(QPointF(16, 11), QPointF(16, 21));
        break;
    case MapToolPicture::Preview:
        p.setPen(QPen(ink, 2.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 22, 30));
        // Three text lines on the page, at y 10, 16 and 22.
        for (int y = 10; y <= 22; y += 6)
            p.drawLine(10, y, 24, y);
        Magnifier(p, {26, 26}, 7, ink);
        break;
    case MapToolPicture::Print:
        // Paper behind, then the printer body over it, then the paper coming out in front; the
        // drawing order makes each part cover the one before.
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 4, 18, 12));
        p.setBrush(QColor(150, 165, 185));
        p.drawRoundedRect(QRectF(4, 15, 32, 14), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 24, 18, 12));
        break;
    }
    return pixmap;
}

} // namespace

QIcon MapToolIcon(MapToolPicture picture) {
    return QIcon(Draw(picture));
}

QCursor ZoomCursor() {
    const QPixmap pixmap =
        Draw(MapToolPicture::Zoom).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The lens centre (16, 16) scaled by 32/40 gives 12.8, so the hot spot is 13.
    return QCursor(pixmap, 13, 13); // the lens's centre
}
