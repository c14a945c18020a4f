/*
 * Paints the parties' pictures and icons in code with QPainter on transparent pixmaps.
 * PartyPicture's shapes are placed in fractions of the size, so one drawing serves every size,
 * while the two small icons use fixed 20 px coordinates. PartyButtonIcons builds its four icons
 * once and keeps them in an object owned by the application.
 */
#include "CustPictures.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>

namespace {

// Transparent so only the painted shapes show over the window.
QPixmap Blank(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// All coordinates and the outline width scale with s; at s = 56 the pen is about 1.17 px and the
// head is an ellipse centred at (28, 17.4) with radii 9.5 by 10.6.
void DrawPerson(QPainter& g, double s) {
    QLinearGradient body(0, 0.55 * s, 0, s);
    body.setColorAt(0, QColor(0x3f, 0x7f, 0xc4));
    body.setColorAt(1, QColor(0x23, 0x52, 0x8f));
    g.setPen(QPen(QColor(0x1d, 0x3f, 0x6e), s / 48));
    g.setBrush(body);
    QPainterPath shoulders;
    shoulders.moveTo(0.12 * s, 0.95 * s);
    shoulders.cubicTo(0.12 * s, 0.62 * s, 0.3 * s, 0.55 * s, 0.5 * s, 0.55 * s);
    shoulders.cubicTo(0.7 * s, 0.55 * s, 0.88 * s, 0.62 * s, 0.88 * s, 0.95 * s);
    shoulders.closeSubpath();
    g.drawPath(shoulders);
    QRadialGradient head(0.45 * s, 0.27 * s, 0.22 * s);
    head.setColorAt(0, QColor(0xf6, 0xd7, 0xb8));
    head.setColorAt(1, QColor(0xd9, 0xa5, 0x7b));
    g.setPen(QPen(QColor(0x9a, 0x6a, 0x45), s / 48));
    g.setBrush(head);
    g.drawEllipse(QPointF(0.5 * s, 0.31 * s), 0.17 * s, 0.19 * s);
}

void DrawBuilding(QPainter& g, double s) {
    QLinearGradient wall(0, 0, s, 0);
    wall.setColorAt(0, QColor(0x9a, 0xa7, 0xb4));
    wall.setColorAt(1, QColor(0x6d, 0x7b, 0x89));
    g.setPen(QPen(QColor(0x3d, 0x47, 0x52), s / 48));
    g.setBrush(wall);
    g.drawRect(QRectF(0.22 * s, 0.12 * s, 0.56 * s, 0.83 * s));
    g.setBrush(QColor(0x55, 0x61, 0x6d));
    g.drawRect(QRectF(0.17 * s, 0.07 * s, 0.66 * s, 0.06 * s));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xdd, 0xee, 0xfb));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col)
            g.drawRect(QRectF((0.29 + 0.15 * col) * s, (0.19 + 0.13 * row) * s, 0.1 * s, 0.08 * s));
    }
    g.setBrush(QColor(0x4a, 0x33, 0x22));
    g.drawRect(QRectF(0.43 * s, 0.83 * s, 0.14 * s, 0.12 * s));
}

} // namespace

QPixmap PartyPicture(bool legal, int size) {
    QPixmap p = Blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (legal)
        DrawBuilding(g, size);
    else
        DrawPerson(g, size);
    return p;
}

// A ring centred at (8, 8) with radius 5.5, and a round-capped handle from (12.2, 12.2) to the
// corner at (17.5, 17.5).
QIcon FindPicture() {
    QPixmap p = Blank(20);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x2a, 0x4d, 0x7a), 2.2));
    g.setBrush(QColor(0xe6, 0xf1, 0xfc));
    g.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    g.setPen(QPen(QColor(0x5a, 0x3c, 0x1e), 3.2, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(12.2, 12.2), QPointF(17.5, 17.5));
    return QIcon(p);
}

// A 14 by 16 card at (3, 2) with three ruled lines at y 6, 10 and 14.
QIcon ListIcon() {
    QPixmap p = Blank(20);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x6b, 0x5a, 0x2e), 1.2));
    g.setBrush(QColor(0xfb, 0xf3, 0xd5));
    g.drawRoundedRect(QRectF(3, 2, 14, 16), 1.5, 1.5);
    g.setPen(QPen(QColor(0x3b, 0x5b, 0x8c), 1.6));
    for (int y : {6, 10, 14})
        g.drawLine(QPointF(6, y), QPointF(14, y));
    return QIcon(p);
}

namespace {

// A QObject so it can be given the application as parent and be deleted with it.
struct IconCache : QObject {
    std::array<QIcon, 4> icons;
};

} // namespace

// The QPointer turns null when the application deletes the cache, so a later call builds a new one
// instead of using freed icons. A style must exist, so this needs a running QApplication.
const std::array<QIcon, 4>& PartyButtonIcons() {
    static QPointer<IconCache> cache;
    if (!cache) {
        cache = new IconCache;
        cache->setParent(QCoreApplication::instance());
        QStyle* style = QApplication::style();
        cache->icons = {FindPicture(), QIcon(PartyPicture(false, 24)),
                        style->standardIcon(QStyle::SP_FileDialogDetailedView),
                        style->standardIcon(QStyle::SP_DialogResetButton)};
    }
    return cache->icons;
}
