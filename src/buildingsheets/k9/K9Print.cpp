/*
 * Fills Κ9's two calculation pages from the stored record and builds its three-page list, with
 * page 1 on the design "K9_1" instead of the shared one. The fillers copy stored box texts
 * unchanged and compute nothing.
 */
#include "K9Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K9;

PageFill FillK9Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillKapaBoxes(sheet,
                  {B::ed901, B::ed902, B::ed903, B::ed904, B::ed905, B::ed906, B::ed907, B::ed908,
                   B::ed909, B::ed910, B::ed911, B::ed912},
                  1, fill);
    // If several stages are ticked the last one wins: with cb910 and cb913 ticked, ql13 prints
    // ed916's text.
    fill.SetText(u"ql13"_s, LastTickedStageFactor(sheet, {{B::cb910, B::ed913},
                                                          {B::cb911, B::ed914},
                                                          {B::cb912, B::ed915},
                                                          {B::cb913, B::ed916},
                                                          {B::cb914, B::ed917}}));
    // Page 2 ends at ql15 with the years and the age factor. The remaining boxes go on page 3.
    FillKapaBoxes(sheet, {B::ed918, B::ed919}, 14, fill);
    return fill;
}

PageFill FillK9Page3(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    // The codes restart at 1 on page 3: ed920 goes to ql1 and ed924 to ql5.
    FillKapaBoxes(sheet, {B::ed920, B::ed921, B::ed922, B::ed923, B::ed924}, 1, fill);
    return fill;
}

const KapaPage1Kind& K9Page1Kind() {
    // The third member names the design, so both the page list and KapaPageSetting use "K9_1".
    static const KapaPage1Kind kind{u"ΕΝΤΥΠΟ Κ9\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΚΤΙΡΙΑ ΠΟΥ ΔΕΝ "
                                    u"ΥΠΑΓΟΝΤΑΙ ΣΕ ΚΑΜΙΑ ΚΑΤΗΓΟΡΙΑ"_s,
                                    10, u"K9_1"_s};
    return kind;
}

const SheetPages<KapaRecord>& K9Pages() {
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K9Page1Kind>(u"K9"_s, {KapaOwnPage::Of<&FillK9Page2>(u"K9_2"_s),
                                               KapaOwnPage::Of<&FillK9Page3>(u"K9_3"_s)});
    return pages;
}
