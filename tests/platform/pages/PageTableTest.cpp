/*
 * Tests how ParsePage turns a table item into background shades, rules and captions, labels and a
 * marks grid, and how cell rectangles and styles are derived. kTablePage is the one fixed table
 * the first two tests read; every expected rectangle follows from its edges and padding. Other
 * tests check that broken tables are refused with a message naming the page and the table. They
 * also cover how LoadPage brings in the labels of an included shared page, and how a page's label
 * font overrides each label's family and colour at layout.
 */
#include <QFontInfo>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"

// The table item: rows of cells on column edges, drawn by the engine; the shared pages a page
// includes with their labels; the page's label font.

using namespace Qt::StringLiterals;

namespace {

// Four columns (the third without a rule on its left edge), a shaded heading row with a cell
// over two columns, a row of captions and a label, and two rows whose last two cells are a
// grid for marks. Column edges x 100, 140, 200, 250, 300; row edges y 200, 220, 250, 275, 300.
const char* const kTablePage = R"({
  "name": "T", "labelStyle": {"size": 10, "bold": true}, "captionStyle": {"size": 7},
  "tables": [{
    "name": "lines", "origin": [100, 200], "align": "center", "padding": [2, 3, 2, 1],
    "columns": [40, 60, {"width": 50, "rule": false}, {"width": 50, "align": "right"}],
    "rows": [
      {"height": 20, "shade": true, "cells": ["Κωδ.", {"caption": "ΠΕΡΙΓΡΑΦΗ", "span": 2}, "ΤΙΜΗ"]},
      {"height": 30, "italic": true,
       "cells": ["101", "", null, {"label": "ql101", "size": 9, "padding": 5}]},
      {"height": 25, "cells": ["Σ.Ε. < 1,5", {"label": "qlBand"}, "0,60", "0,90"]},
      {"height": 25, "cells": ["Σ.Ε. ≥ 1,5", "", "1,20", "1,10"]}
    ],
    "grid": {"name": "floors", "from": [3, 3]}
  }],
  "marks": [{"name": "circle", "grid": "floors", "radius": 10}]
})";

// Throws with the parser's own message, so a fixture that fails to parse stops the test with its
// reason.
PageDef Parsed(const QByteArray& json) {
    QString error;
    const std::optional<PageDef> def = ParsePage(json, &error);
    if (!def)
        throw std::runtime_error(error.toStdString());
    return *def;
}

// Keeps the rules in background order, which the exact list comparison below depends on.
QList<QLineF> Rules(const PageDef& def) {
    QList<QLineF> rules;
    for (const BackgroundItem& item : def.background) {
        if (item.kind == BackgroundItem::Rule)
            rules << item.line;
    }
    return rules;
}

// Returns the first caption whose text matches exactly, or nullptr.
const BackgroundItem* Caption(const PageDef& def, const QString& text) {
    for (const BackgroundItem& item : def.background) {
        if (item.kind == BackgroundItem::Caption && item.text == text)
            return &item;
    }
    return nullptr;
}

} // namespace

TEST(PageTable, RulesRunBetweenCellsButNotInsideASpanOnAnUnruledEdgeOrOverTheGrid) {
    const PageDef def = Parsed(kTablePage);
    // Five rules across and four down make the nine table rules. The grid (columns 3 to 4, rows 3
    // to 4, x 200 to 300 and y 250 to 300) rules its own cells, so the lower rules stop at x 200.
    // The edge at x 250 is the heading span's right side, and x 200 lies inside that span.
    const QList<QLineF> expected{
        // Across: the heading and the first row full width; below them only the first two
        // columns, the grid ruling its own cells.
        {100, 200, 300, 200},
        {100, 220, 300, 220},
        {100, 250, 200, 250},
        {100, 275, 200, 275},
        {100, 300, 200, 300},
        // Down: the outer edges and the first column's, the edge at 250 over the first two
        // rows; none at 200 (not ruled, and the grid's below).
        {100, 200, 100, 300},
        {140, 200, 140, 300},
        {250, 200, 250, 250},
        {300, 200, 300, 250}};
    EXPECT_EQ(Rules(def), expected);
    // The shade covers the whole heading row: the widths 40 + 60 + 50 + 50 give 200, and the row
    // is 20 high.
    ASSERT_EQ(def.background[0].kind, BackgroundItem::Shade) << "shades lie under the rules";
    EXPECT_EQ(def.background[0].rect, QRectF(100, 200, 200, 20));

    const GridDef* grid = def.Grid(u"floors"_s);
    ASSERT_TRUE(grid);
    // The grid's edges are the table's column and row edges from its "from" cell onwards.
    EXPECT_EQ(grid->columns, (QList<double>{200, 250, 300}));
    EXPECT_EQ(grid->rows, (QList<double>{250, 275, 300}));
    EXPECT_TRUE(grid->drawn) << "the grid draws the cells the table leaves to it";
    PageFill fill;
    // Column 2 and row 1 count within the grid, giving x 250 to 300 and y 250 to 275, whose centre
    // is (275, 262.5).
    fill.SetMark(u"circle"_s, 2, 1);
    const DrawnPage page = LayoutPage(def, fill);
    ASSERT_TRUE(page.Mark(u"circle"_s));
    EXPECT_EQ(page.Mark(u"circle"_s)->rect.center(), QPointF(275, 262.5));
    // The count is one shade, nine table rules, and three grid lines each way, one per grid edge.
    EXPECT_EQ(page.shapes.size(), 1 + 9 + 3 + 3) << "shade, table rules, grid lines";
}

TEST(PageTable, CellsSitInsideTheirFramesStyledByTableColumnRowAndCell) {
    const PageDef def = Parsed(kTablePage);

    const BackgroundItem* heading = Caption(def, u"ΠΕΡΙΓΡΑΦΗ"_s);
    ASSERT_TRUE(heading);
    // Padding reads left, top, right, bottom as [2, 3, 2, 1]. The span runs from x 140 to 250, so
    // x = 142, y = 203, width 110 − 4 = 106 and height 20 − 4 = 16.
    EXPECT_EQ(heading->rect, QRectF(142, 203, 106, 16)) << "over two columns, padded";
    EXPECT_EQ(heading->style.align, Qt::AlignHCenter) << "the table's";
    EXPECT_EQ(heading->style.pointSize, 7) << "the page's caption style";

    const BackgroundItem* code = Caption(def, u"101"_s);
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->style.italic) << "the row's";
    // The column's right alignment overrides the table's centre alignment.
    EXPECT_EQ(Caption(def, u"ΤΙΜΗ"_s)->style.align, Qt::AlignRight) << "the column's";

    // "QL101" finds "ql101"; table names match the same way, as in "LINES".
    const LabelDef* value = def.Label(u"QL101"_s);
    ASSERT_TRUE(value);
    // The cell spans x 250 to 300 and y 220 to 250, and its own padding of 5 on each side replaces
    // the table's.
    EXPECT_EQ(value->rect, QRectF(255, 225, 40, 20)) << "the cell's own padding";
    EXPECT_EQ(value->style.pointSize, 9);
    EXPECT_TRUE(value->style.bold) << "the page's label style";
    EXPECT_TRUE(value->style.italic);
    EXPECT_EQ(value->style.align, Qt::AlignRight);
    // Column 2 (x 140 to 200) and row 3 (y 250 to 275), inset by the table padding, give 142, 253,
    // 56 and 21.
    EXPECT_EQ(def.Label(u"qlBand"_s)->rect, QRectF(142, 253, 56, 21));

    const PageTable* table = def.Table(u"LINES"_s);
    ASSERT_TRUE(table);
    // Cell takes a 1-based column, then a row; both columns under the span return the same cell.
    const PageCell* span = table->Cell(3, 1);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->text, u"ΠΕΡΙΓΡΑΦΗ"_s);
    EXPECT_EQ(span->rect, QRectF(140, 200, 110, 20));
    EXPECT_EQ(table->Cell(2, 1), span);
    EXPECT_EQ(table->Cell(4, 2)->name, u"ql101"_s);
    EXPECT_EQ(table->Cell(2, 2)->kind, PageCell::Empty);
    EXPECT_FALSE(table->Cell(5, 1));
    EXPECT_FALSE(table->Cell(1, 5));
}

TEST(PageTable, BrokenTablesAreRefusedNamingPageAndTable) {
    struct Case {
        const char* why;
        // A plain array for a row is accepted only when the table gives a "height", as the
        // valid-looking cases show; without one, the row is refused.
        const char* table; // the table item, or a whole page when it starts with "{\"name\""
        QString named;     // what the message names besides the page
    };
    const Case cases[] = {
        {"a row short of a cell", R"({"name": "t", "origin": [0, 0], "columns": [10, 10],
            "rows": [{"height": 10, "cells": ["a"]}]})",
         u"πίνακας t"_s},
        {"a row with a cell too many", R"({"name": "t", "origin": [0, 0], "columns": [10, 10],
            "rows": [{"height": 10, "cells": ["a", "b", "c"]}]})",
         u"πίνακας t"_s},
        {"a span past the last column", R"({"name": "t", "origin": [0, 0], "columns": [10, 10],
            "rows": [{"height": 10, "cells": ["a", {"caption": "b", "span": 2}]}]})",
         u"πίνακας t"_s},
        {"a row without a height", R"({"name": "t", "origin": [0, 0], "columns": [10, 10],
            "rows": [["a", "b"]]})",
         u"πίνακας t"_s},
        {"a column without a width", R"({"name": "t", "origin": [0, 0],
            "columns": [10, {"rule": false}], "rows": [{"height": 10, "cells": ["a", "b"]}]})",
         u"πίνακας t"_s},
        {"no columns", R"({"name": "t", "origin": [0, 0], "columns": [], "height": 10,
            "rows": [[]]})",
         u"πίνακας t"_s},
        {"a cell with a caption and a label", R"({"name": "t", "origin": [0, 0], "height": 10,
            "columns": [10], "rows": [[{"caption": "a", "label": "qlA"}]]})",
         u"πίνακας t"_s},
        {"a number for a cell", R"({"name": "t", "origin": [0, 0], "height": 10,
            "columns": [10], "rows": [[101]]})",
         u"πίνακας t"_s},
        {"a grid outside the cells", R"({"name": "t", "origin": [0, 0], "height": 10,
            "columns": [10], "rows": [["a"]], "grid": {"name": "g", "from": [2, 1]}})",
         u"g"_s},
        {"a table without a name", R"({"origin": [0, 0], "height": 10, "columns": [10],
            "rows": [["a"]]})",
         u"όνομα"_s},
        {"a label of a table named again by the page",
         R"({"name": "P", "labels": [{"name": "QLA", "rect": [0, 0, 1, 1]}],
             "tables": [{"name": "t", "origin": [0, 0], "height": 10, "columns": [10],
                         "rows": [[{"label": "qlA"}]]}]})",
         u"QLA"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A table item is wrapped in a page named P, so every message can be checked for the same
        // prefix.
        const QByteArray page = QByteArray(c.table).startsWith(R"({"name": "P")")
                                    ? QByteArray(c.table)
                                    : R"({"name": "P", "tables": [)" + QByteArray(c.table) + "]}";
        QString error;
        EXPECT_FALSE(ParsePage(page, &error));
        // Each refusal opens with the page's name, then gives the reason.
        EXPECT_TRUE(error.startsWith(u"Η σελίδα P δεν διαβάζεται: "_s)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
    }
}

TEST(PageJson, ASharedHeaderBringsItsLabelsFromBesideThePage) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& json) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    };
    // Included pages are found beside the page that includes them, here in the same temporary
    // folder.
    write(u"Header.json"_s, R"({"name": "HEADER", "labelStyle": {"size": 8, "bold": true},
        "background": [{"frame": [38, 38, 718, 64]}],
        "labels": [{"name": "qlSheetName", "rect": [44, 84, 120, 14]},
                   {"name": "qlPageNo", "rect": [630, 84, 120, 14], "align": "right"}]})");
    write(u"Page.json"_s, R"({"name": "PAGE", "labelStyle": {"size": 10},
        "include": [{"page": "Header.json", "labels": true, "offset": [0, 10]}],
        "labels": [{"name": "ql101", "rect": [0, 0, 10, 10]}]})");
    write(u"Twice.json"_s, R"({"name": "TWICE",
        "include": [{"page": "Header.json", "labels": true}],
        "labels": [{"name": "QLPAGENO", "rect": [0, 0, 10, 10]}]})");

    QString error;
    const std::optional<PageDef> def = LoadPage(dir.filePath(u"Page.json"_s), &error);
    ASSERT_TRUE(def) << error.toStdString();
    ASSERT_TRUE(def->Label(u"qlPageNo"_s));
    // The include's offset [0, 10] moves both the labels and the background: y 84 becomes 94, and
    // the frame's 38 becomes 48.
    EXPECT_EQ(def->Label(u"qlPageNo"_s)->rect, QRectF(630, 94, 120, 14));
    EXPECT_EQ(def->Label(u"qlSheetName"_s)->style.pointSize, 8) << "styled by its own page";
    EXPECT_TRUE(def->Label(u"qlSheetName"_s)->style.bold);
    EXPECT_EQ(def->Label(u"ql101"_s)->style.pointSize, 10);
    EXPECT_EQ(def->background[0].rect, QRectF(38, 48, 718, 64));

    // The page's own "QLPAGENO" clashes with the included "qlPageNo" despite the different case,
    // so loading fails and names the label.
    EXPECT_FALSE(LoadPage(dir.filePath(u"Twice.json"_s), &error));
    EXPECT_TRUE(error.contains(u"QLPAGENO"_s)) << error.toStdString();
}

TEST(PageJson, APageAsksForTheParametersLabelFont) {
    // Only "parameters" is accepted for labelFont; a font name is refused.
    EXPECT_TRUE(Parsed(R"({"name": "P", "labelFont": "parameters"})").labelFontFromParameters);
    EXPECT_FALSE(Parsed(R"({"name": "P"})").labelFontFromParameters);
    QString error;
    EXPECT_FALSE(ParsePage(R"({"name": "P", "labelFont": "Arial"})", &error));
    EXPECT_TRUE(error.startsWith(u"Η σελίδα P"_s)) << error.toStdString();
}

TEST(PageLayout, ThePagesLabelFontReplacesEveryLabelsFamilyAndColour) {
    // The expected widths assume Arial is drawn with Liberation Sans metrics.
    if (QFontInfo(PageFont(TextStyle{})).family() != u"Liberation Sans"_s)
        GTEST_SKIP() << "Arial does not resolve to Liberation Sans here";
    PageDef def = Parsed(kTablePage);
    // This added label is the self-sizing one that the width check below relies on.
    def.labels << LabelDef{u"qlCode"_s, QRectF(400, 10, 100, 17), TextStyle{}, u""_s, false, true};
    PageFill fill;
    fill.SetText(u"qlCode"_s, u"ΔΙΑΜΕΡΙΣΜΑ/2"_s);
    const DrawnPage designed = LayoutPage(def, fill);

    def.labelFont = LabelFont{u"Courier New"_s, QColor(0, 0, 255)};
    const DrawnPage blue = LayoutPage(def, fill);
    // There are three labels: ql101, qlBand and the added qlCode.
    ASSERT_EQ(blue.labels.size(), 3);
    for (const DrawnText& label : blue.labels) {
        SCOPED_TRACE(label.name.toStdString());
        EXPECT_EQ(label.style.family, u"Courier New"_s);
        EXPECT_EQ(label.style.colour, QColor(0, 0, 255));
    }
    EXPECT_EQ(blue.Label(u"ql101"_s)->style.pointSize, 9) << "sizes stay as designed";
    // The width is remeasured in the replacement font, so it differs from the width in the
    // designed font.
    EXPECT_NE(blue.Label(u"qlCode"_s)->rect.width(), designed.Label(u"qlCode"_s)->rect.width())
        << "a self-sizing label measures in the font it prints with";
    for (const DrawnText& caption : blue.captions)
        EXPECT_EQ(caption.style.colour, QColor(Qt::black)) << "captions are the form's own";

    // An empty family keeps the designed Arial, while the colour is still replaced.
    def.labelFont = LabelFont{QString(), QColor(255, 0, 0)};
    const DrawnPage redPage = LayoutPage(def, fill);
    const DrawnText* red = redPage.Label(u"ql101"_s);
    EXPECT_EQ(red->style.family, u"Arial"_s) << "no family keeps the designed one";
    EXPECT_EQ(red->style.colour, QColor(255, 0, 0));
}
