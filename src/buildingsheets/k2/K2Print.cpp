/*
 * Fills Κ2's calculation pages from a stored record. Page 2 takes boxes 201 to 220, the completion
 * factor of the last filled stage box and boxes 226 to 227. Page 3 takes boxes 228 to 232. K2Pages
 * joins these with page 1's kind, built once.
 */
#include "K2Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K2;

PageFill FillK2Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillKapaBoxes(sheet, {B::ed201, B::ed202, B::ed203, B::ed204, B::ed205, B::ed206, B::ed207,
                          B::ed208, B::ed209, B::ed210, B::ed211, B::ed212, B::ed213, B::ed214,
                          B::ed215, B::ed216, B::ed217, B::ed218, B::ed219, B::ed220},
                  201, fill);
    // Gives qlSap a single value, taken from the stage boxes ed221 to ed225, instead of printing
    // each stage box.
    fill.SetText(u"qlSap"_s,
                 LastFilledStageFactor(sheet, {B::ed221, B::ed222, B::ed223, B::ed224, B::ed225}));
    // The age and its factor follow the completion factor on page 2; 226 is their starting number.
    FillKapaBoxes(sheet, {B::ed226, B::ed227}, 226, fill);
    return fill;
}

PageFill FillK2Page3(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    FillKapaBoxes(sheet, {B::ed228, B::ed229, B::ed230, B::ed231, B::ed232}, 228, fill);
    return fill;
}

const KapaPage1Kind& K2Page1Kind() {
    static const KapaPage1Kind kind{u"ΕΝΤΥΠΟ Κ2\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΜΟΝΟΚΑΤΟΙΚΙΑ"_s,
                                    10};
    return kind;
}

const SheetPages<KapaRecord>& K2Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K2Page1Kind>(u"K2"_s, {KapaOwnPage::Of<&FillK2Page2>(u"K2_2"_s),
                                               KapaOwnPage::Of<&FillK2Page3>(u"K2_3"_s)});
    return pages;
}
