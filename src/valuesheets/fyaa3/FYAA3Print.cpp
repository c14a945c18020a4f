/*
 * Fills the plot sheet's printed pages 2 to 4 from the texts stored in a record, without
 * recomputing. Each page starts from the shared calculation header with the sheet number and the
 * code length. It then prints its lines from a table of line number, value field and tick field,
 * and page 2 also prints its term labels. The plot fraction on page 3 and the vertical ownership
 * on page 4 are filled by hand. Fyaa3Pages ties each page's template, title and filler together,
 * with page 1 being the shared one.
 */
#include "FYAA3Print.h"

#include "core/records/EntypaRecords.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/pages/FyaaLines.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace F3 = FyaaLayout::Fyaa3;

namespace {

constexpr int kSheet = 3; // the sheet's number in the pages' header

// Each entry holds the line number, the field of its value and the field of its tick; {} marks a
// line with no tick, as for 301, 302, 307 and 308.
const PrintedLine kPage2Lines[] = {
    {301, F3::ed301, {}},        {302, F3::ed302, {}},        {303, F3::ed303, F3::cb303},
    {304, F3::ed304, F3::cb304}, {305, F3::ed305, F3::cb305}, {306, F3::ed306, F3::cb306},
    {307, F3::ed307, {}},        {308, F3::ed308, {}},
};

const PrintedLine kPage3Lines[] = {
    {309, F3::ed309, F3::cb309}, {310, F3::ed310, F3::cb310}, {311, F3::ed311, F3::cb311},
    {312, F3::ed312, F3::cb312}, {313, F3::ed313, F3::cb313}, {314, F3::ed314, {}},
    {315, F3::ed315, {}},
};

const PrintedLine kPage4Lines[] = {
    {316, F3::ed316Copy2, F3::cb316},
    {318, F3::ed318, F3::cb318},
    {319, F3::ed319Copy2, {}},
    {320, F3::ed320, {}},
};

const PrintedTerm kPage2Terms[] = {
    {u"qlTZ1", F3::edTZ1},
    {u"qlSAO1", F3::edSAO1},
    {u"qlTO1", F3::edTO1},
    {u"qlSE1", F3::edSE1},
    {u"qlK1", F3::edK1},
    {u"qlTO2", F3::edTO2},
    {u"qlTO3", F3::edTO3},
    {u"qlTO4", F3::edTO4},
    {u"qlK2", F3::edK2},
    {u"qlSE2", F3::edSEMeionEna},
    {u"qlTO5", F3::edTO5},
    {u"qlSAO2", F3::edSAO2},
    {u"qlDTO", F3::edDTO},
    {u"qlKB1", F3::edKBCopy2},
    {u"qlKB2", F3::edKB1},
    {u"qlKB3", F3::edTotalKB},
    {u"qlEpifania", F3::edEpifaniaCopy2},
    {u"qlE1", F3::edEpifania1},
    {u"qlKB4", F3::edKB2},
    {u"qlE2", F3::edEpifania2},
    {u"qlKB5", F3::edKB3},
    {u"qlE3", F3::edEpifania3},
};

// The plot fraction's eight terms, from the row-314 inputs, in the order of a row's labels:
// the numerator's four (<row>1 to <row>4), then the denominator's (<row + 1>1 to <row + 1>4).
const NumberTextField kFractionTerms[] = {F3::edTEp, F3::edIsog,       F3::edSE3,
                                          F3::edTE,  F3::edEpifania4,  F3::edSAO3,
                                          F3::edK3,  F3::edSEMeionEna1};

// The labels of a fraction row: qlK11 … qlK24 for line 314, qlK31 … qlK44 for line 315.
QString FractionLabel(int firstRow, int term) {
    // Terms 0 to 3 fall on the first row and 4 to 7 on the next. firstRow 1 with term 5 gives row
    // 2, column 2, qlK22; firstRow 3 with term 7 gives qlK44.
    return u"qlK%1%2"_s.arg(firstRow + term / 4).arg(term % 4 + 1);
}

void FillFraction(const RecordImage& image, int firstRow, bool printed, PageFill& fill) {
    // 8 is the count of kFractionTerms. When printed is false, each label is set empty rather than
    // left as it was.
    for (int term = 0; term < 8; ++term)
        fill.SetText(FractionLabel(firstRow, term),
                     printed ? image.Get(kFractionTerms[term]) : QString());
}

} // namespace

PageFill FillFyaa3Page2(const FyaaRecord& sheet, bool printCode) {
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 2, printCode, kFyaa3CodeLength);
    FillTerms(sheet.image, kPage2Terms, fill);
    FillLines(sheet.image, kPage2Lines, fill);
    return fill;
}

PageFill FillFyaa3Page3(const FyaaRecord& sheet, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 3, printCode, kFyaa3CodeLength);
    FillLines(image, kPage3Lines, fill);
    fill.SetText(u"ql314A"_s, image.Get(F3::ed314));
    fill.SetText(u"ql315A"_s, image.Get(F3::ed315));
    // Both rows print the same row-314 fields. A row prints whenever its line's stored text is not
    // empty, so when both lines are empty neither row prints.
    FillFraction(image, 1, !image.Get(F3::ed314).isEmpty(), fill);
    FillFraction(image, 3, !image.Get(F3::ed315).isEmpty(), fill);
    return fill;
}

PageFill FillFyaa3Page4(const FyaaRecord& sheet, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 4, printCode, kFyaa3CodeLength);
    FillLines(image, kPage4Lines, fill);
    // A ratio of 0 (or none) is no vertical ownership: its three boxes stay empty.
    const bool vertical = StoredNumber(image.Get(F3::ed317)) != 0;
    // The three labels share one test, so they print or stay empty together.
    fill.SetText(u"qlK51"_s, vertical ? image.Get(F3::edEpifVertIdioktCopy2) : QString());
    fill.SetText(u"qlK61"_s, vertical ? image.Get(F3::edEpifania6) : QString());
    fill.SetText(u"ql317"_s, vertical ? image.Get(F3::ed317) : QString());
    return fill;
}

const SheetPages<FyaaRecord>& Fyaa3Pages() {
    // Built once on the first call and shared after that. Each filler reads the print-code switch
    // when it fills, so a change of the parameter holds for the next print.
    static const SheetPages<FyaaRecord> pages{
        u"FYAA3.Pdf"_s,
        FyaaPdfInUse(),
        {
            {SheetPagePath(u"FYAA1_1"_s), u"Φ.Υ.Α.Α.(3) Σελ.1"_s,
             [](const FyaaRecord& sheet) { return FillFyaaPage1(sheet, kSheet); }},
            {SheetPagePath(u"FYAA3_21"_s), u"Φ.Υ.Α.Α.(3) Σελ.2"_s,
             [](const FyaaRecord& sheet) { return FillFyaa3Page2(sheet, ParamsPrintCode()); }},
            {SheetPagePath(u"FYAA3_22"_s), u"Φ.Υ.Α.Α.(3) Σελ.3"_s,
             [](const FyaaRecord& sheet) { return FillFyaa3Page3(sheet, ParamsPrintCode()); }},
            {SheetPagePath(u"FYAA3_23"_s), u"Φ.Υ.Α.Α.(3) Σελ.4"_s,
             [](const FyaaRecord& sheet) { return FillFyaa3Page4(sheet, ParamsPrintCode()); }},
        },
        &FyaaPageSetting};
    return pages;
}
