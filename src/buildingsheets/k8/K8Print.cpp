/*
 * Fills the sports facility sheet's printed page 2 from a stored record and builds the sheet's
 * page list. Page 1 comes from the shared design with this kind's title and starting text size,
 * and page 2 from the filler here. The filler only copies stored box texts, so the record must
 * already hold the computed values.
 */
#include "K8Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace B = KapaLayout::K8;

PageFill FillK8Page2(const KapaRecord& sheet, bool printCode) {
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillKapaBoxes(sheet,
                  {B::ed801, B::ed802, B::ed803, B::ed804, B::ed805, B::ed806, B::ed807, B::ed808,
                   B::ed809, B::ed810, B::ed811, B::ed812},
                  1, fill);
    // Five stages, cb808 to cb812, are paired with their factor boxes ed813 to ed817. When several
    // are ticked the last one wins: with cb809 and cb811 both ticked, ql13 prints ed816's text.
    fill.SetText(u"ql13"_s, LastTickedStageFactor(sheet, {{B::cb808, B::ed813},
                                                          {B::cb809, B::ed814},
                                                          {B::cb810, B::ed815},
                                                          {B::cb811, B::ed816},
                                                          {B::cb812, B::ed817}}));
    // Starting at 14 puts ed818 to ed824 into ql14 to ql20, right after the stage factor in ql13.
    FillKapaBoxes(sheet, {B::ed818, B::ed819, B::ed820, B::ed821, B::ed822, B::ed823, B::ed824}, 14,
                  fill);
    return fill;
}

const KapaPage1Kind& K8Page1Kind() {
    // Built once, on the first call. 10 is the text size before fitting, and with no design named
    // the page stays on the shared one.
    static const KapaPage1Kind kind{
        u"ΕΝΤΥΠΟ Κ8\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΑΘΛΗΤΙΚΩΝ ΕΓΚΑΤΑΣΤΑΣΕΩΝ"_s, 10};
    return kind;
}

const SheetPages<KapaRecord>& K8Pages() {
    // KapaSheetPages puts page 1 ahead of this list, so K8_2 is the second page and its job title
    // is "K8 Σελ.2".
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K8Page1Kind>(u"K8"_s, {KapaOwnPage::Of<&FillK8Page2>(u"K8_2"_s)});
    return pages;
}
