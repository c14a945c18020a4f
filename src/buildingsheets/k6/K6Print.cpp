/*
 * Fills the printable calculation pages 2 and 3 of the K6 sheet from a stored record, and builds
 * the K6 page set from them and the sheet's page 1 kind. Each fill function first sets the page
 * code, then copies runs of stored boxes into numbered labels through FillKapaBoxes. Single labels
 * take values chosen from ticked boxes: on page 2 the factor of the last ticked box in a group, on
 * page 3 the size factor of the first ticked band. The page set and the page 1 kind are
 * function-local statics, built on the first call and shared after that.
 */
#include "K6Print.h"

#include "buildingsheets/k6/K6Calc.h"
#include "core/records/KapaLayout.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K6;

PageFill FillK6Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    // The fourteen boxes start at label 1, so labels 15 and 19 are left free for the two chosen
    // factors. The next runs start at 16 and 20.
    FillKapaBoxes(sheet,
                  {B::ed601, B::ed602, B::ed603, B::ed604, B::ed605, B::ed606, B::ed607, B::ed608,
                   B::ed609, B::ed610, B::ed611, B::ed612, B::ed613, B::ed614},
                  1, fill);
    // Each pair links a tick box to the result box that holds its factor, and only the last ticked
    // pair's factor is printed.
    fill.SetText(u"ql15"_s, LastTickedStageFactor(sheet, {{B::cb601, B::ed615},
                                                          {B::cb602, B::ed616},
                                                          {B::cb603, B::ed617},
                                                          {B::cb604, B::ed618},
                                                          {B::cb605, B::ed619}}));
    FillKapaBoxes(sheet, {B::ed620, B::ed621, B::ed622}, 16, fill);
    fill.SetText(u"ql19"_s, LastTickedStageFactor(sheet, {{B::cb609, B::ed623},
                                                          {B::cb610, B::ed624},
                                                          {B::cb611, B::ed625},
                                                          {B::cb612, B::ed626},
                                                          {B::cb613, B::ed627}}));
    FillKapaBoxes(sheet, {B::ed628, B::ed629}, 20, fill);
    return fill;
}

PageFill FillK6Page3(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    FillKapaBoxes(sheet, {B::ed630, B::ed631, B::ed632, B::ed633, B::ed634}, 1, fill);
    // The first ticked band gives the size factor, written as every other factor is ("0,90").
    const BoolField bands[K6::SizeBandCount] = {B::cb608a, B::cb608b, B::cb608c,
                                                B::cb608d, B::cb608e, B::cb608f};
    QString size;
    // The test on size.isEmpty() ends the loop at the first ticked band. If bands b and d are both
    // ticked, band 1's factor is printed. If no band is ticked, ql6 stays empty.
    for (int band = 0; band < K6::SizeBandCount && size.isEmpty(); ++band) {
        if (sheet.image.Get(bands[band]))
            size = FormatNumber(K6::kSizeFactors[band], 2);
    }
    fill.SetText(u"ql6"_s, size);
    return fill;
}

const KapaPage1Kind& K6Page1Kind() {
    static const KapaPage1Kind kind{
        u"ΕΝΤΥΠΟ Κ6: ΤΟΥΡΙΣΤΙΚΕΣ ΕΓΚΑΤΑΣΤΑΣΕΙΣ - ΝΟΣΗΛΕΥΤΗΡΙΑ - ΕΥΑΓΗ ΙΔΡΥΜΑΤΑ\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ "
        u"ΚΤΙΣΜΑΤΟΣ"_s,
        10};
    return kind;
}

// The own pages are listed in print order, after the base name "K6".
const SheetPages<KapaRecord>& K6Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K6Page1Kind>(u"K6"_s, {KapaOwnPage::Of<&FillK6Page2>(u"K6_2"_s),
                                               KapaOwnPage::Of<&FillK6Page3>(u"K6_3"_s)});
    return pages;
}
