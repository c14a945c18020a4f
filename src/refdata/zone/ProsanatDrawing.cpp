#include "ProsanatDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/base/Fonts.h"

using namespace Qt::StringLiterals;

namespace {

const QColor kBlock(222, 214, 186);
const QColor kChosen(250, 236, 160);
const QColor kMarker(190, 0, 0);

// Where a marker stands along the chosen block's street side, from its left (0) to right (1),
// and how wide it is.
struct MarkerPlace {
    double at;
    double width;
};

MarkerPlace PlaceOf(int marker, double axis1, double axis2) {
    switch (marker) {
    case 1:
        return {0.22, 0.2};
    case 2:
        return {axis1, 0.16};
    case 3:
        return {0.78, 0.2};
    case 4:
        return {axis1 / 2, 0.16};
    case 5:
        return {axis1, 0.14};
    case 6:
        return {(axis1 + axis2) / 2, 0.14};
    case 7:
        return {axis2, 0.14};
    case 8:
        return {(axis2 + 1) / 2, 0.16};
    case 9:
        return {(axis1 + axis2) / 2, axis2 - axis1 + 0.16};
    default:
        return {0, 0};
    }
}

} // namespace

ProsanatDrawing::ProsanatDrawing(int axes, QWidget* parent) : QWidget(parent), axes_(axes) {
    setMinimumSize(420, 220);
}

void ProsanatDrawing::SetStreet(const QString& name) {
    street_ = name;
    update();
}

void ProsanatDrawing::ShowMarker(int marker) {
    marker_ = marker;
    update();
}

void ProsanatDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double w = width();
    const double h = height();
    const double streetTop = h * 0.36;
    const double streetBottom = h * 0.50;
    const double gap = w * 0.08; // the width of a street that ends at the main street
    const double margin = w * 0.04;

    // The axes, as fractions of the chosen block's width.
    const double axis1 = axes_ == 1 ? 0.5 : 0.36;
    const double axis2 = axes_ == 1 ? 0.5 : 0.64;
    const double left = margin;
    const double right = w - margin;
    const auto along = [&](double f) { return left + f * (right - left); };

    // The neighbouring blocks above, cut by the streets that end at the main street.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBlock);
    QList<double> cuts{along(axis1)};
    if (axes_ == 2)
        cuts.append(along(axis2));
    double from = left;
    for (const double c : cuts) {
        p.drawRect(QRectF(from, margin, c - gap / 2 - from, streetTop - 2 * margin));
        from = c + gap / 2;
    }
    p.drawRect(QRectF(from, margin, right - from, streetTop - 2 * margin));

    // The chosen block below the street.
    const QRectF chosen(left, streetBottom + margin, right - left, h - streetBottom - 2 * margin);
    p.setBrush(kChosen);
    p.drawRect(chosen);
    // The street's name along it.
    p.setFont(ScreenFont(u"MS Sans Serif"_s, kMinScreenPointSize, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(left, streetTop, along(axis1) - gap / 2 - left, streetBottom - streetTop),
               Qt::AlignCenter, street_);

    // The axes, dashed from the ending streets over the chosen block.
    p.setPen(QPen(QColor(0, 0, 160), 1.5, Qt::DashLine));
    for (const double c : cuts)
        p.drawLine(QPointF(c, margin), QPointF(c, h - margin));

    // The block's caption on a patch of its own colour, so the axes pass behind it.
    p.setFont(ScreenFont(u"MS Sans Serif"_s, kMinScreenPointSize));
    const QString caption = u"Επιλεγμένο Οικοδομικό Τετράγωνο"_s;
    QRectF box = p.fontMetrics().boundingRect(caption).toRectF().adjusted(-4, -2, 4, 2);
    box.moveCenter(QPointF(chosen.center().x(), chosen.bottom() - chosen.height() * 0.25));
    p.fillRect(box, kChosen);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, caption);

    if (marker_ == 0)
        return;
    const MarkerPlace m = PlaceOf(marker_, axis1, axis2);
    const double mw = m.width * (right - left);
    const QRectF mark(along(m.at) - mw / 2, chosen.top() + 4, mw, chosen.height() * 0.32);
    p.setPen(QPen(kMarker, 1));
    p.setBrush(kMarker);
    p.drawRect(mark);
    p.setPen(Qt::white);
    p.setFont(ScreenFont(u"MS Sans Serif"_s, kMinScreenPointSize, true));
    p.drawText(mark, Qt::AlignCenter, u"Ακίνητο"_s);
}
