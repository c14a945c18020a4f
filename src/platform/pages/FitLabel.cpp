#include "FitLabel.h"

#include <QFontMetricsF>

namespace {

// Page units are pixels at 96 per inch, so a font of N points is N * 96 / 72 units high.
int FontHeight(double pointSize) {
    return qMax(1, qRound(pointSize * 96.0 / 72.0));
}

double CaptionWidth(const QFont& font, double pointSize, const QString& caption) {
    QFont f(font);
    f.setPixelSize(FontHeight(pointSize));
    return QFontMetricsF(f).horizontalAdvance(caption);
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

    // Our own floor: below 6 points print is no longer readable, and a box too small for any
    // size must still end the search.
    const auto canShrink = [](double s) { return s - 1 >= kMinFitPointSize; };

    double twoLines = 0;
    if (caption.contains(QLatin1Char(' ')) || caption.contains(QLatin1Char('-'))) {
        twoLines = size;
        while (2 * FontHeight(twoLines) + 6 > box.height() && canShrink(twoLines))
            twoLines -= 1;
    }

    double oneLine = size;
    while (!(box.width() > CaptionWidth(font, oneLine, caption)) && canShrink(oneLine))
        oneLine -= 1;

    if (twoLines > oneLine)
        return {twoLines, box.top(), true};
    return {oneLine, CentredTop(box, oneLine), false};
}
