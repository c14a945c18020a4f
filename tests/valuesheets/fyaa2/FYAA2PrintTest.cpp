/*
 * Drives the ΦΥΑΑ 2 page fillers straight from record images, with no window involved. Each test
 * sets fields in a `FyaaRecord`, calls a `FillFyaa2Page…` function or `Fyaa2Pages`, and reads the
 * texts or the ring mark from the `PageFill`. Some tests also lay out the page with `Page` or
 * `LayoutPage` to check where the ring and labels land. One test changes `Core().AAParams` and
 * restores it at the end, because the page list reads that shared state.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/pages/PageProbe.h"

// The fillers of ΦΥΑΑ 2's pages: a record image in, the pages' texts and the upper-floor ring
// out, checked on the fill and on the laid-out page the printer would get.

using namespace Qt::StringLiterals;
namespace F2 = FyaaLayout::Fyaa2;

// The ring's column is the floor's number, and its row is the SE band counted from 1. 1,490 lands
// in row 1 and 1,500 in row 2, so the band starts at 1,5, and 5,000 opens row 4. Without an upper
// floor no ring is placed.
TEST(Fyaa2Print, UpperFloorRingColumnAndRow) {
    struct Case {
        std::optional<BoolField> floor;
        QString se;
        std::optional<std::pair<int, int>> cell; // column, row
    };
    const Case cases[] = {
        {F2::cbCOr, u"2,400"_s, std::pair{3, 2}},
        {F2::cbAOr, u"1,490"_s, std::pair{1, 1}},
        {F2::cbBOr, u"1,500"_s, std::pair{2, 2}},
        {F2::cbDOr, u"4.99"_s, std::pair{4, 3}}, // the first dot reads as the decimal comma
        {F2::cbEOr, u"5,000"_s, std::pair{5, 4}},
        {F2::cbBOr, u""_s, std::pair{2, 1}},     // no SE: 0, the row the computation used
        {F2::cbBOr, u"κενό"_s, std::pair{2, 1}}, // unreadable: the same, and the print goes on
        {F2::cbIsogeio, u"2,400"_s, {}},         // a ground floor has no upper-floor cell
        {F2::cbYpogeio, u"2,400"_s, {}},
        {{}, u"2,400"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.se.toStdString());
        FyaaRecord sheet;
        // Only the floor flag under test is set, so a case with no floor leaves every floor box
        // clear.
        if (c.floor)
            sheet.image.Set(*c.floor, true);
        sheet.image.Set(F2::edSE5, c.se);
        const std::optional<PageFill::Cell> mark =
            FillFyaa2Page2(sheet, false).Mark(u"floorCircle"_s);
        // Presence is asserted first, so the column and row are read only from a ring that exists.
        ASSERT_EQ(mark.has_value(), c.cell.has_value());
        if (c.cell) {
            EXPECT_EQ(mark->column, c.cell->first);
            EXPECT_EQ(mark->row, c.cell->second);
        }
    }
}

TEST(Fyaa2Print, TheRingSitsOnTheDrawnCell) {
    FyaaRecord sheet;
    sheet.image.Set(F2::cbCOr, true);
    // With both C and E ticked, the ring must go to C's column.
    sheet.image.Set(F2::cbEOr, true); // only the first ticked floor counts
    sheet.image.Set(F2::edSE5, u"2,400"_s);
    const Page laid(u"FYAA2_21"_s, FillFyaa2Page2(sheet, false));
    const PageDef& def = laid.def;
    const DrawnMark* ring = laid.drawn.Mark(u"floorCircle"_s);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->column, 3);
    EXPECT_EQ(ring->row, 2);
    // A 30 × 30 rectangle, the diameter of a radius-15 circle.
    EXPECT_EQ(ring->rect.size(), QSizeF(30, 30)) << "radius 15";
    const GridDef* floors = def.Grid(u"floors"_s);
    ASSERT_TRUE(floors);
    // Grid column 3 spans the edges `columns[2]` to `columns[3]`, and row 2 spans `rows[1]` to
    // `rows[2]`, so the ring is centred in that cell.
    EXPECT_DOUBLE_EQ(ring->rect.center().x(), (floors->columns[2] + floors->columns[3]) / 2);
    EXPECT_DOUBLE_EQ(ring->rect.center().y(), (floors->rows[1] + floors->rows[2]) / 2);
    // The cell under the ring is the printed coefficient of floor 3 at SE 2,4.
    const PageTable* table = def.Table(u"floorTable"_s);
    // Table cells are offset from grid cells: floor 3 is table column 3 + 1 = 4, and SE band index
    // 1 is row 1 + 2 = 3.
    EXPECT_EQ(table->Cell(4, 3)->text, u"1,30"_s);
    EXPECT_TRUE(table->Cell(4, 3)->rect.contains(ring->rect.center()));
}

TEST(Fyaa2Print, LinesTermsAndYesMarksFromTheRecord) {
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ"_s;
    RecordImage& image = sheet.image;
    // Each stored text distinct, so a label reading the wrong copy shows.
    const std::pair<NumberTextField, const char16_t*> texts[] = {
        {F2::ed201, u"1500"},
        {F2::ed202, u"1,00"},
        {F2::edSE1, u"1,100"},
        {F2::ed209, u"1,101"},
        {F2::ed209Copy2, u"1,102"},
        {F2::ed209Copy3, u"1,103"},
        {F2::edSE3, u"0,441"},
        {F2::edSE3Copy2, u"0,442"},
        {F2::edSE4, u"0,661"},
        {F2::edSE4Copy2, u"0,662"},
        {F2::edSE5, u"2,400"},
        {F2::ed213, u"1,30"},
        {F2::edKB, u"5,001"},
        {F2::edKBCopy2, u"5,002"},
        {F2::edTotalKB, u"50,000"},
        {F2::edEpifania, u"150,001"},
        {F2::edEpifaniaCopy2, u"150,002"},
        {F2::edPatari1, u"6,000"},
        {F2::ed214, u"106,001"},
        {F2::ed214Copy2, u"106,002"},
        {F2::edPalaiotita, u"12"},
        {F2::ed222, u"0,75"},
        {F2::ed225, u"0,51"},
        {F2::ed225Copy2, u"0,52"},
        {F2::ed236, u"159.000,00"},
    };
    // Each copy holds a different text, so every label below proves which copy it reads. For
    // example, `qlSE2` takes `ed209`, `ql209` takes its third copy, and `qlKB1` takes `edKB`'s
    // second copy.
    for (const auto& [field, text] : texts)
        image.Set(field, QString::fromUtf16(text));
    image.Set(F2::cb202, true);
    image.Set(F2::cb218, true);
    image.Set(F2::cb225, true); // line 225 prints no yes mark

    const PageFill p2 = FillFyaa2Page2(sheet, true);
    const PageFill p3 = FillFyaa2Page3(sheet, true);
    const PageFill p4 = FillFyaa2Page4(sheet, true);
    // `qlE7` and `qlE8` both read `edPatari1`, and each page's `qlCode` is the descriptor, a slash
    // and that page's number.
    const std::tuple<const PageFill*, const char16_t*, const char16_t*> expected[] = {
        {&p2, u"ql201", u"1500"},
        {&p2, u"ql202B", u"NAI"},
        {&p2, u"ql203B", u""},
        {&p2, u"ql202", u"1,00"},
        {&p2, u"qlSE1", u"1,100"},
        {&p2, u"qlSE2", u"1,101"},
        {&p2, u"qlSE3", u"1,102"},
        {&p2, u"ql209", u"1,103"},
        {&p2, u"qlSE5", u"0,441"},
        {&p2, u"qlSE6", u"0,442"},
        {&p2, u"qlSE7", u"0,661"},
        {&p2, u"qlSE8", u"0,662"},
        {&p2, u"qlSE9", u"2,400"},
        {&p2, u"ql213", u"1,30"},
        {&p2, u"qlCode", u"ΚΑΤΑΣΤΗΜΑ/2"},
        {&p3, u"qlKB1", u"5,002"},
        {&p3, u"qlKB3", u"50,000"},
        {&p3, u"qlE1", u"150,002"},
        {&p3, u"qlE7", u"6,000"},
        {&p3, u"qlE8", u"6,000"},
        {&p3, u"qlE9", u"106,001"},
        {&p3, u"ql214", u"106,002"},
        {&p3, u"ql218B", u"NAI"},
        {&p3, u"qlCode", u"ΚΑΤΑΣΤΗΜΑ/3"},
        {&p4, u"qlPalaiotita", u"12"},
        {&p4, u"ql222", u"0,75"},
        {&p4, u"ql225", u"0,52"},
        {&p4, u"ql236", u"159.000,00"},
        {&p4, u"qlCode", u"ΚΑΤΑΣΤΗΜΑ/4"},
        {&p4, u"qlSaoBand1", u"Σ.Α.Ο. ≤\u00A00,40"},
    };
    for (const auto& [fill, label, text] : expected)
        EXPECT_EQ(fill->Text(QString::fromUtf16(label)), QString::fromUtf16(text))
            << QString::fromUtf16(label).toStdString();
    // Ticking `cb225` fills `ql225` but creates no yes-mark label on page four.
    EXPECT_FALSE(p4.HasText(u"ql225B"_s));
}

TEST(Fyaa2Print, CodeFollowsThePrintCodeSwitch) {
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΓΡΑΦΕΙΟ 3"_s;
    // With the switch off, or with no descriptor, the code label gets a single space rather than
    // an empty text.
    EXPECT_EQ(FillFyaa2Page3(sheet, false).Text(u"qlCode"_s), u" "_s);
    EXPECT_EQ(FillFyaa2Page3(sheet, true).Text(u"qlCode"_s), u"ΓΡΑΦΕΙΟ 3/3"_s);
    sheet.EntypoDescr.clear();
    EXPECT_EQ(FillFyaa2Page4(sheet, true).Text(u"qlCode"_s), u" "_s) << "as page 1";

    // The page list reads the switch of the program's parameters.
    sheet.EntypoDescr = u"ΓΡΑΦΕΙΟ 3"_s;
    // `pages[2]` is the third page; its filler takes the switch from `Core().AAParams`, which is
    // off until set here.
    const auto& pages = Fyaa2Pages();
    EXPECT_EQ(pages.pages[2].fill(sheet).Text(u"qlCode"_s), u" "_s);
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    EXPECT_EQ(pages.pages[2].fill(sheet).Text(u"qlCode"_s), u"ΓΡΑΦΕΙΟ 3/3"_s);
    EXPECT_EQ(pages.pages[0].fill(sheet).Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 2"_s);
    // The shared parameters are reset, so later tests see the switch off again.
    Core().AAParams = TAAParamsRec();
}

TEST(Fyaa2Print, EveryLabelAFillerNamesIsOnItsPageAndEveryLabelIsFilled) {
    FyaaRecord sheet;
    sheet.image.Set(F2::cbAOr, true);
    const auto& pages = Fyaa2Pages();
    // Four pages share one PDF name; the first page's filler is what gives the sheet name.
    ASSERT_EQ(pages.pages.size(), 4);
    EXPECT_EQ(pages.pdfName, u"FYAA2.Pdf"_s);
    ExpectFillersMatchTheirPages(pages, sheet);
}

TEST(Fyaa2Print, PagesTakeTheParametersFontOnAWhiteGround) {
    TAAParamsRec params;
    params.image.Set(AAParamsLayout::FontName, u"Courier New"_s);
    // Read as 00BBGGRR, the value has blue 0x80 and no red or green, which is the `QColor(0, 0,
    // 0x80)` expected below.
    params.image.Set(AAParamsLayout::FontColor, qint32(0x00800000)); // navy, as 00BBGGRR
    const std::pair<QString, QString> pages[] = {
        {u"FYAA2_21"_s, u"ql201"_s}, {u"FYAA2_22"_s, u"ql214"_s}, {u"FYAA2_23"_s, u"ql236"_s}};
    for (const auto& [name, label] : pages) {
        SCOPED_TRACE(name.toStdString());
        PageDef def = Page::Load(name);
        EXPECT_TRUE(def.labelFontFromParameters);
        ApplyParamsLabelFont(params, def);
        // An empty fill still lays out every label, so each label's style can be checked without
        // record data.
        const DrawnPage page = LayoutPage(def, PageFill());
        const DrawnText* value = page.Label(label);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->style.family, u"Courier New"_s);
        EXPECT_EQ(value->style.colour, QColor(0, 0, 0x80));
        EXPECT_EQ(value->style.background, QColor(Qt::white));
        // No label on these pages may shrink its text to fit.
        for (const LabelDef& each : def.labels)
            EXPECT_FALSE(each.fit) << "never fitted: " << each.name.toStdString();
    }
}
