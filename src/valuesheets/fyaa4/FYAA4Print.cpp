#include "FYAA4Print.h"

#include "core/records/EntypaRecords.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"
#include "valuesheets/pages/BandHeadings.h"
#include "valuesheets/pages/FyaaLines.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace F4 = FyaaLayout::Fyaa4;

namespace {

constexpr int kSheet = 4; // the sheet's number in the pages' header

const PrintedLine kPage2Lines[] = {
    {401, F4::ed401, {}},        {402, F4::ed402, {}},        {403, F4::ed403, {}},
    {404, F4::ed404, {}},        {405, F4::ed405, {}},        {406, F4::ed406, F4::cb406},
    {407, F4::ed407Copy2, {}},   {408, F4::ed408, F4::cb408}, {409, F4::ed409, {}},
    {410, F4::ed410, F4::cb410}, {411, F4::ed411, F4::cb411}, {412, F4::ed412, {}},
    {413, F4::ed413, F4::cb413}, {414, F4::ed414, F4::cb414}, {415, F4::ed415, F4::cb415},
    {416, F4::ed416, F4::cb416}, {418, F4::ed418, F4::cb418}, {419, F4::ed419, F4::cb419},
    {420, F4::ed420, F4::cb420}, {421, F4::ed421, F4::cb421}, {422, F4::ed422, F4::cb422},
    {423, F4::ed423, {}},
};

// The position's lines, each with the pair of labels that print the SE and the line beside it.
const struct {
    // line names the label the position line printed into; se and product name the two labels
    // filled from it.
    const char16_t* line;
    const char16_t* se;
    const char16_t* product;
} kSePairs[] = {
    {u"ql402", u"qlSE1", u"qlSE2"},
    {u"ql403", u"qlSE3", u"qlSE4"},
    {u"ql404", u"qlSE5", u"qlSE6"},
    {u"ql405", u"qlSE7", u"qlSE8"},
};

} // namespace

PageFill FillFyaa4Page2(const FyaaRecord& sheet, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 2, printCode);
    // The SE pairs below read back the labels FillLines has just set, so the lines must be filled
    // first.
    FillLines(image, kPage2Lines, fill);
    const QString se = image.Get(F4::edSE1);
    fill.SetText(u"qlSE"_s, se);
    // A pair prints the SE only when its line's label came out non-empty, and the product label
    // repeats that line's text, so a position line that printed nothing leaves both labels of its
    // pair empty.
    for (const auto& pair : kSePairs) {
        const QString line = fill.Text(QString::fromUtf16(pair.line));
        fill.SetText(QString::fromUtf16(pair.se), line.isEmpty() ? QString() : se);
        fill.SetText(QString::fromUtf16(pair.product), line);
    }
    fill.SetText(u"qlPalaiotita"_s, image.Get(F4::edPalaiotita));
    // The age bounds become whole years for the band headings; int() drops any fraction.
    QList<int> lastYears;
    for (double bound : Fyaa4::kAgeBounds)
        lastYears << int(bound);
    FillHeadings(u"qlAgeBand"_s, YearBandHeadings(lastYears), fill);
    return fill;
}

const SheetPages<FyaaRecord>& Fyaa4Pages() {
    // Built once, on the first call, and shared by every later print; page 2's lambda still reads
    // the print-code switch each time it fills the page.
    static const SheetPages<FyaaRecord> pages{
        u"FYAA4.Pdf"_s,
        FyaaPdfInUse(),
        {
            {SheetPagePath(u"FYAA1_1"_s), u"Φ.Υ.Α.Α.(4) Σελ.1"_s,
             [](const FyaaRecord& sheet) { return FillFyaaPage1(sheet, kSheet); }},
            {SheetPagePath(u"FYAA4_21"_s), u"Φ.Υ.Α.Α.(4) Σελ.2"_s,
             [](const FyaaRecord& sheet) { return FillFyaa4Page2(sheet, ParamsPrintCode()); }},
        },
        &FyaaPageSetting};
    return pages;
}
