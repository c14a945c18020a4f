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

int DrawFlags(Qt::Alignment align, bool wrap) {
    return int(align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
}

// The lines as the painter sets them, measured the way KeepWhole promises. A hair's slack for
// the sums of advances.
bool LiesInside(const QFont& font, int flags, const QRectF& rect, const QString& text,
                const QRectF& room) {
    constexpr double kSlack = 1e-6;
    const QFontMetricsF metrics(font);
    const QRectF lines = metrics.boundingRect(rect, flags, text);
    const double underEm = metrics.height() - font.pixelSize();
    return lines.left() >= room.left() - kSlack && lines.right() <= room.right() + kSlack &&
           lines.top() >= room.top() - kSlack && lines.bottom() - underEm <= room.bottom() + kSlack;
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

std::optional<WholeText> KeepWhole(const QFont& font, Qt::Alignment align, bool wrap,
                                   const QString& text, const QRectF& rect, const QRectF& room) {
    if (text.isEmpty() || LiesInside(font, DrawFlags(align, wrap), rect, text, room))
        return std::nullopt;
    const bool wraps = wrap && text.contains(QLatin1Char(' '));
    const int flags = DrawFlags(align, wraps);
    const double baseline = rect.top() + QFontMetricsF(font).ascent();
    const double top = qBound(room.top(), rect.top(), room.bottom());
    QFont f(font);
    for (int pixels = qMax(1, font.pixelSize());; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetricsF metrics(f);
        QRectF at(room.left(), top, room.width(), room.bottom() - top);
        if (!wraps) {
            // Its em box moved up into the room when the kept baseline would leave it.
            const double lineTop =
                qMax(room.top(), qMin(baseline - metrics.ascent(), room.bottom() - pixels));
            at = QRectF(room.left(), lineTop, room.width(), metrics.height());
        }
        if (pixels == 1 || LiesInside(f, flags, at, text, room))
            return WholeText{pixels, wraps, at};
    }
}
