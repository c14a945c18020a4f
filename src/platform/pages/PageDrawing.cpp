/*
 * Turns a page definition and a filler's texts, marks and pictures into a drawn page, then paints
 * it. LayoutPage keeps the background items whose owning label prints a text, adds the drawn
 * grids' lines as rules, and lays each visible label through LayLabel. LayLabel applies the page's
 * font, sizes or fits the label, then keeps its text whole. Self-sizing labels are laid a second
 * time, in a room bounded by the texts beside them. Names the fill gives that the page lacks
 * become faults. PaintPage draws shapes, captions, pictures, marks and finally labels, so labels
 * lie on top. PageFont is the single font used both to measure and to paint.
 */
#include "PageDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/base/Fonts.h"
#include "platform/pages/FitLabel.h"

using namespace Qt::StringLiterals;

namespace {

// Unnamed items, such as captions, never match, even a search for an empty name.
template <typename List>
auto FindDrawn(const List& items, const QString& name) -> decltype(&items[0]) {
    for (const auto& item : items) {
        if (!item.name.isEmpty() && SameName(item.name, name))
            return &item;
    }
    return nullptr;
}

// This rounds the same way as the font height used when fitting, so sizes agree: 8 points are
// 10.67 units, so 11; the height is never below 1.
double PixelHeight(double pointSize) {
    return qMax(1, qRound(pointSize * 96.0 / 72.0));
}

// A self-sizing label grows or shrinks to its text from the edge it is aligned to.
QRectF AutoSized(const QRectF& rect, const TextStyle& style, const QString& text) {
    // The width is measured in the pixel-sized page font. The height is at least one line of that
    // font.
    const double width = QFontMetricsF(PageFont(style)).horizontalAdvance(text);
    QRectF r(rect.left(), rect.top(), width, qMax(rect.height(), PixelHeight(style.pointSize)));
    if (style.align & Qt::AlignRight)
        r.moveRight(rect.right());
    else if (style.align & Qt::AlignHCenter)
        r.moveLeft(rect.center().x() - width / 2);
    return r;
}

// Whatever the label's kind, its value ends whole inside its room. A turned label keeps its box
// and is measured along its line; a self-sizing one hugs its shrunk text again.
void KeepWhole(const LabelDef& label, const QRectF& room, DrawnText& drawn) {
    // Normalising first makes −90 count as a quarter turn, the same as 90 and 270. For such a
    // turn, along moves the label's box and its room to the origin with width and height swapped,
    // so the line's length is the box's height.
    const bool turned = drawn.style.rotation % 360 != 0;
    const bool quarterTurn = ((drawn.style.rotation % 180) + 180) % 180 == 90;
    const auto along = [&](const QRectF& r) {
        return quarterTurn ? QRectF(QPointF(0, 0), r.size().transposed()) : r;
    };
    const std::optional<WholeText> whole =
        KeepWhole(PageFont(drawn.style), drawn.style.align, drawn.style.wrap, drawn.text,
                  along(drawn.rect), along(room));
    if (!whole)
        return;
    // Pixels go back to points so that PixelHeight gets the same height again: 11 px gives 8.25
    // pt, which rounds back to 11.
    drawn.style.pointSize = whole->PixelSize * 72.0 / 96.0;
    drawn.style.wrap = whole->Wrap;
    drawn.style.breakRuns = whole->BreakRuns;
    // A turned label changes only its font and wrapping. Its box stays where it was designed.
    if (turned)
        return;
    drawn.rect = whole->Rect;
    if (label.autoSize)
        drawn.rect = AutoSized(whole->Rect, drawn.style, drawn.text);
}

// The room a self-sizing label grows into from the edge it is aligned to: up to the paper's edge
// or the nearest text beside its line, whichever comes first.
QRectF GrowingRoom(const LabelDef& label, const QList<QRectF>& beside, const QSizeF& paper) {
    const TextStyle& style = label.style;
    // The anchor is the label's aligned edge, or its centre when centred. The room starts there:
    // to the right for a left-aligned label, to the left for a right-aligned one, and both ways
    // for a centred one.
    const double anchor = style.align & Qt::AlignRight     ? label.rect.right()
                          : style.align & Qt::AlignHCenter ? label.rect.center().x()
                                                           : label.rect.left();
    const double bottom =
        label.rect.top() + qMax(label.rect.height(), PixelHeight(style.pointSize));
    double left = style.align & Qt::AlignRight || style.align & Qt::AlignHCenter ? 0 : anchor;
    double right = style.align & Qt::AlignRight ? anchor : paper.width();
    // Only texts sharing the label's line count; a text straddling the anchor is ignored. For
    // example, a left-aligned label at x = 100 on A4, with a text spanning 300–400 on its line,
    // gets the room 100–300.
    for (const QRectF& other : beside) {
        if (other.bottom() <= label.rect.top() || other.top() >= bottom)
            continue;
        if (other.right() <= anchor)
            left = qMax(left, other.right());
        else if (other.left() >= anchor)
            right = qMin(right, other.left());
    }
    return QRectF(left, label.rect.top(), right - left, bottom - label.rect.top());
}

// Where the painter sets a drawn text, cut at its box as it is cut when it is wider.
QRectF TextExtent(const DrawnText& text) {
    // The extent is clipped to the text's own box, so a text that overflows its box claims no more
    // of its neighbour's room than the box itself.
    const TextStyle& style = text.style;
    return TextLines(PageFont(style), style.align, style.wrap, style.breakRuns, text.rect,
                     text.text)
        .intersected(text.rect);
}

// room is the label's own box on the first pass and its growing room on the second. Each route
// ends in KeepWhole, so whatever was fitted or sized, the text is shrunk until it is whole inside
// the room.
DrawnText LayLabel(const LabelDef& label, const QString& text,
                   const std::optional<LabelFont>& pageFont, const QRectF& room) {
    DrawnText drawn{label.name, text, label.style, label.rect};
    TextStyle& style = drawn.style;
    if (pageFont) {
        if (!pageFont->family.isEmpty())
            style.family = pageFont->family;
        style.colour = pageFont->colour;
    }
    if (label.autoSize) {
        drawn.rect = AutoSized(label.rect, style, text);
        KeepWhole(label, room, drawn);
        return drawn;
    }
    if (!label.fit || text.isEmpty()) {
        KeepWhole(label, room, drawn);
        return drawn;
    }
    // This font is sized in points because FitQRLabel converts points to page units itself.
    QFont font(SubstituteFontFamily(style.family));
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // A turned label is fitted along its line, the box's height, and keeps its box: its text
    // starts at the box's edge, as it was designed to.
    const bool quarterTurn = ((style.rotation % 180) + 180) % 180 == 90;
    const QRectF along =
        quarterTurn ? QRectF(label.rect.topLeft(), label.rect.size().transposed()) : label.rect;
    const QRLabelFit fit = FitQRLabel(font, text, along, false);
    style.pointSize = fit.PointSize;
    style.wrap = fit.TwoLines;
    // A fitted single line becomes a box one line high, centred at the top FitQRLabel chose. Two
    // lines keep the designed box, and so does a quarter turn.
    if (!fit.TwoLines && !quarterTurn)
        drawn.rect =
            QRectF(label.rect.left(), fit.Top, label.rect.width(), PixelHeight(fit.PointSize));
    KeepWhole(label, room, drawn);
    return drawn;
}

void AddGridLines(const GridDef& grid, QList<BackgroundItem>& shapes) {
    // Each rule is a default item: a black Rule in the grid's pen width. Column edges run from the
    // first row edge to the last, and row edges from the first column edge to the last.
    const auto rule = [&](QLineF line) {
        BackgroundItem item;
        item.line = line;
        item.penWidth = grid.penWidth;
        shapes << item;
    };
    for (double x : grid.columns)
        rule(QLineF(x, grid.rows.first(), x, grid.rows.last()));
    for (double y : grid.rows)
        rule(QLineF(grid.columns.first(), y, grid.columns.last(), y));
}

void PaintText(QPainter& painter, const DrawnText& text) {
    // The background is filled even when the text is empty.
    if (text.style.background.isValid())
        painter.fillRect(text.rect, text.style.background);
    if (text.text.isEmpty())
        return;
    painter.setFont(PageFont(text.style));
    painter.setPen(text.style.colour);
    const TextStyle& style = text.style;
    const auto draw = [&](const QRectF& rect) {
        DrawTextLines(painter, style.align, style.wrap, style.breakRuns, rect, text.text);
    };
    // Angles are normalised to 0–359, so −90 draws as 270. The painter's y axis points down, so
    // rotating by −turn turns the text counter-clockwise, as the style says.
    const int turn = ((style.rotation % 360) + 360) % 360;
    if (turn == 0) {
        draw(text.rect);
        return;
    }
    // Turned about the box's centre; a quarter turn lays the line along the box's height.
    painter.save();
    painter.translate(text.rect.center());
    painter.rotate(-turn);
    const QSizeF size =
        turn % 180 == 0 ? text.rect.size() : QSizeF(text.rect.height(), text.rect.width());
    draw(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    painter.restore();
}

} // namespace

// The size is set in pixels, not points, so one page unit is one pixel on any painting device,
// whatever its resolution.
QFont PageFont(const TextStyle& style) {
    QFont font(SubstituteFontFamily(style.family));
    font.setPixelSize(int(PixelHeight(style.pointSize)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

const DrawnText* DrawnPage::Label(const QString& labelName) const {
    return FindDrawn(labels, labelName);
}

const DrawnMark* DrawnPage::Mark(const QString& markName) const {
    return FindDrawn(marks, markName);
}

// An unknown label and an empty text both give an empty string.
QString DrawnPage::Text(const QString& labelName) const {
    const DrawnText* label = Label(labelName);
    return label ? label->text : QString();
}

DrawnPage LayoutPage(const PageDef& def, const PageFill& fill) {
    DrawnPage page;
    page.name = def.name;
    page.paper = def.paper;
    for (const BackgroundItem& item : def.background) {
        if (!item.with.isEmpty()) {
            const LabelDef* label = def.Label(item.with);
            // An owned item is kept when the filler's text is non-empty or, with no filler's text,
            // the designed text is. An owner the page lacks drops the item.
            if (!label || fill.FindText(label->name).value_or(label->text).isEmpty())
                continue;
        }
        if (item.kind == BackgroundItem::Caption)
            page.captions << DrawnText{QString(), item.text, item.style, item.rect};
        else
            page.shapes << item;
    }
    for (const GridDef& grid : def.grids) {
        if (grid.drawn)
            AddGridLines(grid, page.shapes);
    }
    // Each label looks its text up once; only a fill that names more than the page has is
    // searched for what the page lacks.
    qsizetype filled = 0;
    bool growing = false;
    QList<const LabelDef*> laid; // each drawn label's own, in order
    for (const LabelDef& label : def.labels) {
        const std::optional<QString> text = fill.FindText(label.name);
        // Invisible labels are counted too, so a fill that names a probe label is not reported.
        filled += text.has_value();
        if (!label.visible)
            continue;
        growing |= label.autoSize;
        // On the first pass, every label is laid in its own box; laid keeps the same order as
        // page.labels, so index i pairs a drawn text with its definition.
        page.labels << LayLabel(label, text.value_or(label.text), def.labelFont, label.rect);
        laid << &label;
    }
    // A self-sizing label grows only up to the texts beside it, laid out in their boxes first.
    if (growing) {
        QList<const DrawnText*> texts;
        for (const DrawnText& caption : page.captions)
            texts << &caption;
        for (qsizetype i = 0; i < page.labels.size(); ++i) {
            // Self-sizing labels are left out, so they do not block one another. The pointers stay
            // valid because the list only has elements reassigned, never added or removed.
            if (!page.labels[i].text.isEmpty() && !laid[i]->autoSize)
                texts << &page.labels[i];
        }
        for (qsizetype i = 0; i < page.labels.size(); ++i) {
            DrawnText& drawn = page.labels[i];
            const LabelDef* label = laid[i];
            if (!label->autoSize)
                continue;
            // Only the texts whose boxes share its line are set, to see where they end.
            const double top = label->rect.top();
            const double bottom =
                top + qMax(label->rect.height(), PixelHeight(label->style.pointSize));
            QList<QRectF> beside;
            for (const DrawnText* text : texts) {
                if (text->rect.bottom() > top && text->rect.top() < bottom)
                    beside << TextExtent(*text);
            }
            const QString text = drawn.text;
            // The label is laid again from its definition, with the text copied out first, so the
            // first pass's fitting is replaced rather than built on.
            drawn = LayLabel(*label, text, def.labelFont,
                             GrowingRoom(*label, beside, PaperSize(def.paper)));
        }
    }
    // When every fill text matched a label, the counts are equal and the search is skipped. With 5
    // fill texts and 4 matches, the names are scanned to report the fifth.
    if (filled != fill.TextCount()) {
        for (const QString& name : fill.TextNames()) {
            if (!def.Label(name))
                page.faults << u"no label %1"_s.arg(name);
        }
    }
    for (const QString& name : fill.MarkNames()) {
        const MarkDef* mark = def.Mark(name);
        const PageFill::Cell cell = *fill.Mark(name);
        QPointF centre;
        if (!mark) {
            page.faults << u"no mark %1"_s.arg(name);
        } else if (!def.Grid(mark->grid)->CellCentre(cell.column, cell.row, &centre)) {
            page.faults << u"mark %1 outside its grid"_s.arg(name);
        } else {
            // The mark's box is centred on the cell's centre, at the mark's own size.
            const QRectF rect(centre - QPointF(mark->size.width(), mark->size.height()) / 2,
                              mark->size);
            page.marks << DrawnMark{mark->name, mark->shape,    rect,        cell.column,
                                    cell.row,   mark->penWidth, mark->colour};
        }
    }
    for (const QString& name : fill.PictureNames()) {
        if (const PictureDef* picture = def.Picture(name))
            page.pictures << DrawnPicture{picture->name, picture->rect, *fill.Picture(name)};
        else
            page.faults << u"no picture %1"_s.arg(name);
    }
    return page;
}

void PaintPage(QPainter& painter, const DrawnPage& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const BackgroundItem& item : page.shapes) {
        painter.setPen(QPen(item.colour, item.penWidth));
        if (item.kind == BackgroundItem::Rule)
            painter.drawLine(item.line);
        else if (item.kind == BackgroundItem::Frame)
            painter.drawRect(item.rect);
        else
            painter.fillRect(item.rect, item.colour);
    }
    for (const DrawnText& caption : page.captions)
        PaintText(painter, caption);
    for (const DrawnPicture& picture : page.pictures) {
        // Cut at the box, never scaled.
        const QSizeF size = picture.rect.size().boundedTo(QSizeF(picture.image.size()));
        painter.drawImage(QRectF(picture.rect.topLeft(), size), picture.image,
                          QRectF(QPointF(0, 0), size));
    }
    for (const DrawnMark& mark : page.marks) {
        painter.setPen(QPen(mark.colour, mark.penWidth));
        if (mark.shape == MarkShape::Circle)
            painter.drawEllipse(mark.rect);
        else
            painter.drawRect(mark.rect);
    }
    // Labels are painted last, over the background, captions, pictures and marks.
    for (const DrawnText& label : page.labels)
        PaintText(painter, label);
    painter.restore();
}
