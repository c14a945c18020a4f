/*
 * Fills the parking-space sheet's printed page 2 from the saved record image and lists its pages.
 * Fyaa5FloorCell finds the floor table cell to mark: the column of the first ticked floor and the
 * row for the stored working SE. FillFyaa5Page2 draws that mark and writes the band headings from
 * the same bounds the window's table uses. It then prints the lines, the SE (only when a floor is
 * ticked) and the age.
 */
#include "FYAA5Print.h"

#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"
#include "valuesheets/pages/BandHeadings.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace F5 = FyaaLayout::Fyaa5;

namespace {

constexpr int kSheet = 5; // the sheet's number in the pages' header

const PrintedLine kPage2Lines[] = {
    {501, F5::ed501, {}},        {502, F5::ed502, {}},        {503, F5::ed503, F5::cb503},
    {504, F5::ed504, F5::cb504}, {505, F5::ed505Copy2, {}},   {506, F5::ed506, {}},
    {507, F5::ed507, F5::cb507}, {508, F5::ed508, F5::cb508}, {509, F5::ed509, {}},
    {510, F5::ed510, F5::cb510}, {511, F5::ed511, F5::cb511}, {512, F5::ed512, F5::cb512},
    {513, F5::ed513, F5::cb513}, {514, F5::ed514, F5::cb514}, {515, F5::ed515, F5::cb515},
    {516, F5::ed516, F5::cb516}, {517, F5::ed517, F5::cb517}, {518, F5::ed518, F5::cb518},
    {519, F5::ed519, {}},
};

// In the floor table's column order, so the position FirstTicked returns is the column.
constexpr BoolField kFloors[Fyaa5::FloorCount] = {F5::cbYpogeio, F5::cbIsogeio, F5::cbOrofos};
// The record's stored working SE, which the mark and qlSE both read.
constexpr NumberTextField kWorkingSE = FyaaLayout::Working(2);

} // namespace

std::optional<FloorCell> Fyaa5FloorCell(const FyaaRecord& sheet) {
    // A result of 0 means no floor is ticked; otherwise the column runs from 1 to 3.
    const int column = FirstTicked(sheet.image, kFloors);
    if (column == 0)
        return std::nullopt;
    // The band is 0-based and the row 1-based. For example, the ground floor ticked with an SE of
    // 1,50 gives column 2, band 1 and row 2.
    const int band = Fyaa5::SeBand(StoredNumber(sheet.image.Get(kWorkingSE)));
    if (band < 0)
        return std::nullopt;
    return FloorCell{column, band + 1};
}

PageFill FillFyaa5Page2(const FyaaRecord& sheet, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill = FyaaCalcPageHeader(sheet, kSheet, 2, printCode);
    if (const std::optional<FloorCell> cell = Fyaa5FloorCell(sheet))
        fill.SetMark(u"floorMark"_s, cell->column, cell->row);
    FillHeadings(u"qlSeBand"_s,
                 BandHeadings(u"Σ.Ε."_s, BoundTexts(Fyaa5::kSeBounds, 2), BoundGoes::Below), fill);
    FillLines(image, kPage2Lines, fill);
    // Without a ticked floor the SE label stays empty.
    fill.SetText(u"qlSE"_s, FirstTicked(image, kFloors) ? image.Get(kWorkingSE) : QString());
    fill.SetText(u"qlPalaiotita"_s, image.Get(F5::edPalaiotitaCopy2));
    return fill;
}

const SheetPages<FyaaRecord>& Fyaa5Pages() {
    // Built once, on the first call; page 2 still reads the print-code switch each time it is
    // filled.
    static const SheetPages<FyaaRecord> pages{
        u"FYAA5.Pdf"_s,
        FyaaPdfInUse(),
        {
            {SheetPagePath(u"FYAA1_1"_s), u"Φ.Υ.Α.Α.(5) Σελ.1"_s,
             [](const FyaaRecord& sheet) { return FillFyaaPage1(sheet, kSheet); }},
            {SheetPagePath(u"FYAA5_21"_s), u"Φ.Υ.Α.Α.(5) Σελ.2"_s,
             [](const FyaaRecord& sheet) { return FillFyaa5Page2(sheet, ParamsPrintCode()); }},
        },
        &FyaaPageSetting};
    return pages;
}
