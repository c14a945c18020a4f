/*
 * Fills the professional-premises sheet's four printed pages from a saved record's image. Pages 2
 * to 4 each start from FyaaCalcPageHeader, which is told whether to print the code. Each then adds
 * the stored line values with their yes marks. Pages 2 and 3 add the formula terms written beside
 * the lines. Page 2 also circles the floor table's cell and draws the SE headings, and page 4
 * draws the age and Σ.Α.Ο. headings. Fyaa2Pages binds the templates to these fillers and reuses
 * the dwelling sheet's first-page template.
 */
#include "FYAA2Print.h"

#include "core/records/EntypaRecords.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"
#include "valuesheets/pages/BandHeadings.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace F2 = FyaaLayout::Fyaa2;

namespace {

constexpr int kSheet = 2; // the sheet's number in the pages' header

const PrintedLine kPage2Lines[] = {
    {201, F2::ed201, {}},        {202, F2::ed202, F2::cb202}, {203, F2::ed203, F2::cb203},
    {204, F2::ed204, F2::cb204}, {205, F2::ed205, F2::cb205}, {206, F2::ed206, F2::cb206},
    {207, F2::ed207, F2::cb207}, {208, F2::ed208, F2::cb208}, {209, F2::ed209Copy3, {}},
    {210, F2::ed210, F2::cb210}, {211, F2::ed211, {}},        {212, F2::ed212, F2::cb212},
    {213, F2::ed213, {}},
};

const PrintedLine kPage3Lines[] = {
    {214, F2::ed214Copy2, {}},   {215, F2::ed215, F2::cb215}, {216, F2::ed216, F2::cb216},
    {217, F2::ed217, F2::cb217}, {218, F2::ed218, F2::cb218}, {219, F2::ed219, F2::cb219},
    {220, F2::ed220, F2::cb220}, {221, F2::ed221, F2::cb221},
};

const PrintedLine kPage4Lines[] = {
    {222, F2::ed222, {}},        {223, F2::ed223, F2::cb223}, {224, F2::ed224, F2::cb224},
    {225, F2::ed225Copy2, {}},   {226, F2::ed226, F2::cb226}, {227, F2::ed227, {}},
    {228, F2::ed228, F2::cb228}, {229, F2::ed229, F2::cb229}, {230, F2::ed230, F2::cb230},
    {231, F2::ed231, F2::cb231}, {232, F2::ed232, F2::cb232}, {233, F2::ed233, F2::cb233},
    {234, F2::ed234, F2::cb234}, {235, F2::ed235, F2::cb235}, {236, F2::ed236, {}},
};

// Each label prints the stored text of its field: the SE figures that the ground, basement and
// upper-floor lines are built from.
const PrintedTerm kPage2Terms[] = {
    {u"qlSE1", F2::edSE1}, {u"qlSE2", F2::ed209},      {u"qlSE3", F2::ed209Copy2},
    {u"qlSE4", F2::edSE2}, {u"qlSE5", F2::edSE3},      {u"qlSE6", F2::edSE3Copy2},
    {u"qlSE7", F2::edSE4}, {u"qlSE8", F2::edSE4Copy2}, {u"qlSE9", F2::edSE5},
};

const PrintedTerm kPage3Terms[] = {
    {u"qlKB1", F2::edKBCopy2},      {u"qlKB2", F2::edKB1},      {u"qlKB3", F2::edTotalKB},
    {u"qlE1", F2::edEpifaniaCopy2}, {u"qlE2", F2::edEpifania1}, {u"qlKB4", F2::edKB2},
    {u"qlE3", F2::edEpifania3},     {u"qlKB5", F2::edKB3},      {u"qlE4", F2::edEpifania4},
    {u"qlE5", F2::edEpifania5},     {u"qlE6", F2::edPatari},    {u"qlE7", F2::edPatari1},
    {u"qlE8", F2::edPatari1},       {u"qlE9", F2::ed214},
};

} // namespace

std::optional<FloorCell> Fyaa2FloorCell(const FyaaRecord& sheet) {
    const BoolField floors[Fyaa2::UpperFloorCount] = {F2::cbAOr, F2::cbBOr, F2::cbCOr, F2::cbDOr,
                                                      F2::cbEOr};
    // Only the five upper-floor boxes count, so a ground floor or basement prints no circle.
    // Ticking cbBOr, the 2nd floor, gives column 2.
    const int column = FirstTicked(sheet.image, floors);
    if (column == 0)
        return std::nullopt;
    // The row comes from edSE5's stored text. With bounds 1,5, 3 and 5, an SE of 2 falls in band 1
    // and prints as row 2.
    return FloorCell{column, Fyaa2::SeBand(StoredNumber(sheet.image.Get(F2::edSE5))) + 1};
}

PageFill FillFyaa2Page2(const FyaaRecord& sheet, bool printCode) {
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 2, printCode);
    if (const std::optional<FloorCell> cell = Fyaa2FloorCell(sheet))
        fill.SetMark(u"floorCircle"_s, cell->column, cell->row);
    FillHeadings(u"qlSeBand"_s,
                 BandHeadings(u"Σ.Ε."_s, BoundTexts(Fyaa2::kSeBounds), BoundGoes::Above), fill);
    FillLines(sheet.image, kPage2Lines, fill);
    FillTerms(sheet.image, kPage2Terms, fill);
    return fill;
}

PageFill FillFyaa2Page3(const FyaaRecord& sheet, bool printCode) {
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 3, printCode);
    FillLines(sheet.image, kPage3Lines, fill);
    FillTerms(sheet.image, kPage3Terms, fill);
    return fill;
}

PageFill FillFyaa2Page4(const FyaaRecord& sheet, bool printCode) {
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 4, printCode);
    // The bounds are doubles, cast to whole years 5 to 25 for the headings.
    QList<int> lastYears;
    for (double bound : Fyaa2::kAgeBounds)
        lastYears << int(bound);
    FillHeadings(u"qlAgeBand"_s, YearBandHeadings(lastYears), fill);
    FillHeadings(u"qlSaoBand"_s,
                 BandHeadings(u"Σ.Α.Ο."_s, BoundTexts(Fyaa2::kSaoBounds, 2), BoundGoes::Below),
                 fill);
    FillLines(sheet.image, kPage4Lines, fill);
    fill.SetText(u"qlPalaiotita"_s, sheet.image.Get(F2::edPalaiotita));
    return fill;
}

const SheetPages<FyaaRecord>& Fyaa2Pages() {
    // Built once, on the first call. The lambdas read ParamsPrintCode each time a page is filled,
    // so a change to that setting shows on the next print.
    static const SheetPages<FyaaRecord> pages{
        u"FYAA2.Pdf"_s,
        FyaaPdfInUse(),
        {
            {SheetPagePath(u"FYAA1_1"_s), u"Φ.Υ.Α.Α.(2) Σελ.1"_s,
             [](const FyaaRecord& sheet) { return FillFyaaPage1(sheet, kSheet); }},
            {SheetPagePath(u"FYAA2_21"_s), u"Φ.Υ.Α.Α.(2) Σελ.2"_s,
             [](const FyaaRecord& sheet) { return FillFyaa2Page2(sheet, ParamsPrintCode()); }},
            {SheetPagePath(u"FYAA2_22"_s), u"Φ.Υ.Α.Α.(2) Σελ.3"_s,
             [](const FyaaRecord& sheet) { return FillFyaa2Page3(sheet, ParamsPrintCode()); }},
            {SheetPagePath(u"FYAA2_23"_s), u"Φ.Υ.Α.Α.(2) Σελ.4"_s,
             [](const FyaaRecord& sheet) { return FillFyaa2Page4(sheet, ParamsPrintCode()); }},
        },
        &FyaaPageSetting};
    return pages;
}
