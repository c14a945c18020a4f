#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa5/FYAA5Print.h"
#include "valuesheets/pages/PageProbe.h"

// The filler of ΦΥΑΑ 5's page 2: a record image in, the page's texts and the floor box out,
// checked on the fill and on the laid-out page the printer would get.

using namespace Qt::StringLiterals;
namespace F5 = FyaaLayout::Fyaa5;

namespace {

constexpr NumberTextField kWorkingSE = FyaaLayout::Working(2);

} // namespace

// The row follows the calculation's bands (SE up to 1,00 is the first); a sheet with no SE
// draws no box and still prints.
TEST(Fyaa5Print, FloorBoxColumnAndRow) {
    struct Case {
        std::optional<BoolField> floor;
        QString se;
        std::optional<std::pair<int, int>> cell; // column, row
        QString qlSE;
    };
    const Case cases[] = {
        {F5::cbYpogeio, u"1,000"_s, std::pair{1, 1}, u"1,000"_s},
        {F5::cbYpogeio, u"0,800"_s, std::pair{1, 1}, u"0,800"_s},
        {F5::cbYpogeio, u"1,010"_s, std::pair{1, 2}, u"1,010"_s},
        {F5::cbIsogeio, u"2,500"_s, std::pair{2, 3}, u"2,500"_s},
        {F5::cbOrofos, u"3.5"_s, std::pair{3, 4}, u"3.5"_s}, // the first dot reads as the comma
        {F5::cbIsogeio, u""_s, {}, u""_s},                   // no SE: no box
        {F5::cbIsogeio, u"κενό"_s, {}, u"κενό"_s}, // unreadable: no box, the print goes on
        {F5::cb503, u"2,000"_s, {}, u""_s},        // open air: no box, no SE
        {F5::cb504, u"2,000"_s, {}, u""_s},
        {{}, u"2,000"_s, {}, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.se.toStdString());
        FyaaRecord sheet;
        if (c.floor)
            sheet.image.Set(*c.floor, true);
        sheet.image.Set(kWorkingSE, c.se);
        const PageFill fill = FillFyaa5Page2(sheet, false);
        const std::optional<PageFill::Cell> mark = fill.Mark(u"floorMark"_s);
        ASSERT_EQ(mark.has_value(), c.cell.has_value());
        if (c.cell) {
            EXPECT_EQ(mark->column, c.cell->first);
            EXPECT_EQ(mark->row, c.cell->second);
        }
        EXPECT_EQ(fill.Text(u"qlSE"_s), c.qlSE);
        // The page lays out whatever the SE.
        const Page laid(u"FYAA5_21"_s, fill);
        EXPECT_EQ(laid.drawn.Mark(u"floorMark"_s) != nullptr, c.cell.has_value());
    }
}

TEST(Fyaa5Print, TheBoxSitsOnTheDrawnCell) {
    FyaaRecord sheet;
    sheet.image.Set(F5::cbIsogeio, true);
    sheet.image.Set(F5::cbOrofos, true); // only the first ticked floor counts
    sheet.image.Set(kWorkingSE, u"2,500"_s);
    const Page laid(u"FYAA5_21"_s, FillFyaa5Page2(sheet, false));
    const PageDef& def = laid.def;
    const DrawnMark* box = laid.drawn.Mark(u"floorMark"_s);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->shape, MarkShape::Rectangle);
    EXPECT_EQ(box->rect.size(), QSizeF(30, 16));
    const GridDef* floors = def.Grid(u"floors"_s);
    ASSERT_TRUE(floors);
    EXPECT_DOUBLE_EQ(box->rect.center().x(), (floors->columns[1] + floors->columns[2]) / 2);
    EXPECT_DOUBLE_EQ(box->rect.center().y(), (floors->rows[2] + floors->rows[3]) / 2);
    // The cell under the box is the printed coefficient of the ground floor at SE 2,5.
    const PageTable* table = def.Table(u"floorTable"_s);
    EXPECT_EQ(table->Cell(3, 4)->text, u"0,40"_s);
    EXPECT_TRUE(table->Cell(3, 4)->rect.contains(box->rect));
}

TEST(Fyaa5Print, LinesAndYesMarksFromTheRecord) {
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΘΕΣΗ Π1"_s;
    RecordImage& image = sheet.image;
    // Each stored text distinct, so a label reading the wrong copy shows.
    const std::pair<NumberTextField, const char16_t*> texts[] = {
        {F5::ed505, u"12,001"},         {F5::ed505Copy2, u"12,002"}, {F5::edPalaiotita, u"11"},
        {F5::edPalaiotitaCopy2, u"12"}, {F5::ed501, u"1500"},        {F5::ed502, u"0,25"},
        {F5::ed506, u"0,85"},           {F5::ed509, u"0,51"},        {F5::ed510, u"1,00"},
        {F5::ed518, u"0,90"},           {F5::ed519, u"3.825,00"},    {kWorkingSE, u"2,000"},
    };
    for (const auto& [field, text] : texts)
        image.Set(field, QString::fromUtf16(text));
    image.Set(F5::cbYpogeio, true);
    image.Set(F5::cb509, true); // line 509 prints no yes mark
    image.Set(F5::cb510, true);
    image.Set(F5::cb518, true);

    const PageFill fill = FillFyaa5Page2(sheet, true);
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"qlCode", u"ΘΕΣΗ Π1/2"}, {u"ql501", u"1500"},
        {u"qlSE", u"2,000"},       {u"ql502", u"0,25"},
        {u"ql503B", u""},          {u"ql505", u"12,002"},
        {u"ql506", u"0,85"},       {u"qlPalaiotita", u"12"},
        {u"ql509", u"0,51"},       {u"ql510", u"1,00"},
        {u"ql510B", u"NAI"},       {u"ql511B", u""},
        {u"ql518", u"0,90"},       {u"ql518B", u"NAI"},
        {u"ql519", u"3.825,00"},   {u"qlSeBand1", u"Σ.Ε. ≤\u00A01,00"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(fill.Text(QString::fromUtf16(label)), QString::fromUtf16(text))
            << QString::fromUtf16(label).toStdString();
    EXPECT_FALSE(fill.HasText(u"ql509B"_s));
}

// An open-air space: no box, no SE, its yes mark; an unfinished one prints no age.
TEST(Fyaa5Print, OpenAirAndUnfinishedSpaces) {
    FyaaRecord sheet;
    sheet.image.Set(F5::cb503, true);
    sheet.image.Set(F5::ed503, u"0,10"_s);
    sheet.image.Set(F5::cb511, true);
    sheet.image.Set(F5::ed511, u"0,80"_s);
    sheet.image.Set(kWorkingSE, u"2,000"_s);
    const PageFill fill = FillFyaa5Page2(sheet, false);
    EXPECT_FALSE(fill.Mark(u"floorMark"_s));
    EXPECT_EQ(fill.Text(u"qlSE"_s), QString());
    EXPECT_EQ(fill.Text(u"ql503B"_s), u"NAI"_s);
    EXPECT_EQ(fill.Text(u"ql503"_s), u"0,10"_s);
    EXPECT_EQ(fill.Text(u"ql506"_s), QString());
    EXPECT_EQ(fill.Text(u"qlPalaiotita"_s), QString());
    EXPECT_EQ(fill.Text(u"qlCode"_s), u" "_s);
}

TEST(Fyaa5Print, EveryLabelAFillerNamesIsOnItsPageAndEveryLabelIsFilled) {
    FyaaRecord sheet;
    sheet.image.Set(F5::cbOrofos, true);
    sheet.image.Set(kWorkingSE, u"2,000"_s);
    const auto& pages = Fyaa5Pages();
    ASSERT_EQ(pages.pages.size(), 2);
    EXPECT_EQ(pages.pdfName, u"FYAA5.Pdf"_s);
    EXPECT_EQ(pages.pages[1].title, u"Φ.Υ.Α.Α.(5) Σελ.2"_s);
    ExpectFillersMatchTheirPages(pages, sheet);
    EXPECT_EQ(pages.pages[0].fill(sheet).Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 5"_s);
}

TEST(Fyaa5Print, PageTakesTheParametersFontOnAWhiteGround) {
    TAAParamsRec params;
    params.image.Set(AAParamsLayout::FontName, u"Courier New"_s);
    PageDef def = Page::Load(u"FYAA5_21"_s);
    EXPECT_TRUE(def.labelFontFromParameters);
    ApplyParamsLabelFont(params, def);
    const DrawnPage page = LayoutPage(def, PageFill());
    const DrawnText* value = page.Label(u"ql519"_s);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->style.family, u"Courier New"_s);
    EXPECT_EQ(value->style.background, QColor(Qt::white));
    for (const LabelDef& each : def.labels)
        EXPECT_FALSE(each.fit) << "never fitted: " << each.name.toStdString();
}
