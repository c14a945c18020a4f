/*
 * Fills Κ4's two calculation pages from a stored record and gives its print set. Each page
 * function writes qlCode with its page number, then copies contiguous runs of boxes with
 * FillKapaBoxes. Page 2 also folds the five completion boxes into one qlSap label. K4Pages pairs
 * the first-page kind with the own pages K4_2 and K4_3.
 */
#include "K4Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K4;

PageFill FillK4Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    // Boxes 401 to 420 are contiguous, so one run starting at 401 fills them, inputs and results
    // alike.
    FillKapaBoxes(sheet, {B::ed401, B::ed402, B::ed403, B::ed404, B::ed405, B::ed406, B::ed407,
                          B::ed408, B::ed409, B::ed410, B::ed411, B::ed412, B::ed413, B::ed414,
                          B::ed415, B::ed416, B::ed417, B::ed418, B::ed419, B::ed420},
                  401, fill);
    // ed421 to ed425 are not printed one by one. qlSap holds the factor of the last one that holds
    // a value.
    fill.SetText(u"qlSap"_s,
                 LastFilledStageFactor(sheet, {B::ed421, B::ed422, B::ed423, B::ed424, B::ed425}));
    return fill;
}

PageFill FillK4Page3(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    // Boxes 426 to 434 are contiguous, including the inputs ed429, ed430 and ed433, so one run
    // starting at 426 fills them.
    FillKapaBoxes(
        sheet,
        {B::ed426, B::ed427, B::ed428, B::ed429, B::ed430, B::ed431, B::ed432, B::ed433, B::ed434},
        426, fill);
    return fill;
}

const KapaPage1Kind& K4Page1Kind() {
    // The printed title and a number for the first page.
    static const KapaPage1Kind kind{
        u"ΕΝΤΥΠΟ Κ4\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΣΤΑΘΜΟΥΣ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ"_s,
        9};
    return kind;
}

const SheetPages<KapaRecord>& K4Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K4Page1Kind>(u"K4"_s, {KapaOwnPage::Of<&FillK4Page2>(u"K4_2"_s),
                                               KapaOwnPage::Of<&FillK4Page3>(u"K4_3"_s)});
    return pages;
}
