/*
 * Fills Κ3's two calculation pages from a stored record and gives the sheet's print set. Each page
 * function first writes qlCode from the record's form description and its page number. It then
 * copies runs of record boxes into the page with FillKapaBoxes, and sets the few labels that fit
 * no run one at a time. K3Pages joins the first-page kind, a title and a number, to the two own
 * pages K3_2 and K3_3.
 */
#include "K3Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K3;

PageFill FillK3Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    // ed306, ed307, ed313 and ed314 have no box, so page 2 is filled in three runs. Each run
    // starts at the number of its first box: 301, then 308 after 305, then 315 after 312.
    FillKapaBoxes(sheet, {B::ed301, B::ed302, B::ed303, B::ed304, B::ed305}, 301, fill);
    FillKapaBoxes(sheet, {B::ed308, B::ed309, B::ed310, B::ed311, B::ed312}, 308, fill);
    FillKapaBoxes(sheet,
                  {B::ed315, B::ed316, B::ed317, B::ed318, B::ed319, B::ed320, B::ed321, B::ed322,
                   B::ed323, B::ed324, B::ed325, B::ed326, B::ed327, B::ed328},
                  315, fill);
    // 320a cannot sit in a numbered run, so its label is read straight from the record image.
    fill.SetText(u"ql320a"_s, sheet.image.Get(B::ed320a));
    return fill;
}

PageFill FillK3Page3(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    // The five stage boxes print as a single qlSap label, the factor of the last one that holds a
    // value.
    fill.SetText(u"qlSap"_s,
                 LastFilledStageFactor(sheet, {B::ed329, B::ed330, B::ed331, B::ed332, B::ed333}));
    FillKapaBoxes(sheet, {B::ed334, B::ed335, B::ed336, B::ed337, B::ed338, B::ed339, B::ed340},
                  334, fill);
    return fill;
}

const KapaPage1Kind& K3Page1Kind() {
    static const KapaPage1Kind kind{
        u"ΕΝΤΥΠΟ Κ3\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ"_s, 10};
    return kind;
}

const SheetPages<KapaRecord>& K3Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K3Page1Kind>(u"K3"_s, {KapaOwnPage::Of<&FillK3Page2>(u"K3_2"_s),
                                               KapaOwnPage::Of<&FillK3Page3>(u"K3_3"_s)});
    return pages;
}
