/*
 * Each test builds a FyaaRecord by setting text and check fields in its image, fills a page either
 * through FillFyaa3Page2/3/4 or through the fillers that Fyaa3Pages() holds, and reads back named
 * labels from the resulting PageFill. WithTerms seeds the eight fraction terms, and FractionRow
 * reads a pair of fraction rows back in the same order, so the two compare directly. Most inputs
 * get distinct texts, so a label that reads the wrong field or the wrong copy shows a different
 * value. One test turns on the global PrintCode switch in Core().AAParams and resets it at the
 * end, and tests that run after it rely on that reset.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/pages/PageProbe.h"

// The fillers of ΦΥΑΑ 3's pages: a record image in, the pages' texts out, checked on the fill
// and on the laid-out page the printer would get.

using namespace Qt::StringLiterals;
namespace F3 = FyaaLayout::Fyaa3;

namespace {

// The row-314 inputs, each a distinct text, in the order the fraction rows print them.
const std::pair<NumberTextField, QString> kTerms[] = {
    {F3::edTEp, u"10,001"_s}, {F3::edIsog, u"20,002"_s},       {F3::edSE3, u"1,200"_s},
    {F3::edTE, u"30,003"_s},  {F3::edEpifania4, u"250,000"_s}, {F3::edSAO3, u"0,8000"_s},
    {F3::edK3, u"0,50"_s},    {F3::edSEMeionEna1, u"0,200"_s},
};

// The record holds only the eight kTerms texts; every other field keeps the value a default
// FyaaRecord has.
FyaaRecord WithTerms() {
    FyaaRecord sheet;
    for (const auto& [field, text] : kTerms)
        sheet.image.Set(field, text);
    return sheet;
}

// The texts of a fraction row's labels (qlK<first>1 … qlK<first + 1>4).
QStringList FractionRow(const PageFill& fill, int first) {
    QStringList texts;
    // Row first is read before row first + 1, four terms each, so the eight texts come out in
    // kTerms' order; first = 1 reads qlK11…qlK14 and then qlK21…qlK24.
    for (int row : {first, first + 1}) {
        for (int term = 1; term <= 4; ++term)
            texts << fill.Text(u"qlK%1%2"_s.arg(row).arg(term));
    }
    return texts;
}

} // namespace

// The eight terms land in rows 1–2 when ed314 has a value and in rows 3–4 when ed315 has one, and
// each line's value is echoed in both its plain and its A label.
TEST(Fyaa3Print, FractionTermsPrintInTheRowOfThePrintedLine) {
    QStringList terms;
    for (const auto& term : kTerms)
        terms << term.second;
    // Eight empty texts: what a fraction row pair reads when its line is empty.
    const QStringList none(8, QString());
    struct Case {
        QString ed314, ed315;
        bool firstRow, secondRow;
    };
    const Case cases[] = {
        {u"0,2500"_s, u""_s, true, false},
        {u""_s, u"0,7500"_s, false, true},
        {u""_s, u""_s, false, false},
        {u"0,2500"_s, u"0,7500"_s, true, true}, // a record the computation never writes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.ed314 + u" | "_s + c.ed315).toStdString());
        // A fresh record for each case, so one case's ed314 or ed315 cannot carry into the next.
        FyaaRecord sheet = WithTerms();
        sheet.image.Set(F3::ed314, c.ed314);
        sheet.image.Set(F3::ed315, c.ed315);
        const PageFill fill = FillFyaa3Page3(sheet, false);
        EXPECT_EQ(FractionRow(fill, 1), c.firstRow ? terms : none);
        EXPECT_EQ(FractionRow(fill, 3), c.secondRow ? terms : none);
        EXPECT_EQ(fill.Text(u"ql314"_s), c.ed314);
        EXPECT_EQ(fill.Text(u"ql314A"_s), c.ed314);
        EXPECT_EQ(fill.Text(u"ql315"_s), c.ed315);
        EXPECT_EQ(fill.Text(u"ql315A"_s), c.ed315);
    }
}

// Three labels print only for a nonzero ratio: "0,500" and "0,001" print, while "0,000", "0" and
// an empty text all count as zero.
TEST(Fyaa3Print, VerticalOwnershipOnlyWhenItsRatioIsNotZero) {
    struct Case {
        QString ratio;
        bool printed;
    };
    const Case cases[] = {
        {u"0,500"_s, true}, {u"0,001"_s, true}, {u"0,000"_s, false},
        {u""_s, false},     {u"0"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio.toStdString());
        FyaaRecord sheet;
        sheet.image.Set(F3::edEpifVertIdiokt, u"60,000"_s); // the first copy, not printed
        // The first copy holds 60,000 and this one holds 125,000, so qlK51 showing 125,000 tells
        // which copy the filler reads.
        sheet.image.Set(F3::edEpifVertIdioktCopy2, u"125,000"_s);
        sheet.image.Set(F3::edEpifania6, u"250,000"_s);
        sheet.image.Set(F3::ed317, c.ratio);
        const PageFill fill = FillFyaa3Page4(sheet, false);
        EXPECT_EQ(fill.Text(u"qlK51"_s), c.printed ? u"125,000"_s : QString());
        EXPECT_EQ(fill.Text(u"qlK61"_s), c.printed ? u"250,000"_s : QString());
        EXPECT_EQ(fill.Text(u"ql317"_s), c.printed ? c.ratio : QString());
    }
}

// Copies get neighbouring but distinct texts: edKB holds 10,001 and edKBCopy2 holds 10,002, and
// the expectations show which one each label prints (qlKB1 prints 10,002, ql316 prints 0,90 from
// ed316Copy2).
TEST(Fyaa3Print, LinesTermsAndYesMarksFromTheRecord) {
    FyaaRecord sheet;
    RecordImage& image = sheet.image;
    const std::pair<NumberTextField, const char16_t*> texts[] = {
        {F3::edTZ1, u"500"},           {F3::edSAO1, u"0,8000"},
        {F3::edTO1, u"100,000"},       {F3::edSE1, u"1,200"},
        {F3::edK1, u"0,50"},           {F3::ed301, u"1,000"},
        {F3::edTO4, u"100,001"},       {F3::edSAO2, u"0,8001"},
        {F3::edK2, u"0,51"},           {F3::edSEMeionEna, u"0,201"},
        {F3::edTO5, u"12,500"},        {F3::edDTO, u"112,500"},
        {F3::ed302, u"112,501"},       {F3::edKB, u"10,001"},
        {F3::edKBCopy2, u"10,002"},    {F3::edTotalKB, u"300,000"},
        {F3::edEpifania, u"500,001"},  {F3::edEpifaniaCopy2, u"500,002"},
        {F3::edEpifania3, u"400,000"}, {F3::ed308, u"400,001"},
        {F3::ed316, u"0,91"},          {F3::ed316Copy2, u"0,90"},
        {F3::ed319, u"250,001"},       {F3::ed319Copy2, u"250,002"},
        {F3::ed320, u"294.300,00"},
    };
    for (const auto& [field, text] : texts)
        image.Set(field, QString::fromUtf16(text));
    // Only these three boxes are ticked, so ql303B, ql312B and ql316B read NAI, while the unticked
    // 304, 313 and 318 read empty.
    image.Set(F3::cb303, true);
    image.Set(F3::cb316, true);
    image.Set(F3::cb312, true);

    const PageFill p2 = FillFyaa3Page2(sheet, false);
    const PageFill p3 = FillFyaa3Page3(sheet, false);
    const PageFill p4 = FillFyaa3Page4(sheet, false);
    const std::tuple<const PageFill*, const char16_t*, const char16_t*> expected[] = {
        {&p2, u"qlTZ1", u"500"},        {&p2, u"qlSAO1", u"0,8000"},
        {&p2, u"qlSE1", u"1,200"},      {&p2, u"ql301", u"1,000"},
        {&p2, u"qlTO4", u"100,001"},    {&p2, u"qlSAO2", u"0,8001"},
        {&p2, u"qlK2", u"0,51"},        {&p2, u"qlSE2", u"0,201"},
        {&p2, u"qlTO5", u"12,500"},     {&p2, u"qlDTO", u"112,500"},
        {&p2, u"ql302", u"112,501"},    {&p2, u"ql303B", u"NAI"},
        {&p2, u"ql304B", u""},          {&p2, u"qlKB1", u"10,002"},
        {&p2, u"qlKB3", u"300,000"},    {&p2, u"qlEpifania", u"500,002"},
        {&p2, u"qlE3", u"400,000"},     {&p2, u"ql308", u"400,001"},
        {&p2, u"qlCode", u" "},         {&p3, u"ql312B", u"NAI"},
        {&p3, u"ql313B", u""},          {&p4, u"ql316B", u"NAI"},
        {&p4, u"ql316", u"0,90"},       {&p4, u"ql319", u"250,002"},
        {&p4, u"ql320", u"294.300,00"}, {&p4, u"ql318B", u""},
    };
    for (const auto& [fill, label, text] : expected)
        EXPECT_EQ(fill->Text(QString::fromUtf16(label)), QString::fromUtf16(text))
            << QString::fromUtf16(label).toStdString();
}

// With the switch on, the description gets the suffix "/3" and the whole text is cut at 52 places.
// 50 + 2 fits exactly, 51 + 2 loses the "3", and 60 characters keep 52. An empty description and
// the switch off both give a single space.
TEST(Fyaa3Print, CodeFollowsThePrintCodeSwitchCutAt52) {
    struct Case {
        qsizetype descrLength;
        QString code; // of page 3, with the switch on
    };
    const QString long60(60, u'Ο');
    const Case cases[] = {
        {10, QString(10, u'Ο') + u"/3"_s}, {50, QString(50, u'Ο') + u"/3"_s}, // exactly 52
        {51, QString(51, u'Ο') + u"/"_s},  {60, QString(52, u'Ο')},           {0, u" "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descrLength);
        FyaaRecord sheet;
        sheet.EntypoDescr = long60.left(c.descrLength);
        EXPECT_EQ(FillFyaa3Page3(sheet, true).Text(u"qlCode"_s), c.code);
        EXPECT_EQ(FillFyaa3Page3(sheet, false).Text(u"qlCode"_s), u" "_s);
    }
    // An emoji that the 52nd place would cut in two is left out whole.
    FyaaRecord fish;
    fish.EntypoDescr = long60.left(51) + u"🐠"_s;
    EXPECT_EQ(FillFyaa3Page3(fish, true).Text(u"qlCode"_s), long60.left(51));
    fish.EntypoDescr = long60.left(50) + u"🐠"_s;
    EXPECT_EQ(FillFyaa3Page3(fish, true).Text(u"qlCode"_s), long60.left(50) + u"🐠"_s);
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΟΙΚΟΠΕΔΟ"_s;
    // These fillers take no switch argument; they read PrintCode from Core().AAParams, so the
    // first call sees it off. pages[3] gives the suffix /4, where FillFyaa3Page3 gives /3.
    const auto& pages = Fyaa3Pages();
    EXPECT_EQ(pages.pages[3].fill(sheet).Text(u"qlCode"_s), u" "_s);
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    EXPECT_EQ(pages.pages[3].fill(sheet).Text(u"qlCode"_s), u"ΟΙΚΟΠΕΔΟ/4"_s);
    EXPECT_EQ(pages.pages[0].fill(sheet).Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 3"_s);
    // This restores the default parameters, so the switch set above does not leak into later
    // tests.
    Core().AAParams = TAAParamsRec();
}

// Every page names only labels that its layout has, and every label is filled. The layout pages
// after the first take their label font from the parameters, never fit their text, and have white
// backgrounds.
TEST(Fyaa3Print, EveryLabelAFillerNamesIsOnItsPageAndEveryLabelIsFilled) {
    const auto& pages = Fyaa3Pages();
    ASSERT_EQ(pages.pages.size(), 4);
    EXPECT_EQ(pages.pdfName, u"FYAA3.Pdf"_s);
    const FyaaRecord sheet = WithTerms();
    ExpectFillersMatchTheirPages(pages, sheet);
    // The loop starts at index 1, so pages[0] is left out of these layout checks.
    for (qsizetype i = 1; i < pages.pages.size(); ++i) {
        const PageDef def = Page::Load(QFileInfo(pages.pages[i].path).baseName());
        SCOPED_TRACE(def.name.toStdString());
        EXPECT_TRUE(def.labelFontFromParameters);
        for (const LabelDef& label : def.labels) {
            EXPECT_FALSE(label.fit) << label.name.toStdString();
            // qlSheetName and qlPageNo are exempt from the white background rule.
            if (label.name != u"qlSheetName"_s && label.name != u"qlPageNo"_s) {
                EXPECT_EQ(label.style.background, QColor(Qt::white)) << label.name.toStdString();
            }
        }
    }
}
