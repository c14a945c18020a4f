#include "FitLabel.h"

#include <QFontMetricsF>

namespace {

// Page units are pixels at 96 per inch, so a font of N points is N * 96 / 72 units high.
int FontHeight(double pointSize) {
    return qMax(1, qRound(pointSize * 96.0 / 72.0));
}

QFont SizedFont(const QFont& font, double pointSize) {
    QFont f(font);
    f.setPixelSize(FontHeight(pointSize));
    return f;
}

double CaptionWidth(const QFont& font, double pointSize, const QString& caption) {
    return QFontMetricsF(SizedFont(font, pointSize)).horizontalAdvance(caption);
}

// The caption word-wrapped in the box as the page draws it stays inside the box: no line wider,
// no more lines than it holds.
bool WrapsInside(const QFont& font, double pointSize, const QString& caption, const QRectF& box) {
    const QRectF wrapped =
        QFontMetricsF(SizedFont(font, pointSize))
            .boundingRect(QRectF(QPointF(0, 0), box.size()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    return wrapped.width() <= box.width() && wrapped.height() <= box.height();
}

// A line of the font's height centred in the box.
double CentredTop(const QRectF& box, double pointSize) {
    return box.top() + box.height() / 2 - FontHeight(pointSize) / 2;
}

} // namespace

QRLabelFit FitQRLabel(const QFont& font, const QString& caption, const QRectF& box, bool autoSize) {
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    if (autoSize)
        return {size, box.top(), false};
    if (box.width() > CaptionWidth(font, size, caption))
        return {size, CentredTop(box, size), false};

    // One point at a time down to the last size above 0 points, which is one pixel high.
    const auto canShrink = [](double s) { return s - 1 > 0; };

    double twoLines = 0;
    if (caption.contains(QLatin1Char(' ')) || caption.contains(QLatin1Char('-'))) {
        twoLines = size;
        while ((2 * FontHeight(twoLines) + 6 > box.height() ||
                !WrapsInside(font, twoLines, caption, box)) &&
               canShrink(twoLines))
            twoLines -= 1;
    }

    double oneLine = size;
    while (!(box.width() > CaptionWidth(font, oneLine, caption)) && canShrink(oneLine))
        oneLine -= 1;

    if (twoLines > oneLine)
        return {twoLines, box.top(), true};
    return {oneLine, CentredTop(box, oneLine), false};
}
