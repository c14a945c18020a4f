/*
 * Tests list flow: ParseFlow reads a list description into a FlowDef with a page header, detail
 * bands and a summary placed in an area of the page. LayoutFlow then lays out a sequence of
 * FlowRow values, each naming a detail band with its own fill, onto as many DrawnPage values as
 * the rows need. It repeats the header on each page, asks a callback for each page's header fill
 * given that page's number and the page count, and places the summary after the last row or on a
 * new page when it does not fit. Rows marked joined stay with the row before them when a page
 * breaks.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/pages/PageFlow.h"

using namespace Qt::StringLiterals;

namespace {

// A list 200 high under a 40-high header: four 30-high rows fit a page, and the summary is 50.
const char* const kFlow = R"({
  "name": "LIST", "paper": "A4", "area": [20, 30, 700, 200],
  "labelStyle": {"font": "Arial", "size": 10},
  "pageHeader": {"name": "Head", "height": 40,
    "background": [{"caption": "Κατάσταση", "rect": [0, 0, 200, 20]}],
    "labels": [{"name": "qrPage", "rect": [600, 0, 100, 20]}]},
  "details": [
    {"name": "Line", "height": 30, "background": [{"rule": [0, 0, 700, 0]}],
     "labels": [{"name": "qrText", "rect": [5, 5, 600, 20], "size": 8}]},
    {"name": "More", "height": 30, "labels": [{"name": "qrMore", "rect": [5, 5, 600, 20]}]}],
  "summary": {"name": "Sum", "height": 50,
    "labels": [{"name": "qrTotal", "rect": [500, 10, 200, 20], "align": "right"}]}
})";

// Throws the parser's message so that a broken kFlow names its fault.
FlowDef Flow() {
    QString error;
    const std::optional<FlowDef> def = ParseFlow(kFlow, &error);
    if (!def)
        throw std::runtime_error(error.toStdString());
    return *def;
}

// "Line" rows fill qrText, and every other band name, including unknown ones, fills qrMore. A
// joined row continues the run begun by the row before it.
FlowRow Row(const QString& band, const QString& text, bool joined = false) {
    FlowRow row{band, {}, joined};
    row.fill.SetText(band == "Line"_L1 ? u"qrText"_s : u"qrMore"_s, text);
    return row;
}

// Each page's row texts and their tops, "text@top", in the page's order.
QStringList RowsOf(const DrawnPage& page) {
    QStringList out;
    // Only the two detail labels are collected. Their tops are absolute page positions: the row's
    // top plus the label's y of 5.
    for (const DrawnText& label : page.labels) {
        if (label.name == "qrText"_L1 || label.name == "qrMore"_L1)
            out << u"%1@%2"_s.arg(label.text).arg(label.rect.top());
    }
    return out;
}

} // namespace

TEST(PageFlow, ReadsBandsInsideTheirOwnCornerWithTheListsStyles) {
    const FlowDef def = Flow();
    EXPECT_EQ(def.area, QRectF(20, 30, 700, 200));
    ASSERT_TRUE(def.pageHeader && def.summary);
    EXPECT_EQ(def.pageHeader->height, 40);
    ASSERT_TRUE(def.Detail(u"line"_s)) << "names ignore case";
    // A band's labels keep positions relative to the band's own corner, so qrText stays at (5, 5)
    // rather than moving by the area's (20, 30).
    const LabelDef* text = def.Detail(u"Line"_s)->content.Label(u"qrText"_s);
    EXPECT_EQ(text->rect, QRectF(5, 5, 600, 20));
    EXPECT_EQ(text->style.pointSize, 8);
    EXPECT_EQ(def.Detail(u"More"_s)->content.Label(u"qrMore"_s)->style.pointSize, 10)
        << "a band takes the list's label style";
}

// For "no room for a row", the area is 100 high and the header takes 80, which leaves 20, less
// than one 30-high row. Every message names the list L.
TEST(PageFlow, RefusesWhatCannotFlowNamingTheList) {
    const struct {
        const char* why;
        const char* json;
    } cases[] = {
        {"no detail band", R"({"name": "L", "area": [0, 0, 700, 200], "details": []})"},
        {"a band without height",
         R"({"name": "L", "area": [0, 0, 700, 200], "details": [{"name": "D"}]})"},
        {"a band that is no page", R"({"name": "L", "area": [0, 0, 700, 200],
            "details": [{"name": "D", "height": 10, "labels": [{"rect": [0, 0, 1, 1]}]}]})"},
        {"no room for a row", R"({"name": "L", "area": [0, 0, 700, 100],
            "pageHeader": {"name": "H", "height": 80}, "details": [{"name": "D", "height": 30}]})"},
        {"no area", R"({"name": "L", "details": [{"name": "D", "height": 10}]})"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(ParseFlow(c.json, &error)) << c.why;
        EXPECT_TRUE(error.startsWith(u"Ο κατάλογος L δεν διαβάζεται"_s))
            << c.why << ": " << error.toStdString();
    }
}

TEST(PageFlow, FlowsRowsOverPagesWithTheHeaderOnEachAndTheSummaryLast) {
    const FlowDef def = Flow();
    // Rows start at 30 + 40 = 70 and five fit above 230. The run 4 .. 4'' no longer fits under
    // 3 and moves whole to the next page; the run 6 .. 6''''' is longer than a page and splits
    // where the page ends.
    QList<FlowRow> rows = {Row(u"Line"_s, u"1"_s), Row(u"Line"_s, u"2"_s), Row(u"Line"_s, u"3"_s),
                           Row(u"Line"_s, u"4"_s)};
    rows << Row(u"More"_s, u"4'"_s, true) << Row(u"More"_s, u"4''"_s, true);
    rows << Row(u"Line"_s, u"5"_s) << Row(u"Line"_s, u"6"_s);
    for (int i = 1; i <= 5; ++i)
        rows << Row(u"More"_s, u"6"_s + QString(i, u'\''), true);
    PageFill summary;
    summary.SetText(u"qrTotal"_s, u"150.000,50"_s);
    QList<std::pair<int, int>> asked;
    // The callback is given each page's number from 1 and the total page count, and it returns
    // that page's header fill.
    const QList<DrawnPage> pages = LayoutFlow(
        def, rows,
        [&](int page, int count) {
            asked << std::pair(page, count);
            PageFill fill;
            fill.SetText(u"qrPage"_s, u"%1/%2"_s.arg(page).arg(count));
            return fill;
        },
        summary);

    ASSERT_EQ(pages.size(), 4);
    // Each top is the row's top plus 5, so 70 + 5 = 75, then 105, 135 and so on.
    EXPECT_EQ(RowsOf(pages[0]), (QStringList{u"1@75"_s, u"2@105"_s, u"3@135"_s}));
    EXPECT_EQ(RowsOf(pages[1]),
              (QStringList{u"4@75"_s, u"4'@105"_s, u"4''@135"_s, u"5@165"_s, u"6@195"_s}));
    EXPECT_EQ(RowsOf(pages[2]), (QStringList{u"6'@75"_s, u"6''@105"_s, u"6'''@135"_s,
                                             u"6''''@165"_s, u"6'''''@195"_s}));
    // Page 3 ends at 70 + 5 * 30 = 220, and a 50-high summary would reach 270, past the area's
    // bottom at 230.
    EXPECT_EQ(RowsOf(pages[3]), QStringList{}) << "the summary did not fit under the rows";
    // On a page of its own, the summary starts at the rows' top of 70. Its label at (500, 10) plus
    // the area's corner (20, 30) gives (520, 80).
    EXPECT_EQ(pages[3].Label(u"qrTotal"_s)->rect, QRectF(520, 80, 200, 20));
    EXPECT_EQ(pages[3].Text(u"qrTotal"_s), u"150.000,50"_s);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pages[p].Text(u"qrPage"_s), u"%1/4"_s.arg(p + 1));
        ASSERT_EQ(pages[p].captions.size(), 1);
        // The header caption and qrPage sit at the area's corner on every page: (0, 0) + (20, 30)
        // and (600, 0) + (20, 30).
        EXPECT_EQ(pages[p].captions[0].rect, QRectF(20, 30, 200, 20));
        EXPECT_EQ(pages[p].Label(u"qrPage"_s)->rect, QRectF(620, 30, 100, 20));
        EXPECT_TRUE(pages[p].faults.isEmpty());
        EXPECT_EQ(pages[p].Label(u"qrTotal"_s) != nullptr, p == 3);
    }
    // The callback was called once for each of the four pages.
    EXPECT_EQ(asked.size(), 4);

    // Five rows fill the page; a total moves to a page of its own, a summary without text is
    // left out rather than printing a page with nothing on it.
    const QList<FlowRow> five = rows.mid(0, 3) + rows.mid(6, 2);
    EXPECT_EQ(LayoutFlow(def, five, {}, summary).size(), 2);
    const QList<DrawnPage> blank = LayoutFlow(def, five);
    ASSERT_EQ(blank.size(), 1);
    EXPECT_FALSE(blank[0].Label(u"qrTotal"_s));
    // The summary band is still placed, without text, when it fits under the rows on the last
    // page.
    EXPECT_TRUE(LayoutFlow(def, rows.mid(0, 1))[0].Label(u"qrTotal"_s)) << "where it fits";

    // A row naming an unknown band yields a single page that carries the fault "no band Nope".
    const QList<DrawnPage> lacking = LayoutFlow(def, {Row(u"Nope"_s, u"1"_s)});
    ASSERT_EQ(lacking.size(), 1);
    EXPECT_EQ(lacking[0].faults, QStringList{u"no band Nope"_s});
}
