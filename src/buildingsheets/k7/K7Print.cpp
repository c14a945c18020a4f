/*
 * Fills the K7 sheet's one calculation page from a stored record and builds the page set with its
 * page 1 kind. The thirteen boxes start at label 1, label 14 takes the factor of the last ticked
 * completion box, and the remaining seven boxes, ending with the value ed725, start at 15. The
 * page kind and the page set are function-local statics, built on the first call.
 */
#include "K7Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K7;

PageFill FillK7Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillKapaBoxes(sheet,
                  {B::ed701, B::ed702, B::ed703, B::ed704, B::ed705, B::ed706, B::ed707, B::ed708,
                   B::ed709, B::ed710, B::ed711, B::ed712, B::ed713},
                  1, fill);
    fill.SetText(u"ql14"_s, LastTickedStageFactor(sheet, {{B::cb703, B::ed714},
                                                          {B::cb704, B::ed715},
                                                          {B::cb705, B::ed716},
                                                          {B::cb706, B::ed717},
                                                          {B::cb707, B::ed718}}));
    FillKapaBoxes(sheet, {B::ed719, B::ed720, B::ed721, B::ed722, B::ed723, B::ed724, B::ed725}, 15,
                  fill);
    return fill;
}

const KapaPage1Kind& K7Page1Kind() {
    static const KapaPage1Kind kind{u"ΕΝΤΥΠΟ Κ7\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΕΚΠΑΙΔΕΥΤΗΡΙΑ"_s,
                                    10};
    return kind;
}

const SheetPages<KapaRecord>& K7Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K7Page1Kind>(u"K7"_s, {KapaOwnPage::Of<&FillK7Page2>(u"K7_2"_s)});
    return pages;
}
