/*
 * Draws small vector icons on a 24-unit design grid scaled into any box of a caller's image.
 * GlyphPainter holds a QPainter on that image with a foreground and an accent colour. Stroke and
 * Fill paint over, and Clear erases to transparency. Icons clear a shape's area, sometimes with a
 * margin, before drawing a shape that overlaps earlier strokes, so the front shape hides what lies
 * behind it. Path helpers build rectangles, circles, polylines, arcs and a folded page, and each
 * icon function issues its strokes in back-to-front order. GlyphByName maps a name to its drawing
 * function and returns a default-constructed Glyph for an unknown name.
 */
#include "IconGlyphs.h"

#include <QHash>
#include <QtMath>

// The painter starts on the layer at construction and stays active for the object's lifetime.
GlyphPainter::GlyphPainter(QImage& layer, const QRectF& box, QColor fg, QColor accent)
    : painter_(&layer), fg_(fg), accent_(accent) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.translate(box.topLeft());
    // Maps the 24-unit grid onto the box; for example, a 48-pixel box gives a factor of 2, and pen
    // widths scale with it.
    painter_.scale(box.width() / 24, box.height() / 24);
}

void GlyphPainter::Stroke(const QPainterPath& path, bool accent, qreal width) {
    // The composition mode is reset on every call because Clear leaves the painter in Clear mode.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(
        QPen(accent ? accent_ : fg_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void GlyphPainter::Fill(const QPainterPath& path, bool accent) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(accent ? accent_ : fg_);
    painter_.drawPath(path);
}

void GlyphPainter::Clear(const QPainterPath& path, qreal margin) {
    // In Clear mode the pen erases margin units beyond the outline on each side (its width is
    // 2·margin), and the brush erases the inside.
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.setPen(QPen(Qt::black, 2 * margin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::black);
    painter_.drawPath(path);
}

namespace {

// Rounded by 1.5 units unless a radius is given.
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 1.5) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return p;
}

QPainterPath Circle(qreal cx, qreal cy, qreal r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath Line(std::initializer_list<QPointF> points, bool closed = false) {
    QPainterPath p;
    // Needs at least one point, because the first is dereferenced unconditionally.
    auto it = points.begin();
    p.moveTo(*it);
    for (++it; it != points.end(); ++it)
        p.lineTo(*it);
    if (closed)
        p.closeSubpath();
    return p;
}

// An arc of a circle; angles in degrees, counter-clockwise from three o'clock.
QPainterPath Arc(qreal cx, qreal cy, qreal r, qreal start, qreal sweep) {
    QPainterPath p;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    // Moving to the arc's start first keeps the path from drawing a line in from the origin.
    p.arcMoveTo(box, start);
    p.arcTo(box, start, sweep);
    return p;
}

QPointF OnCircle(qreal cx, qreal cy, qreal r, qreal degrees) {
    // y is subtracted because screen y grows downward, so angles run counter-clockwise on screen
    // as in Arc; for example, (12, 12, 8, 90) gives (12, 4).
    const qreal a = qDegreesToRadians(degrees);
    return {cx + r * qCos(a), cy - r * qSin(a)};
}

// A page with a folded top-right corner.
QPainterPath Page(qreal x, qreal y, qreal w, qreal h) {
    // Size of the folded corner in grid units.
    const qreal f = 4;
    return Line({{x, y}, {x + w - f, y}, {x + w, y + f}, {x + w, y + h}, {x, y + h}}, true);
}

void DrawPage(GlyphPainter& g, qreal x, qreal y, qreal w, qreal h) {
    g.Stroke(Page(x, y, w, h));
    // Draws the fold's crease inside the corner cut by Page.
    g.Stroke(Line({{x + w - 4, y}, {x + w - 4, y + 4}, {x + w, y + 4}}));
}

QPainterPath FolderBody() {
    return Line({{3, 5}, {9, 5}, {11, 7.5}, {21, 7.5}, {21, 19}, {3, 19}}, true);
}

// A round badge with a cross, bottom right: the closing items.
void DrawCloseBadge(GlyphPainter& g) {
    // Clearing the disc with a one-unit margin separates the badge from the drawing beneath. The
    // cross is then erased through the fill as 1.6-unit-wide cuts.
    g.Clear(Circle(17.5, 17.5, 5.5), 1);
    g.Fill(Circle(17.5, 17.5, 5.5), true);
    g.Clear(Line({{15.3, 15.3}, {19.7, 19.7}}), 0.8);
    g.Clear(Line({{19.7, 15.3}, {15.3, 19.7}}), 0.8);
}

// An open folder with a page in it.
void Acts(GlyphPainter& g) {
    g.Stroke(Line({{3, 18}, {3, 4.5}, {8.5, 4.5}, {10.5, 7}, {18.5, 7}, {18.5, 9}}));
    // The page's area is cleared before it is stroked so the folder's back edge does not show
    // through it. The front flap is then cleared and stroked over the lower part of the page.
    g.Clear(Rect(7.5, 2.5, 10.5, 10, 1), 1);
    g.Stroke(Rect(7.5, 2.5, 10.5, 10, 1));
    g.Stroke(Line({{10.5, 6}, {15, 6}}), true, 1.6);
    const QPainterPath front = Line({{3, 19.5}, {6, 10.5}, {22, 10.5}, {19, 19.5}}, true);
    g.Clear(front, 1);
    g.Stroke(front);
}

// A closed folder outline with the closing badge over its lower right.
void CloseAct(GlyphPainter& g) {
    g.Stroke(FolderBody());
    DrawCloseBadge(g);
}

void Overview(GlyphPainter& g) {
    g.Stroke(Rect(5, 4, 14, 18));
    // The clip at the top is cleared first so the board's top edge does not cross it.
    g.Clear(Rect(8.5, 2, 7, 4, 1), 1);
    g.Fill(Rect(8.5, 2, 7, 4, 1), true);
    g.Stroke(Line({{8.5, 11}, {15.5, 11}}));
    g.Stroke(Line({{8.5, 14.5}, {15.5, 14.5}}));
    g.Stroke(Line({{8.5, 18}, {13, 18}}));
}

void ValueSheets(GlyphPainter& g) {
    g.Stroke(Line({{2.5, 11.5}, {12, 3.5}, {21.5, 11.5}}));
    g.Stroke(Line({{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}}));
    g.Fill(Rect(10, 13.5, 4, 7, 0.8), true);
}

void BuildingSheets(GlyphPainter& g) {
    g.Stroke(Rect(6, 3, 12, 18, 1));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col)
            g.Fill(Rect(8.6 + col * 4.4, 6 + row * 4, 2.4, 2.2, 0.4));
    }
    g.Fill(Rect(10.2, 17, 3.6, 4, 0.6), true);
    g.Stroke(Line({{3, 21}, {21, 21}}));
}

void LandSheet(GlyphPainter& g) {
    g.Stroke(Line({{2.5, 15.5}, {12, 11.5}, {21.5, 15.5}, {12, 19.5}}, true));
    g.Stroke(Line({{7.5, 13.4}, {16.5, 17.4}}), false, 1.2);
    g.Stroke(Line({{16.5, 13.4}, {7.5, 17.4}}), false, 1.2);
    // Clearing the pole's line before stroking it cuts a gap in the diamond beneath, so the pole
    // reads as in front.
    g.Clear(Line({{12, 3}, {12, 15.5}}), 1);
    g.Stroke(Line({{12, 3}, {12, 15.5}}));
    g.Fill(Line({{12.8, 2.6}, {19, 5.2}, {12.8, 7.8}}, true), true);
}

void Tax(GlyphPainter& g) {
    DrawPage(g, 5, 2.5, 14, 19);
    g.Stroke(Circle(9.5, 11, 1.6), true, 1.6);
    g.Stroke(Circle(14.5, 17, 1.6), true, 1.6);
    g.Stroke(Line({{15, 10}, {9, 18}}), true, 1.6);
}

void Save(GlyphPainter& g) {
    g.Stroke(Line({{4, 4}, {17, 4}, {20, 7}, {20, 20}, {4, 20}}, true));
    g.Stroke(Line({{8, 4}, {8, 8.5}, {15, 8.5}, {15, 4}}));
    g.Fill(Rect(7.5, 12.5, 9, 6, 0.8), true);
}

void SaveAs(GlyphPainter& g) {
    g.Stroke(Rect(8.5, 2.5, 11, 14, 1.2));
    // The front sheet's area is cleared so the back sheet's outline is hidden where they overlap.
    g.Clear(Rect(4.5, 7.5, 11, 14, 1.2));
    g.Stroke(Rect(4.5, 7.5, 11, 14, 1.2));
    g.Stroke(Line({{10, 11.5}, {10, 17.5}}), true);
    g.Stroke(Line({{7, 14.5}, {13, 14.5}}), true);
}

void Print(GlyphPainter& g) {
    g.Stroke(Rect(7, 3, 10, 6, 0.8));
    // Each later part clears its area first so it covers the one before: the body over the paper
    // tray, then the output sheet over the body.
    g.Clear(Rect(3, 8.5, 18, 9, 2), 1);
    g.Stroke(Rect(3, 8.5, 18, 9, 2));
    g.Clear(Rect(7, 13.5, 10, 8, 0.8), 1);
    g.Stroke(Rect(7, 13.5, 10, 8, 0.8));
    g.Fill(Circle(17.5, 11.5, 1.1), true);
}

void Preview(GlyphPainter& g) {
    DrawPage(g, 3.5, 2.5, 13, 17);
    // The lens area is cleared so the page outline does not show inside it.
    g.Clear(Circle(14.5, 14.5, 4.5));
    g.Stroke(Circle(14.5, 14.5, 4.5), true);
    g.Stroke(Line({{17.8, 17.8}, {21, 21}}), true, 2.4);
}

void Summary(GlyphPainter& g) {
    for (int i = 0; i < 3; ++i) {
        // Rows at y = 6.5, 12 and 17.5; the last line ends at 16 instead of 20 to read as a
        // shorter line.
        const qreal y = 6.5 + i * 5.5;
        g.Fill(Circle(5, y, 1.6), true);
        g.Stroke(Line({{9.5, y}, {i == 2 ? 16.0 : 20.0, y}}));
    }
}

void Value(GlyphPainter& g) {
    g.Stroke(Circle(12, 12, 9.5));
    // The arc's centre is offset to the right of the ring's centre, and its 264-degree sweep
    // leaves an opening of 96 degrees.
    g.Stroke(Arc(13.2, 12, 5, 48, 264), true, 1.8);
    g.Stroke(Line({{6.8, 10.5}, {12.5, 10.5}}), true, 1.6);
    g.Stroke(Line({{6.8, 13.5}, {12.5, 13.5}}), true, 1.6);
}

void CloseForm(GlyphPainter& g) {
    DrawPage(g, 4, 2.5, 13, 17);
    DrawCloseBadge(g);
}

void Parties(GlyphPainter& g) {
    g.Stroke(Circle(16, 7, 3));
    QPainterPath back;
    back.moveTo(11, 14.3);
    back.cubicTo(12.4, 12.7, 14, 12, 16, 12);
    back.cubicTo(19.5, 12, 22, 14.5, 22, 18);
    g.Stroke(back);
    QPainterPath front;
    front.moveTo(2, 20.5);
    front.cubicTo(2, 16.5, 5, 14, 9, 14);
    front.cubicTo(13, 14, 16, 16.5, 16, 20.5);
    front.closeSubpath();
    // The front figure's head and body are erased before drawing so the back figure's outline is
    // hidden behind them.
    g.Clear(Circle(9, 8.5, 3.5));
    g.Clear(front);
    g.Stroke(Circle(9, 8.5, 3.5));
    g.Fill(front, true);
}

void Help(GlyphPainter& g) {
    g.Stroke(Circle(12, 12, 9.5));
    QPainterPath mark = Arc(12, 9.5, 3.2, 160, -230);
    mark.quadTo(12, 12, 12, 14);
    g.Stroke(mark, true, 2.2);
    g.Fill(Circle(12, 17.5, 1.4), true);
}

void Messages(GlyphPainter& g) {
    g.Stroke(Rect(3, 5.5, 18, 13, 1.5));
    g.Stroke(Line({{3.8, 6.5}, {12, 13}, {20.2, 6.5}}));
}

void Settings(GlyphPainter& g) {
    QPainterPath gear;
    const int teeth = 8;
    // Each of the eight teeth adds four points: root at radius 6.8, ±17 degrees, and tip at radius
    // 9.5, ±10 degrees. lineTo joins each tooth to the next, and closeSubpath joins the last back
    // to the first.
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * 360.0 / teeth;
        const QPointF pts[] = {OnCircle(12, 12, 6.8, a - 17), OnCircle(12, 12, 9.5, a - 10),
                               OnCircle(12, 12, 9.5, a + 10), OnCircle(12, 12, 6.8, a + 17)};
        if (i == 0)
            gear.moveTo(pts[0]);
        else
            gear.lineTo(pts[0]);
        for (int k = 1; k < 4; ++k)
            gear.lineTo(pts[k]);
    }
    gear.closeSubpath();
    g.Stroke(gear, false, 1.8);
    g.Stroke(Circle(12, 12, 3), true);
}

// An arrow head at the end of an arc, pointing along the turn.
QPainterPath ArrowHead(qreal cx, qreal cy, qreal r, qreal degrees, qreal turn) {
    // along is the derivative of OnCircle with respect to the angle, times turn, so turn = 1
    // points the head the way a positive sweep runs. The head's two ends lie 3.2 units back along
    // the arc and 3 units to either side across it.
    const QPointF tip = OnCircle(cx, cy, r, degrees);
    const qreal a = qDegreesToRadians(degrees);
    const QPointF along(-qSin(a) * turn, -qCos(a) * turn); // tangent in the arc's direction
    const QPointF out(qCos(a), -qSin(a));
    return Line({tip - 3.2 * along + 3 * out, tip, tip - 3.2 * along - 3 * out});
}

void NewVersion(GlyphPainter& g) {
    // Two arcs of 140 degrees each, with an arrow head at the end of each sweep (160 and 340
    // degrees).
    g.Stroke(Arc(12, 12, 8, 20, 140));
    g.Stroke(ArrowHead(12, 12, 8, 160, 1));
    g.Stroke(Arc(12, 12, 8, 200, 140), true);
    g.Stroke(ArrowHead(12, 12, 8, 340, 1), true);
}

void Exit(GlyphPainter& g) {
    // Sweeps clockwise from 55 degrees through 290 degrees, leaving the gap at the top where the
    // line stands.
    g.Stroke(Arc(12, 13, 8.5, 55, -290));
    g.Stroke(Line({{12, 2.5}, {12, 12}}), true);
}

// The pictures beside the choices of the print settings.

QPainterPath Letters(const QString& text, qreal x, qreal baseline, qreal size) {
    // The font is bold with a fixed family. The pixel size is truncated to an integer, and the
    // baseline is given in grid units.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(int(size));
    QPainterPath p;
    p.addText(QPointF(x, baseline), font, text);
    return p;
}

void PaperA4(GlyphPainter& g) {
    DrawPage(g, 5.5, 2.5, 13, 19);
    g.Fill(Letters(QStringLiteral("A4"), 7.3, 17, 7), true);
}

void PaperA3(GlyphPainter& g) {
    g.Stroke(Rect(2, 5, 20, 14, 1));
    g.Stroke(Line({{12, 5}, {12, 19}}), false, 1);
    g.Fill(Letters(QStringLiteral("A3"), 13.6, 15, 6), true);
}

void SideOne(GlyphPainter& g) {
    DrawPage(g, 5.5, 2.5, 13, 19);
    g.Stroke(Line({{8.5, 10}, {15.5, 10}}), true, 1.6);
    g.Stroke(Line({{8.5, 13.5}, {15.5, 13.5}}), true, 1.6);
    g.Stroke(Line({{8.5, 17}, {13, 17}}), true, 1.6);
}

void SideTwo(GlyphPainter& g) {
    g.Stroke(Rect(9, 2.5, 11, 15, 1));
    g.Clear(Rect(4, 6.5, 11, 15, 1));
    g.Stroke(Rect(4, 6.5, 11, 15, 1));
    g.Stroke(Line({{7, 11.5}, {12, 11.5}}), true, 1.6);
    g.Stroke(Line({{7, 15}, {12, 15}}), true, 1.6);
}

void SideReverse(GlyphPainter& g) {
    g.Stroke(Rect(7, 3, 10, 13, 1));
    g.Stroke(Arc(12, 13, 8, 200, 140), true);
    g.Stroke(ArrowHead(12, 13, 8, 340, 1), true);
}

void AssetAttached(GlyphPainter& g) {
    DrawPage(g, 3, 2.5, 12, 17);
    g.Clear(Rect(10, 8, 11, 13.5, 1));
    g.Stroke(Rect(10, 8, 11, 13.5, 1));
    for (qreal y : {12.0, 15.0, 18.0})
        g.Stroke(Line({{12.5, y}, {18.5, y}}), true, 1.4);
    g.Stroke(Line({{11.5, 4.5}, {11.5, 10.5}}), false, 1.4);
}

void AssetInside(GlyphPainter& g) {
    DrawPage(g, 4.5, 2.5, 15, 19);
    g.Stroke(Rect(7, 9, 10, 9, 0.6), true, 1.4);
    g.Stroke(Line({{7, 12}, {17, 12}}), true, 1.2);
    g.Stroke(Line({{7, 15}, {17, 15}}), true, 1.2);
    g.Stroke(Line({{11.5, 9}, {11.5, 18}}), true, 1.2);
}

void DestinationPdf(GlyphPainter& g) {
    DrawPage(g, 5, 2.5, 14, 19);
    g.Fill(Rect(2.5, 11, 15, 7.5, 1), true);
    // The letters are erased out of the accent band with a small margin, so they show as
    // transparent cut-outs.
    g.Clear(Letters(QStringLiteral("PDF"), 3.6, 17.2, 6.2), 0.05);
}

} // namespace

Glyph GlyphByName(const QString& name) {
    // Built once on first call. The printer destination reuses the Print icon.
    static const QHash<QString, Glyph> glyphs = {
        {"acts", Acts},
        {"overview", Overview},
        {"valuesheets", ValueSheets},
        {"buildingsheets", BuildingSheets},
        {"landsheet", LandSheet},
        {"tax", Tax},
        {"closeact", CloseAct},
        {"save", Save},
        {"saveas", SaveAs},
        {"print", Print},
        {"preview", Preview},
        {"summary", Summary},
        {"value", Value},
        {"closeform", CloseForm},
        {"parties", Parties},
        {"help", Help},
        {"messages", Messages},
        {"settings", Settings},
        {"newversion", NewVersion},
        {"exit", Exit},
        {"paper_a4", PaperA4},
        {"paper_a3", PaperA3},
        {"side_one", SideOne},
        {"side_two", SideTwo},
        {"side_reverse", SideReverse},
        {"asset_attached", AssetAttached},
        {"asset_inside", AssetInside},
        {"dest_printer", Print},
        {"dest_pdf", DestinationPdf},
    };
    return glyphs.value(name);
}
