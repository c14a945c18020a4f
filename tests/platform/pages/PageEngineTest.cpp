/*
 * Tests the page engine in its three steps: ParsePage reads a JSON page into a PageDef, LayoutPage
 * combines that PageDef with a PageFill of texts and marks into a DrawnPage, and PaintPage draws
 * the DrawnPage with a QPainter. Most tests share the kPage description through Page(). The layout
 * tests measure text, so their fixture skips unless the page's default font resolves to Liberation
 * Sans, the font whose metrics the expected sizes assume. Throughout, labels, marks and grids are
 * expected to be found by name regardless of case.
 */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/TestSupport.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"

using namespace Qt::StringLiterals;

namespace {

// A page with a band, default styles, a probe label, a fitted label, a self-sizing code and a
// grid of uneven cells with its circle.
const char* const kPage = R"({
  "name": "TEST_1", "paper": "A4",
  "bands": {"DetailBand1": [38, 38]}, "band": "DetailBand1",
  "labelStyle": {"font": "Arial", "size": 10, "bold": true},
  "captionStyle": {"size": 7},
  "background": [
    {"frame": [0, 0, 718, 1027], "width": 2},
    {"rule": [0, 100, 718, 100]},
    {"caption": "101", "rect": [10, 110, 30, 14], "align": "center", "band": ""}
  ],
  "grids": [{"name": "floors", "columns": [100, 150, 230], "rows": [400, 426, 452]}],
  "labels": [
    {"name": "qlCode", "rect": [607, 0, 106, 17], "autoSize": true, "align": "right", "pixels": 11},
    {"name": "qlDimos", "rect": [100, 200, 120, 30], "fit": true, "bold": false, "size": 8},
    {"name": "qrTestWidth", "rect": [10, 210, 77, 17], "visible": false},
    {"name": "qrAxiesCalcDate", "rect": [300, 50, 200, 17], "text": "Ημερομηνία υπολογισμού Αξιών "},
    {"name": "ql101", "rect": [400, 300, 100, 19], "align": "center", "band": "", "colour": "#204080",
     "background": "#ffffff"}
  ],
  "marks": [{"name": "floorMark", "grid": "floors", "radius": 15}]
})";

// Parses kPage again on each call and throws the parser's own message, so a broken fixture shows
// why it failed instead of yielding an empty page.
PageDef Page() {
    QString error;
    const std::optional<PageDef> def = ParsePage(kPage, &error);
    if (!def)
        throw std::runtime_error(error.toStdString());
    return *def;
}

} // namespace

TEST(PageJson, ReadsBandsStylesAndDefaults) {
    const PageDef def = Page();
    EXPECT_EQ(def.name, u"TEST_1"_s);
    // A4 at 96 units per inch is 210 by 297 mm, or 793.7 by 1122.5 units, which round to 794 by
    // 1123.
    EXPECT_EQ(PaperSize(def.paper), QSizeF(794, 1123));

    // Positions inside the default band carry its offset; "band": "" is on the page itself.
    ASSERT_TRUE(def.Label(u"QLDIMOS"_s)) << "names ignore case";
    // qlDimos is designed at [100, 200] inside DetailBand1, whose offset [38, 38] moves it to
    // (138, 238). ql101 and the third background caption name band "" and keep their numbers.
    EXPECT_EQ(def.Label(u"qlDimos"_s)->rect, QRectF(138, 238, 120, 30));
    EXPECT_EQ(def.Label(u"ql101"_s)->rect, QRectF(400, 300, 100, 19));
    // Both ends of a line move with the band, so the rule from (0, 100) to (718, 100) becomes (38,
    // 138) to (756, 138).
    EXPECT_EQ(def.background[0].rect, QRectF(38, 38, 718, 1027));
    EXPECT_EQ(def.background[1].line, QLineF(38, 138, 756, 138));
    EXPECT_EQ(def.background[2].rect, QRectF(10, 110, 30, 14));
    // Each grid line moves by the band's 38, so 100, 150 and 230 become 138, 188 and 268.
    EXPECT_EQ(def.Grid(u"floors"_s)->columns, (QList<double>{138, 188, 268}));

    // The page's label style, overridden key by key.
    const TextStyle& dimos = def.Label(u"qlDimos"_s)->style;
    // qlDimos takes the family from labelStyle but sets its own size 8 and bold false.
    // qrAxiesCalcDate gives no bold key, so it inherits labelStyle's bold true.
    EXPECT_EQ(dimos.family, u"Arial"_s);
    EXPECT_EQ(dimos.pointSize, 8);
    EXPECT_FALSE(dimos.bold);
    EXPECT_TRUE(def.Label(u"qrAxiesCalcDate"_s)->style.bold);
    // "pixels": 11 is read back into points as 11 * 72 / 96 = 8.25.
    EXPECT_DOUBLE_EQ(def.Label(u"qlCode"_s)->style.pointSize, 11 * 72.0 / 96.0) << "pixels";
    EXPECT_EQ(def.Label(u"ql101"_s)->style.colour, QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(def.Label(u"ql101"_s)->style.align, Qt::AlignHCenter);
    EXPECT_EQ(def.Label(u"ql101"_s)->style.background, QColor(Qt::white));
    EXPECT_FALSE(dimos.background.isValid()) << "transparent unless given";
    EXPECT_EQ(def.background[2].style.pointSize, 7) << "captions take the caption style";
    // A mark's radius of 15 gives a 30 by 30 box.
    EXPECT_EQ(def.Mark(u"FLOORMARK"_s)->size, QSizeF(30, 30));
}

TEST(PageJson, RefusesBrokenPagesWithTheirFault) {
    struct Case {
        const char* why;
        const char* json;
    };
    // Each JSON breaks exactly one rule. Rotation 45 is refused here, while the quarter turn in a
    // later test is accepted.
    const Case cases[] = {
        {"not JSON", "{"},
        {"a box of three numbers",
         R"({"name": "P", "labels": [{"name": "a", "rect": [1, 2, 3]}]})"},
        {"a label without a name", R"({"name": "P", "labels": [{"rect": [1, 2, 3, 4]}]})"},
        {"a label twice, in other case",
         R"({"name": "P", "labels": [{"name": "qlA", "rect": [1, 2, 3, 4]},
                                     {"name": "QLA", "rect": [1, 2, 3, 4]}]})"},
        {"a mark on a missing grid", R"({"name": "P", "marks": [{"name": "m", "grid": "g"}]})"},
        {"an unknown band",
         R"({"name": "P", "band": "Band9", "labels": [{"name": "a", "rect": [1, 2, 3, 4]}]})"},
        {"an unknown paper", R"({"name": "P", "paper": "Letter"})"},
        {"a missing include", R"({"name": "P", "include": [{"page": ":/pages/none.json"}]})"},
        {"an unknown background",
         R"({"name": "P", "labels": [{"name": "a", "rect": [1, 2, 3, 4], "background": "x"}]})"},
        {"an item drawn with a missing label",
         R"({"name": "P", "background": [{"rule": [0, 0, 9, 0], "with": "qlNone"}]})"},
        {"a slanted text",
         R"({"name": "P", "labels": [{"name": "a", "rect": [1, 2, 3, 4], "rotation": 45}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QString error;
        EXPECT_FALSE(ParsePage(c.json, &error));
        // Only the prefix that all the parser's messages share is checked, not each fault's
        // wording.
        EXPECT_TRUE(error.startsWith(u"Η σελίδα"_s)) << error.toStdString();
    }
}

// The included page keeps its own band offset and adds the include's offset on top. Its frame at
// (0, 0) becomes (38 + 794, 38 + 0) = (832, 38), and its grid columns 0 and 10 become 832 and 842.
TEST(PageJson, IncludesAnotherPagesBackgroundMoved) {
    QTemporaryDir dir;
    const QString half = dir.filePath(u"half.json"_s);
    QFile file(half);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "HALF", "bands": {"B": [38, 38]}, "band": "B",
                  "background": [{"frame": [0, 0, 100, 50]}],
                  "grids": [{"name": "g", "columns": [0, 10], "rows": [0, 10]}],
                  "labels": [{"name": "notTaken", "rect": [0, 0, 1, 1]}]})");
    file.close();
    // The A3 page puts its include 794 units to the right, one A4 width, and the test expects "A3"
    // to be read as A3Landscape.
    const QByteArray a3 = uR"({"name": "A3", "paper": "A3",
        "include": [{"page": "%1", "offset": [794, 0]}]})"_s.arg(half)
                              .toUtf8();
    QString error;
    const std::optional<PageDef> def = ParsePage(a3, &error);
    ASSERT_TRUE(def) << error.toStdString();
    EXPECT_EQ(def->paper, Paper::A3Landscape);
    ASSERT_EQ(def->background.size(), 1);
    EXPECT_EQ(def->background[0].rect, QRectF(832, 38, 100, 50));
    EXPECT_EQ(def->Grid(u"g"_s)->columns, (QList<double>{832, 842}));
    EXPECT_TRUE(def->labels.isEmpty()) << "labels belong to the page that names them";
}

// The expected sizes below depend on font metrics, so the whole fixture is skipped unless the
// default style's font resolves to Liberation Sans.
class PageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QFontInfo(PageFont(TextStyle{})).family() != u"Liberation Sans"_s)
            GTEST_SKIP() << "Arial does not resolve to Liberation Sans here";
    }
    // Each test gets its own freshly parsed copy of kPage.
    PageDef def_ = Page();
};

TEST_F(PageLayoutTest, FillSetsLabelsByNameIgnoringCase) {
    PageFill fill;
    fill.SetText(u"QLDIMOS"_s, u"ΑΘΗΝΑΙΩΝ"_s);
    fill.SetText(u"ql101"_s, u"1.250,00"_s);
    // A name that matches no label does not stop the layout. It only adds an entry to page.faults.
    fill.SetText(u"qlNoSuch"_s, u"x"_s);
    const DrawnPage page = LayoutPage(def_, fill);

    EXPECT_EQ(page.Text(u"qlDimos"_s), u"ΑΘΗΝΑΙΩΝ"_s);
    EXPECT_EQ(page.Text(u"QL101"_s), u"1.250,00"_s);
    EXPECT_EQ(page.Text(u"qrAxiesCalcDate"_s), u"Ημερομηνία υπολογισμού Αξιών "_s)
        << "an unfilled label prints its designed text";
    // qrTestWidth is designed with "visible": false, so it never appears among the drawn labels.
    EXPECT_FALSE(page.Label(u"qrTestWidth"_s)) << "the probe is never printed";
    EXPECT_EQ(page.faults, QStringList{u"no label qlNoSuch"_s});
    EXPECT_EQ(page.Label(u"ql101"_s)->style.colour, QColor(0x20, 0x40, 0x80));
    ASSERT_EQ(page.captions.size(), 1);
    EXPECT_EQ(page.captions[0].text, u"101"_s);
    // The frame, the rule, and the grid's three column and three row lines.
    EXPECT_EQ(page.shapes.size(), 2 + 3 + 3);
}

// An owner's caption and rule print with its name: a name filled, a designed text, and none.
TEST_F(PageLayoutTest, ItemsDrawnWithALabelFollowItsText) {
    // "with" ties a background item to a label, so the item prints only when that label has text.
    // Names are matched regardless of case, as the rule's QLNAME1 shows.
    QString error;
    const std::optional<PageDef> def = ParsePage(R"({"name": "P",
      "background": [{"caption": "Όνομα", "rect": [0, 0, 50, 10], "with": "qlName1"},
                     {"rule": [0, 12, 700, 12], "with": "QLNAME1"},
                     {"caption": "Όνομα", "rect": [0, 20, 50, 10], "with": "qlName2"},
                     {"rule": [0, 32, 700, 32], "with": "qlDesigned"}],
      "labels": [{"name": "qlName1", "rect": [60, 0, 100, 10]},
                 {"name": "qlName2", "rect": [60, 20, 100, 10]},
                 {"name": "qlDesigned", "rect": [60, 40, 100, 10], "text": "x",
                  "underline": true}]})",
                                                 &error);
    ASSERT_TRUE(def) << error.toStdString();
    EXPECT_TRUE(def->Label(u"qlDesigned"_s)->style.underline);
    PageFill fill;
    fill.SetText(u"qlName1"_s, u"ΠΑΠΑΣ"_s);
    // qlName2 is filled, but with an empty string, which counts as no text, so its caption at top
    // 20 is dropped.
    fill.SetText(u"qlName2"_s, QString());
    const DrawnPage page = LayoutPage(*def, fill);
    ASSERT_EQ(page.captions.size(), 1);
    EXPECT_EQ(page.captions[0].rect.top(), 0);
    // The kept rules are qlName1's at y 12 (its name is filled) and qlDesigned's at y 32 (it is
    // unfilled but has designed text "x"). They come out in background order.
    ASSERT_EQ(page.shapes.size(), 2) << "the filled name's rule and the designed text's";
    EXPECT_EQ(page.shapes[0].line.y1(), 12);
    EXPECT_EQ(page.shapes[1].line.y1(), 32);
    EXPECT_TRUE(PageFont(def->Label(u"qlDesigned"_s)->style).underline());
}

TEST_F(PageLayoutTest, FittedLabelShrinksOrWrapsAndOthersStayAsDesigned) {
    // A caption that can break takes two lines at the largest size whose lines lie inside the
    // box (at its 8 points the words would take three lines); one that cannot is shrunk on one
    // line, centred in the box's height.
    PageFill fill;
    fill.SetText(u"qlDimos"_s, u"ΚΕΝΤΡΙΚΟΣ ΤΟΜΕΑΣ ΑΘΗΝΩΝ ΚΑΙ ΠΕΡΙΧΩΡΩΝ"_s);
    fill.SetText(u"ql101"_s, u"ΠΟΛΥ ΜΑΚΡΥ ΚΕΙΜΕΝΟ ΠΟΥ ΔΕΝ ΧΩΡΑΕΙ ΣΤΟ ΚΟΥΤΙ"_s);
    const DrawnPage wrapped = LayoutPage(def_, fill);
    const DrawnText* dimos = wrapped.Label(u"qlDimos"_s);
    // qlDimos is designed at 8 points in a 120 by 30 box. The words wrap at 7 points, and the box
    // stays where the band offset put it.
    EXPECT_EQ(dimos->style.pointSize, 7);
    EXPECT_TRUE(dimos->style.wrap);
    EXPECT_EQ(dimos->rect, QRectF(138, 238, 120, 30));

    const DrawnText* unfitted = wrapped.Label(u"ql101"_s);
    // ql101 is not marked "fit", yet its over-long text is still shrunk below labelStyle's 10
    // points.
    EXPECT_LT(unfitted->style.pointSize, 10) << "a label not marked to fit is kept whole too";
    EXPECT_FALSE(unfitted->style.wrap);
    test::ExpectValueWhole(*unfitted, QRectF(400, 300, 100, 19));

    // Without a blank the text cannot wrap, so it shrinks on one line narrower than 120. Being
    // centred, its top and bottom fall strictly inside 238 .. 268.
    fill.SetText(u"qlDimos"_s, u"ΚΕΝΤΡΙΚΟΣΤΟΜΕΑΣΑΘΗΝΩΝΚΑΙΠΕΡΙΧΩΡΩΝ"_s);
    const DrawnPage shrunk = LayoutPage(def_, fill);
    dimos = shrunk.Label(u"qlDimos"_s);
    EXPECT_LT(dimos->style.pointSize, 8);
    EXPECT_LT(QFontMetricsF(PageFont(dimos->style)).horizontalAdvance(dimos->text), 120);
    EXPECT_FALSE(dimos->style.wrap);
    EXPECT_EQ(dimos->rect.left(), 138);
    EXPECT_GT(dimos->rect.top(), 238);
    EXPECT_LT(dimos->rect.bottom(), 238 + 30);
}

TEST_F(PageLayoutTest, SelfSizingCodeKeepsItsAlignedEdge) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, u"ΟΙΚΙΑ ΑΘΗΝΩΝ/2"_s);
    const DrawnPage page = LayoutPage(def_, fill);
    const DrawnText* code = page.Label(u"qlCode"_s);
    // The right edge is 38 + 607 + 106 = 751 and is kept, while the width follows the text, so the
    // box grows or shrinks leftwards.
    EXPECT_EQ(code->rect.right(), 38 + 607 + 106);
    EXPECT_NE(code->rect.width(), 106);
}

// Each kind of label (plain, aligned right, wrapping, fitted, a table's cell, self-sizing beside a
// caption) prints a value that fits as designed and shrinks one that does not until it is whole
// in its box, an amount on one line.
TEST_F(PageLayoutTest, AValueThatFitsPrintsAsDesignedAndALargerOneShrinksWhole) {
    QString error;
    const std::optional<PageDef> def = ParsePage(R"({"name": "P",
      "labelStyle": {"font": "Arial", "size": 10}, "captionStyle": {"font": "Arial", "size": 10},
      "background": [{"caption": "ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΕΝΕΡΓΗΤΙΚΟΥ :", "rect": [448, 100, 220, 18]}],
      "tables": [{"name": "t", "origin": [0, 200], "height": 18, "padding": [3, 2, 3, 0],
                  "columns": [{"width": 76, "align": "right"}],
                  "rows": [[{"label": "cell"}]]}],
      "labels": [{"name": "plain", "rect": [0, 0, 70, 14]},
                 {"name": "right", "rect": [100, 0, 80, 14], "align": "right"},
                 {"name": "wrap", "rect": [200, 0, 80, 30], "wrap": true},
                 {"name": "fit", "rect": [300, 0, 80, 17], "fit": true, "align": "center"},
                 {"name": "total", "rect": [600, 100, 152, 18], "align": "right",
                  "autoSize": true}]})",
                                                 &error);
    ASSERT_TRUE(def) << error.toStdString();
    // The labels and captions here share Arial 10, so one set of metrics measures both at the
    // designed size.
    const QFontMetricsF designed(PageFont(def->Label(u"plain"_s)->style));
    // The right edge of the caption's text is the left limit that the self-sizing "total" label
    // may widen to.
    const QRectF captionText =
        designed.boundingRect(u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΕΝΕΡΓΗΤΙΚΟΥ :"_s).translated(448, 100);
    const struct {
        const char* label;
        QString text;
        bool fits;
    } cases[] = {
        {"plain", u"80.000,00"_s, true},
        {"plain", u"2.000.000,00"_s, false},
        {"plain", u"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ"_s, false},
        {"right", u"80.000,00"_s, true},
        {"right", u"999.999.999.999,99"_s, false},
        {"wrap", u"ΟΔΟΣ 12"_s, true},
        {"wrap", u"999.999.999.999,99"_s, false},
        {"fit", u"80.000,00"_s, true},
        {"fit", u"999.999.999.999,99"_s, false},
        {"cell", u"80.000,00"_s, true},
        {"cell", u"2.000.000,00"_s, false},
        {"total", u"150.000,50"_s, true},
        {"total", u"999.999.999.999,99"_s, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.label);
        SCOPED_TRACE(testing::Message() << c.label << " " << c.text.toStdString());
        const LabelDef& label = *def->Label(name);
        // Guards each case's premise: the flag must agree with the measured width at 10 points.
        // For "total" this means an advance of at most 152 and at most 752 minus the caption
        // text's right edge. A font with other metrics fails here instead of in misleading checks
        // below.
        ASSERT_EQ(designed.horizontalAdvance(c.text) <= label.rect.width() &&
                      (!label.autoSize || designed.horizontalAdvance(c.text) <=
                                              label.rect.right() - captionText.right()),
                  c.fits)
            << "the case's text must fit, or not, at the designed size";
        PageFill fill;
        fill.SetText(name, c.text);
        const DrawnPage page = LayoutPage(*def, fill);
        const DrawnText& drawn = *page.Label(name);
        EXPECT_EQ(drawn.text, c.text);
        if (c.fits) {
            EXPECT_EQ(drawn.style.pointSize, 10);
            // Fitted and self-sizing labels may reposition their box even when the text fits, so
            // only the plain, right, wrap and cell labels are compared with their designed box.
            if (!label.fit && !label.autoSize) {
                EXPECT_EQ(drawn.rect, label.rect);
                EXPECT_EQ(drawn.style.wrap, label.style.wrap);
            }
            if (label.autoSize) {
                // A self-sizing label keeps its right edge at 752 and takes the text's advance as
                // its width.
                EXPECT_EQ(drawn.rect,
                          QRectF(label.rect.right() - designed.horizontalAdvance(c.text),
                                 label.rect.top(), designed.horizontalAdvance(c.text),
                                 label.rect.height()));
            }
            continue;
        }
        EXPECT_LT(drawn.style.pointSize, 10);
        if (label.autoSize) {
            // A shrunk self-sizing value must lie whole between the caption text's end and the
            // label's right edge.
            test::ExpectValueWhole(drawn, QRectF(QPointF(captionText.right(), label.rect.top()),
                                                 label.rect.bottomRight()));
        } else {
            test::ExpectValueWhole(drawn, label.rect);
        }
    }
}

TEST_F(PageLayoutTest, MarkRingsTheCentreOfItsCell) {
    struct Case {
        int column, row;
        QPointF centre; // halfway between the drawn edges
    };
    const Case cases[] = {{1, 1, {163, 451}}, {2, 2, {228, 477}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        PageFill fill;
        // The mark is filled under one spelling and looked up under two others, checking that case
        // is ignored.
        fill.SetMark(u"FloorMark"_s, c.column, c.row);
        const DrawnPage page = LayoutPage(def_, fill);
        ASSERT_TRUE(page.Mark(u"floormark"_s));
        EXPECT_EQ(page.Mark(u"floorMark"_s)->rect,
                  QRectF(c.centre - QPointF(15, 15), QSizeF(30, 30)));
        EXPECT_TRUE(page.faults.isEmpty());
    }

    PageFill outside;
    // Column 3 would need a fourth column line, so it is outside the three-line grid. The mark is
    // dropped and a fault is recorded instead.
    outside.SetMark(u"floorMark"_s, 3, 1);
    const DrawnPage page = LayoutPage(def_, outside);
    EXPECT_TRUE(page.marks.isEmpty());
    EXPECT_EQ(page.faults, QStringList{u"mark floorMark outside its grid"_s});
    EXPECT_TRUE(LayoutPage(def_, PageFill()).marks.isEmpty()) << "no cell, no mark";
}

TEST(PagePaint, ALabelWithABackgroundCoversWhatIsDrawnBelowIt) {
    const std::optional<PageDef> def = ParsePage(R"({"name": "P",
      "background": [{"shade": [0, 0, 100, 40], "colour": "#808080"}],
      "labels": [{"name": "a", "rect": [10, 10, 30, 20], "background": "#ffffff"},
                 {"name": "b", "rect": [60, 10, 30, 20]}]})");
    ASSERT_TRUE(def);
    // The image is exactly the shade's 100 by 40, so page units map one to one onto pixels. The
    // black fill would show through anywhere nothing is painted.
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintPage(painter, LayoutPage(*def, PageFill()));
    painter.end();
    // Label a has no text, yet its white background is still painted over the grey shade.
    EXPECT_EQ(image.pixelColor(25, 20), QColor(Qt::white)) << "even without a text";
    EXPECT_EQ(image.pixelColor(75, 20), QColor(0x80, 0x80, 0x80)) << "transparent";
}

// A quarter-turned label is fitted along its line (the box's height), keeps its box, and paints
// transparently, reading upwards from the box's lower edge.
TEST(PagePaint, ATurnedLabelFitsAlongItsLineAndReadsUpwards) {
    const std::optional<PageDef> def = ParsePage(R"({"name": "P",
      "background": [{"shade": [0, 0, 40, 200], "colour": "#808080"}],
      "labels": [{"name": "t", "rect": [10, 10, 17, 180], "rotation": 90, "fit": true,
                  "size": 9, "bold": true}]})");
    ASSERT_TRUE(def);
    const auto laid = [&](const QString& text) {
        PageFill fill;
        fill.SetText(u"t"_s, text);
        return LayoutPage(*def, fill);
    };
    // Twenty-four Ψ are too long for the box's 180-unit height at 9 points, so the text shrinks,
    // even though the box is only 17 wide.
    const DrawnPage longText = laid(QString(24, u'Ψ'));
    const DrawnText* turned = longText.Label(u"t"_s);
    EXPECT_LT(turned->style.pointSize, 9) << "shrunk to the box's height, not its width";
    EXPECT_LT(QFontMetricsF(PageFont(turned->style)).horizontalAdvance(turned->text), 180);
    EXPECT_EQ(turned->rect, QRectF(10, 10, 17, 180));
    EXPECT_EQ(laid(u"ΑΒ"_s).Label(u"t"_s)->style.pointSize, 9) << "a short text keeps its size";

    // The grey shade covers the whole white image, so any white pixel left would mean the turned
    // label painted a background.
    QImage image(40, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, laid(u"ΜΜΜ"_s));
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_NE(c, QColor(Qt::white)) << "nothing white is drawn at " << x << "," << y;
            // With a threshold of 0x60 = 96, the shade's 0x80 grey (lightness 128) is excluded, so
            // only the dark text counts as ink.
            if (c.lightness() < 0x60)
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isNull());
    // The ink must stay within the box's x range of 10 .. 27 (10 + 17).
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 27);
    EXPECT_GT(ink.height(), ink.width()) << "the line runs up the page";
    // The box spans y 10 .. 190. Text that starts at the lower edge and reads upwards leaves three
    // letters' ink in the lower half, ending between 180 and 190.
    EXPECT_GT(ink.top(), 100) << "it starts at the lower edge";
    EXPECT_GE(ink.bottom(), 180);
    EXPECT_LE(ink.bottom(), 190);
}
