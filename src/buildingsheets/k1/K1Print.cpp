/*
 * Fills Κ1's calculation pages from a stored record and assembles its page set. Page 2 takes boxes
 * 101 to 128. Page 3 takes one completion factor for qlSap and boxes 134 to 140. Each page's
 * qlCode comes from the sheet's EntypoDescr and the page number. K1Pages joins page 1's kind with
 * the two own pages named K1_2 and K1_3.
 */
#include "K1Print.h"

#include "core/records/KapaLayout.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace L = KapaLayout;

PageFill FillK1Page2(const KapaRecord& sheet, bool printCode) {
    namespace B = L::K1;
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillKapaBoxes(sheet, {B::ed101, B::ed102, B::ed103, B::ed104, B::ed105, B::ed106, B::ed107,
                          B::ed108, B::ed109, B::ed110, B::ed111, B::ed112, B::ed113, B::ed114,
                          B::ed115, B::ed116, B::ed117, B::ed118, B::ed119, B::ed120, B::ed121,
                          B::ed122, B::ed123, B::ed124, B::ed125, B::ed126, B::ed127, B::ed128},
                  101, fill);
    return fill;
}

PageFill FillK1Page3(const KapaRecord& sheet, bool printCode) {
    namespace B = L::K1;
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 3, printCode));
    // Several stages may hold a factor; the last one is the building's.
    QString completion;
    // A later stage's text overwrites an earlier one. If ed130 and ed132 both hold a factor, qlSap
    // shows ed132's; if every stage box is empty, qlSap stays empty.
    for (const NumberTextField& stage : {B::ed129, B::ed130, B::ed131, B::ed132, B::ed133}) {
        const QString text = sheet.image.Get(stage);
        if (!text.isEmpty())
            completion = text;
    }
    fill.SetText(u"qlSap"_s, completion);
    FillKapaBoxes(sheet, {B::ed134, B::ed135, B::ed136, B::ed137, B::ed138, B::ed139, B::ed140},
                  134, fill);
    return fill;
}

const KapaPage1Kind& K1Page1Kind() {
    // Built once on the first call and shared by every print of a Κ1 sheet.
    static const KapaPage1Kind kind{u"ΕΝΤΥΠΟ Κ1\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΚΑΤΟΙΚΙΑ"_s, 9};
    return kind;
}

const SheetPages<KapaRecord>& K1Pages() {
    // The page set is assembled once and reused; the function-pointer template arguments bind each
    // page name to its filler.
    static const SheetPages<KapaRecord> pages =
        KapaSheetPages<&K1Page1Kind>(u"K1"_s, {KapaOwnPage::Of<&FillK1Page2>(u"K1_2"_s),
                                               KapaOwnPage::Of<&FillK1Page3>(u"K1_3"_s)});
    return pages;
}
