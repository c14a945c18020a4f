#include "FitLabel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextOption>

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

// Only a painter lays a text out in a wrap mode that breaks a run at the line's end and still
// breaks a line of words at its blanks; every other text keeps the flags it was always set by.
QTextOption RunsBreaking(Qt::Alignment align) {
    QTextOption option((align & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The lines as the painter sets them, measured the way KeepWhole promises. A hair's slack for
// the sums of advances.
constexpr double kSlack = 1e-6;

bool LiesInside(const QFont& font, Qt::Alignment align, bool wrap, bool breakRuns,
                const QRectF& rect, const QString& text, const QRectF& room) {
    const QRectF lines = TextLines(font, align, wrap, breakRuns, rect, text);
    const double underEm = QFontMetricsF(font).height() - font.pixelSize();
    return lines.left() >= room.left() - kSlack && lines.right() <= room.right() + kSlack &&
           lines.top() >= room.top() - kSlack && lines.bottom() - underEm <= room.bottom() + kSlack;
}

bool WiderThan(const QFont& font, Qt::Alignment align, bool wrap, const QRectF& rect,
               const QString& text, const QRectF& room) {
    const QRectF lines = TextLines(font, align, wrap, false, rect, text);
    return lines.left() < room.left() - kSlack || lines.right() > room.right() + kSlack;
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

QRectF TextLines(const QFont& font, Qt::Alignment align, bool wrap, bool breakRuns,
                 const QRectF& rect, const QString& text) {
    if (!breakRuns)
        return QFontMetricsF(font).boundingRect(rect, DrawFlags(align, wrap), text);
    // The font's size is in pixels, so an image's painter sets it as the page's does.
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(font);
    return painter.boundingRect(rect, text, RunsBreaking(align));
}

void DrawTextLines(QPainter& painter, Qt::Alignment align, bool wrap, bool breakRuns,
                   const QRectF& rect, const QString& text) {
    if (breakRuns)
        painter.drawText(rect, text, RunsBreaking(align));
    else
        painter.drawText(rect, DrawFlags(align, wrap), text);
}

std::optional<WholeText> KeepWhole(const QFont& font, Qt::Alignment align, bool wrap,
                                   const QString& text, const QRectF& rect, const QRectF& room) {
    if (text.isEmpty() || LiesInside(font, align, wrap, false, rect, text, room))
        return std::nullopt;
    const bool wraps = wrap && text.contains(QLatin1Char(' '));
    const double baseline = rect.top() + QFontMetricsF(font).ascent();
    const double top = qBound(room.top(), rect.top(), room.bottom());
    const QRectF wrapped(room.left(), top, room.width(), room.bottom() - top);
    // Its em box moved up into the room when the kept baseline would leave it.
    const auto oneLine = [&](const QFont& f) {
        const double lineTop = qMax(
            room.top(), qMin(baseline - QFontMetricsF(f).ascent(), room.bottom() - f.pixelSize()));
        return QRectF(room.left(), lineTop, room.width(), QFontMetricsF(f).height());
    };
    QFont f(font);
    for (int pixels = qMax(1, font.pixelSize());; --pixels) {
        f.setPixelSize(pixels);
        const QRectF at = wraps ? wrapped : oneLine(f);
        if (LiesInside(f, align, wraps, false, at, text, room))
            return WholeText{pixels, wraps, false, at};
        if (pixels == 1) {
            if (!wrap || !WiderThan(f, align, wraps, at, text, room))
                return WholeText{pixels, wraps, false, at};
            break; // a run of letters wider than its line even so
        }
    }
    for (int pixels = qMax(1, font.pixelSize());; --pixels) {
        f.setPixelSize(pixels);
        if (pixels == 1 || LiesInside(f, align, true, true, wrapped, text, room))
            return WholeText{pixels, true, true, wrapped};
    }
}
