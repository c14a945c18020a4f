/*
 * Feeds record images to FillFyaa4Page2 and checks the text each label receives. It then lays out
 * the page definition to check the label font taken from the program's parameters. The second
 * argument of FillFyaa4Page2 decides whether the sheet code is written. Fyaa4Pages reads the same
 * switch from Core().AAParams, so the test that sets it restores the default parameters
 * afterwards.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/fyaa4/FYAA4Print.h"
#include "valuesheets/pages/PageProbe.h"

// The filler of ΦΥΑΑ 4's page 2: a record image in, the page's texts out, checked on the fill
// and on the laid-out page the printer would get.

using namespace Qt::StringLiterals;
namespace F4 = FyaaLayout::Fyaa4;

namespace {

// Writes each text into its numeric field, so a test can set many fields in one call.
void Fill(RecordImage& image,
          std::initializer_list<std::pair<NumberTextField, const char16_t*>> t) {
    for (const auto& [field, text] : t)
        image.Set(field, QString::fromUtf16(text));
}

} // namespace

// The SE and its product print beside the position's line that printed, and nowhere else.
TEST(Fyaa4Print, TheSePairsPrintOnlyBesideAPrintedLine) {
    // There is one case per position line. The last case has no SE pair, so all eight pair labels
    // must stay empty for it.
    const struct {
        const char* what;
        NumberTextField line;
        const char16_t* shown;
        const char* se;      // the pair's SE label
        const char* product; // and its product's
    } cases[] = {
        {"ground floor", F4::ed402, u"0,60", "qlSE1", "qlSE2"},
        {"basement from the street", F4::ed403, u"0,50", "qlSE3", "qlSE4"},
        {"from the yard", F4::ed404, u"0,40", "qlSE5", "qlSE6"},
        {"from a shop", F4::ed405, u"0,30", "qlSE7", "qlSE8"},
        {"from inside only", F4::ed406, u"0,15", nullptr, nullptr},
    };
    // Each case expects only its own two pair labels filled and the other six empty.
    const char* pairs[] = {"qlSE1", "qlSE2", "qlSE3", "qlSE4", "qlSE5", "qlSE6", "qlSE7", "qlSE8"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FyaaRecord sheet;
        sheet.image.Set(F4::edSE1, u"2,00"_s);
        sheet.image.Set(c.line, QString::fromUtf16(c.shown));
        const PageFill fill = FillFyaa4Page2(sheet, false);
        // qlSE prints edSE1 in every case, including the one without a pair.
        EXPECT_EQ(fill.Text(u"qlSE"_s), u"2,00"_s) << "the SE whatever the position";
        for (const char* label : pairs) {
            const QString name = QLatin1String(label);
            QString expected;
            // The SE label repeats the SE, and the product label repeats the line's shown factor;
            // every other label must be empty.
            if (c.se && qstrcmp(label, c.se) == 0)
                expected = u"2,00"_s;
            else if (c.product && qstrcmp(label, c.product) == 0)
                expected = QString::fromUtf16(c.shown);
            EXPECT_EQ(fill.Text(name), expected) << label;
        }
    }
}

TEST(Fyaa4Print, LinesAndYesMarksFromTheRecord) {
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΑΠΟΘΗΚΗ Υ1"_s;
    RecordImage& image = sheet.image;
    // Each stored text distinct, so a label reading the wrong copy shows.
    Fill(image, {{F4::ed401, u"1500"},
                 {F4::edSE1, u"2,00"},
                 {F4::ed402, u"0,60"},
                 {F4::ed407, u"10,01"},
                 {F4::ed407Copy2, u"10,02"},
                 {F4::edPalaiotita, u"12"},
                 {F4::edPalaiotitaCopy2, u"13"},
                 {F4::ed409, u"0,85"},
                 {F4::ed412, u"0,85"},
                 {F4::ed418, u"1,00"},
                 {F4::ed423, u"7.650,00"}});
    // cbIsogeio ticked, with ed402 at 0,60, fills the first SE pair, qlSE1 and qlSE2.
    image.Set(F4::cbIsogeio, true);
    image.Set(F4::cb406, true); // ticked, but no basement: a yes mark beside an empty line
    image.Set(F4::cb412, true); // line 412 prints no yes mark
    image.Set(F4::cb418, true);

    // Passing true asks for the code, which prints as the description followed by /2.
    const PageFill p2 = FillFyaa4Page2(sheet, true);
    // The expected texts show which copy each label reads. ql407 shows ed407Copy2's 10,02, while
    // qlPalaiotita shows edPalaiotita's 12, not its copy's 13.
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"qlCode", u"ΑΠΟΘΗΚΗ Υ1/2"},
        {u"ql401", u"1500"},
        {u"ql402", u"0,60"},
        {u"qlSE", u"2,00"},
        {u"qlSE1", u"2,00"},
        {u"qlSE2", u"0,60"},
        {u"qlSE3", u""},
        {u"ql406", u""},
        {u"ql406B", u"NAI"},
        {u"ql407", u"10,02"},
        {u"qlPalaiotita", u"12"},
        {u"ql409", u"0,85"},
        {u"ql412", u"0,85"},
        {u"ql418", u"1,00"},
        {u"ql418B", u"NAI"},
        {u"ql419B", u""},
        {u"ql423", u"7.650,00"},
        {u"qlAgeBand1", u"1 - 5 χρόνια"},
    };
    for (const auto& [label, text] : expected)
        EXPECT_EQ(p2.Text(QString::fromUtf16(label)), QString::fromUtf16(text))
            << QString::fromUtf16(label).toStdString();
    EXPECT_FALSE(p2.HasText(u"ql412B"_s));
    EXPECT_FALSE(p2.HasText(u"ql417"_s));
}

TEST(Fyaa4Print, AnEmptySheetPrintsOnlyItsCode) {
    FyaaRecord sheet;
    const PageFill off = FillFyaa4Page2(sheet, false);
    // With the code switched off, qlCode holds a single space, not an empty string.
    EXPECT_EQ(off.Text(u"qlCode"_s), u" "_s);
    for (const QString& name : off.TextNames()) {
        // Besides the header's sheet name and page, and the age bands' headings.
        if (name != u"qlCode"_s && name != u"qlSheetName"_s && name != u"qlPageNo"_s &&
            !name.startsWith(u"qlAgeBand"_s)) {
            EXPECT_EQ(off.Text(name), QString()) << name.toStdString();
        }
    }
    sheet.EntypoDescr = u"ΑΠΟΘΗΚΗ"_s;
    EXPECT_EQ(FillFyaa4Page2(sheet, false).Text(u"qlCode"_s), u" "_s);
    // Even with a description set, the code prints only when asked for.
    EXPECT_EQ(FillFyaa4Page2(sheet, true).Text(u"qlCode"_s), u"ΑΠΟΘΗΚΗ/2"_s);

    // The page list reads the switch of the program's parameters.
    const auto& pages = Fyaa4Pages();
    // pages[1] is page 2. With PrintCode unset in the parameters, its filler prints no code.
    EXPECT_EQ(pages.pages[1].fill(sheet).Text(u"qlCode"_s), u" "_s);
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    EXPECT_EQ(pages.pages[1].fill(sheet).Text(u"qlCode"_s), u"ΑΠΟΘΗΚΗ/2"_s);
    EXPECT_EQ(pages.pages[0].fill(sheet).Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 4"_s);
    // Restores the default parameters so later tests see PrintCode off again.
    Core().AAParams = TAAParamsRec();
}

TEST(Fyaa4Print, TwoPagesEveryLabelFilledInTheParametersFont) {
    FyaaRecord sheet;
    sheet.image.Set(F4::cbYpogeio, true);
    const auto& pages = Fyaa4Pages();
    ASSERT_EQ(pages.pages.size(), 2);
    EXPECT_EQ(pages.pdfName, u"FYAA4.Pdf"_s);
    EXPECT_EQ(pages.pages[1].title, u"Φ.Υ.Α.Α.(4) Σελ.2"_s);
    ExpectFillersMatchTheirPages(pages, sheet);

    TAAParamsRec params;
    params.image.Set(AAParamsLayout::FontName, u"Courier New"_s);
    params.image.Set(AAParamsLayout::FontColor, qint32(0x00800000)); // navy, as 00BBGGRR
    PageDef def = Page::Load(u"FYAA4_21"_s);
    EXPECT_TRUE(def.labelFontFromParameters);
    ApplyParamsLabelFont(params, def);
    // An empty fill is enough here, because the style comes from the definition and the
    // parameters, not from the texts.
    const DrawnPage page = LayoutPage(def, PageFill());
    const DrawnText* value = page.Label(u"ql423"_s);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->style.family, u"Courier New"_s);
    // 0x00800000 read as 00BBGGRR puts 0x80 in the blue byte, giving QColor(0, 0, 0x80).
    EXPECT_EQ(value->style.colour, QColor(0, 0, 0x80));
    EXPECT_EQ(value->style.background, QColor(Qt::white));
    // No label in the definition may have fit switched on.
    for (const LabelDef& each : def.labels)
        EXPECT_FALSE(each.fit) << "never fitted: " << each.name.toStdString();
}
