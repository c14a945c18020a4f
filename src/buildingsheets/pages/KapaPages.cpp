#include "KapaPages.h"

#include <mutex>

#include "core/office/Params.h"
#include "core/records/KapaLayout.h"
#include "core/state/CoreState.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;
namespace L = KapaLayout;

// The pages live in a static library, whose resources the linker drops unless something
// refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static void InitKapaPages() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(KapaPages); });
}

namespace {

const QString kPage1 = u"K_1"_s;

const std::pair<const char16_t*, TextField> kPage1Texts[] = {
    {u"ql1", L::DOY},   {u"ql2", L::Etos},   {u"ql3", L::Ektimisi}, {u"ql8", L::Nomarxia},
    {u"ql9", L::Dimos}, {u"ql10", L::Thesi}, {u"ql11", L::Dromos},  {u"ql12", L::Perimetros},
};

void SetYesNo(bool flag, const QString& yes, const QString& no, PageFill& fill) {
    fill.SetText(yes, flag ? u"NAI"_s : QString());
    fill.SetText(no, flag ? QString() : u"OXI"_s);
}

// The box texts of the residence's pages, as stored, each into ql<box>.
void FillBoxes(const KapaRecord& sheet, std::initializer_list<NumberTextField> boxes, int first,
               PageFill& fill) {
    int code = first;
    for (const NumberTextField& box : boxes)
        fill.SetText(u"ql%1"_s.arg(code++), sheet.image.Get(box));
}

PageFill Page1(const KapaRecord& sheet) {
    return FillKapaPage1(sheet, K1Page1Kind(), ParamsPrintCode());
}
PageFill Page2(const KapaRecord& sheet) {
    return FillK1Page2(sheet, ParamsPrintCode());
}
PageFill Page3(const KapaRecord& sheet) {
    return FillK1Page3(sheet, ParamsPrintCode());
}

// The A3 sheets' halves print no page code.
template <PageFill (*Fill)(const KapaRecord&)> PageFill AsHalf(const KapaRecord& sheet) {
    PageFill fill = Fill(sheet);
    fill.SetText(u"qlCode"_s, QString());
    return fill;
}

template <const KapaPage1Kind& (*Kind)()> void PageSetting(PageDef& page) {
    KapaPageSetting(page, Kind().pointSize);
}

} // namespace

QString KapaPagePath(const QString& name) {
    InitKapaPages();
    return u":/pages/"_s + name + u".json"_s;
}

QString KapaPdfInUse() {
    return u"Υπάρχει ανοιχτό έντυπο υπολογισμού αξίας κτίσματος."_s;
}

PageFill FillKapaPage1(const KapaRecord& sheet, const KapaPage1Kind& kind, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 1, printCode));
    fill.SetText(u"qlTitle"_s, kind.title);
    for (const auto& [label, field] : kPage1Texts)
        fill.SetText(QString::fromUtf16(label), image.Get(field));
    for (int n = 1; n <= L::PersonCount; ++n) {
        const int slot = L::Persons + SheetPerson::Size * (n - 1);
        fill.SetText(u"ql%1"_s.arg(3 + n), image.Get(At(slot, SheetPerson::BigName)) + u' ' +
                                               image.Get(At(slot, SheetPerson::Name)));
    }
    SetYesNo(image.Get(L::Plateia), u"ql13"_s, u"ql14"_s, fill);
    SetYesNo(image.Get(L::Doyleia), u"ql15"_s, u"ql16"_s, fill);
    return fill;
}

void KapaPageSetting(PageDef& page, double page1PointSize) {
    ApplyParamsLabelFont(Core().AAParams, page);
    if (page.name != kPage1)
        return;
    // The fitted boxes start from the kind's size; the title and code keep their design.
    for (LabelDef& label : page.labels) {
        if (label.fit)
            label.style.pointSize = page1PointSize;
    }
}

PageFill FillK1Page2(const KapaRecord& sheet, bool printCode) {
    namespace B = L::K1;
    PageFill fill;
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillBoxes(sheet, {B::ed101, B::ed102, B::ed103, B::ed104, B::ed105, B::ed106, B::ed107,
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
    for (const NumberTextField& stage : {B::ed129, B::ed130, B::ed131, B::ed132, B::ed133}) {
        const QString text = sheet.image.Get(stage);
        if (!text.isEmpty())
            completion = text;
    }
    fill.SetText(u"qlSap"_s, completion);
    FillBoxes(sheet, {B::ed134, B::ed135, B::ed136, B::ed137, B::ed138, B::ed139, B::ed140}, 134,
              fill);
    return fill;
}

const KapaPage1Kind& K1Page1Kind() {
    static const KapaPage1Kind kind{u"ΕΝΤΥΠΟ Κ1\nΥΠΟΛΟΓΙΣΜΟΣ ΑΞΙΑΣ ΚΤΙΣΜΑΤΟΣ ΓΙΑ ΚΑΤΟΙΚΙΑ"_s, 9};
    return kind;
}

const SheetPages<KapaRecord>& K1Pages() {
    static const SheetPages<KapaRecord> pages{
        u"K1.Pdf"_s,
        KapaPdfInUse(),
        {
            {KapaPagePath(kPage1), u"K1 Σελ.1"_s, &Page1, &AsHalf<&Page1>},
            {KapaPagePath(u"K1_2"_s), u"K1 Σελ.2"_s, &Page2, &AsHalf<&Page2>},
            {KapaPagePath(u"K1_3"_s), u"K1 Σελ.3"_s, &Page3, &AsHalf<&Page3>},
        },
        &PageSetting<&K1Page1Kind>,
        {u"K1 Σελ.1-4"_s, u"K1 Σελ.2-3"_s}};
    return pages;
}
