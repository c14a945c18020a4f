/*
 * Fills the dwelling sheet's printed pages from a saved record's image. Each filler starts a
 * PageFill and adds the shared ΦΥΑΑ header for its page, then band headings taken from the
 * calculation's bounds, then the stored line values with their yes marks. Page 2 also gets the
 * circle on the floor table. Fyaa1Pages ties the three page templates to their fillers, and page 1
 * uses the filler all ΦΥΑΑ sheets share. The fillers only read the record, so they can run in any
 * order.
 */
#include "FYAA1Print.h"

#include "core/records/EntypaRecords.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"
#include "valuesheets/pages/BandHeadings.h"
#include "valuesheets/pages/FyaaLines.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace F1 = FyaaLayout::Fyaa1;

namespace {

constexpr int kSheet = 1; // the sheet's number in the pages' header

// In the order the pages print them.
const PrintedLine kPage2Lines[] = {
    {101, F1::ed101, {}},        {102, F1::ed102, F1::cb102}, {103, F1::ed103, F1::cb103},
    {104, F1::ed104, F1::cb104}, {105, F1::ed105, F1::cb105}, {106, F1::ed106, {}},
    {107, F1::ed107Line, {}},    {108, F1::ed108, F1::cb108}, {109, F1::ed109, F1::cb109},
    {110, F1::ed110, F1::cb110}, {111, F1::ed111, F1::cb111}, {112, F1::ed112, F1::cb112},
    {113, F1::ed113, F1::cb113}, {114, F1::ed114, F1::cb114},
};

// Each entry pairs the printed line number with its value field and, where the line has a check
// box, the field of its yes mark. An empty {} prints the line with no mark, as for 115, 118, 120
// and 128.
const PrintedLine kPage3Lines[] = {
    {115, F1::ed115, {}},        {116, F1::ed116, F1::cb116}, {117, F1::ed117, F1::cb117},
    {118, F1::ed118Line, {}},    {119, F1::ed119, F1::cb119}, {120, F1::ed120, {}},
    {121, F1::ed121, F1::cb121}, {122, F1::ed122, F1::cb122}, {123, F1::ed123, F1::cb123},
    {124, F1::ed124, F1::cb124}, {125, F1::ed125, F1::cb125}, {126, F1::ed126, F1::cb126},
    {127, F1::ed127, F1::cb127}, {128, F1::ed128, {}},
};

} // namespace

std::optional<FloorCell> Fyaa1FloorCell(const FyaaRecord& sheet) {
    const BoolField floors[] = {F1::cbYpogeio, F1::cbIsogeio, F1::cbA, F1::cbB,
                                F1::cbC,       F1::cbD,       F1::cbE, F1::cbST};
    // FirstTicked counts from 1, so 0 means no floor box is ticked and no circle is drawn.
    const int column = FirstTicked(sheet.image, floors);
    if (column == 0)
        return std::nullopt;
    // The row comes from the SE stored as text in edSE1, parsed back to a number. SeBand counts
    // bands from 0, hence the + 1 for the 1-based row.
    return FloorCell{column, Fyaa1::SeBand(StoredNumber(sheet.image.Get(F1::edSE1))) + 1};
}

PageFill FillFyaa1Page2(const FyaaRecord& sheet) {
    const RecordImage& image = sheet.image;
    PageFill fill;
    if (const std::optional<FloorCell> cell = Fyaa1FloorCell(sheet))
        fill.SetMark(u"floorCircle"_s, cell->column, cell->row);
    FillFyaaHeader(sheet, kSheet, 2, fill);
    FillHeadings(u"qlSeBand"_s,
                 BandHeadings(u"Σ.Ε."_s, BoundTexts(Fyaa1::kSeBounds), BoundGoes::Above), fill);
    FillLines(image, kPage2Lines, fill);
    // SE is printed beside the floor coefficient's line.
    fill.SetText(u"qlSE"_s, image.Get(F1::ed106).isEmpty() ? QString() : image.Get(F1::edSE1));
    return fill;
}

PageFill FillFyaa1Page3(const FyaaRecord& sheet) {
    const RecordImage& image = sheet.image;
    PageFill fill;
    FillFyaaHeader(sheet, kSheet, 3, fill);
    // The age headings come straight from the calculation's year bounds, so a change to kAgeBounds
    // moves the printed headings with it.
    FillHeadings(
        u"qlAgeBand"_s,
        YearBandHeadings(QList<int>(std::begin(Fyaa1::kAgeBounds), std::end(Fyaa1::kAgeBounds))),
        fill);
    FillHeadings(u"qlSaoBand"_s,
                 BandHeadings(u"Σ.Α.Ο."_s, BoundTexts(Fyaa1::kSaoBounds, 2), BoundGoes::Below),
                 fill);
    FillLines(image, kPage3Lines, fill);
    fill.SetText(u"qlPalaiotita"_s, image.Get(F1::edPalaiotitaLine));
    return fill;
}

const SheetPages<FyaaRecord>& Fyaa1Pages() {
    // Built on the first call and kept for the program's life. Every caller gets a reference to
    // the same object.
    static const SheetPages<FyaaRecord> pages{
        u"FYAA1.Pdf"_s,
        FyaaPdfInUse(),
        {
            {SheetPagePath(u"FYAA1_1"_s), u"Φ.Υ.Α.Α.(1) Σελ.1"_s,
             [](const FyaaRecord& sheet) { return FillFyaaPage1(sheet, kSheet); }},
            {SheetPagePath(u"FYAA1_21"_s), u"Φ.Υ.Α.Α.(1) Σελ.2"_s, &FillFyaa1Page2},
            {SheetPagePath(u"FYAA1_22"_s), u"Φ.Υ.Α.Α.(1) Σελ.3"_s, &FillFyaa1Page3},
        },
        &FyaaPageSetting};
    return pages;
}
