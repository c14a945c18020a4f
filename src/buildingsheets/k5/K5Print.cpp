/*
 * Fills the Κ5 sheet's second printed page from a stored record and declares its page set. The
 * page set combines the shared first-page kind with this one page.
 */
#include "K5Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K5;

PageFill FillK5Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    // The page code is built from the record's EntypoDescr with page number 2.
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    // The number after each list is the number of that list's first box: 501 here and 520 for the
    // second list.
    FillKapaBoxes(sheet,
                  {B::ed501, B::ed502, B::ed503, B::ed504, B::ed505, B::ed506, B::ed507, B::ed508,
                   B::ed509, B::ed510, B::ed511, B::ed512, B::ed513, B::ed514},
                  501, fill);
    // Each completion check is paired with its result box, and one text gives the factor of the
    // last ticked stage.
    fill.SetText(u"qlSap"_s, LastTickedStageFactor(sheet, {{B::cb512, B::ed515},
                                                           {B::cb513, B::ed516},
                                                           {B::cb514, B::ed517},
                                                           {B::cb515, B::ed518},
                                                           {B::cb516, B::ed519}}));
    FillKapaBoxes(sheet, {B::ed520, B::ed521, B::ed522, B::ed523, B::ed524, B::ed525, B::ed526},
                  520, fill);
    return fill;
}

const KapaPage1Kind& K5Page1Kind() {
    // The static is built on its first use and shared by later calls.
    static const KapaPage1Kind kind{
        u"ΕΝΤΥΠΟ Κ5\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΓΕΩΡΓΙΚΩΝ ΚΑΙ ΚΤΗΝΟΤΡΟΦΙΚΩΝ ΚΤΙΡΙΩΝ - ΑΠΟΘΗΚΩΝ"_s, 10};
    return kind;
}

const SheetPages<KapaRecord>& K5Pages() {
    // "K5" names the set, and "K5_2" names the page that FillK5Page2 fills.
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K5Page1Kind>(u"K5"_s, {KapaOwnPage::Of<&FillK5Page2>(u"K5_2"_s)});
    return pages;
}
