/*
 * Shared print helpers for the building sheets. They resolve page designs inside the embedded
 * resources, fill page 1 from a record's image, copy box texts into numbered labels, pick a stage
 * factor, and put together a kind's page list. Each entry in that list carries two fillers, one
 * for A4 and one for the A3 half, with page 1 first.
 */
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
    // call_once registers the resources a single time, even when paths are requested from several
    // threads. KapaPagePath calls this before every path, so the first lookup triggers it.
    std::call_once(once, [] { Q_INIT_RESOURCE(KapaPages); });
}

namespace {

// ql4 to ql7 are missing here because the owner loop fills them, and ql13 to ql16 are filled by
// SetYesNo.
const std::pair<const char16_t*, TextField> kPage1Texts[] = {
    {u"ql1", L::DOY},   {u"ql2", L::Etos},   {u"ql3", L::Ektimisi}, {u"ql8", L::Nomarxia},
    {u"ql9", L::Dimos}, {u"ql10", L::Thesi}, {u"ql11", L::Dromos},  {u"ql12", L::Perimetros},
};

void SetYesNo(bool flag, const QString& yes, const QString& no, PageFill& fill) {
    // One of the two labels gets its word and the other gets an empty text.
    fill.SetText(yes, flag ? u"NAI"_s : QString());
    fill.SetText(no, flag ? QString() : u"OXI"_s);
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
        // Each owner occupies SheetPerson::Size fields from L::Persons on. Owner n goes to
        // ql(3+n), so owner 1 is ql4, as surname, a space and given name. An empty owner prints a
        // lone space.
        const int slot = L::Persons + SheetPerson::Size * (n - 1);
        fill.SetText(u"ql%1"_s.arg(3 + n), image.Get(At(slot, SheetPerson::BigName)) + u' ' +
                                               image.Get(At(slot, SheetPerson::Name)));
    }
    SetYesNo(image.Get(L::Plateia), u"ql13"_s, u"ql14"_s, fill);
    SetYesNo(image.Get(L::Doyleia), u"ql15"_s, u"ql16"_s, fill);
    return fill;
}

void KapaPageSetting(PageDef& page, const KapaPage1Kind& kind) {
    // Every page gets the font from the parameters. Only the page named by kind.page then gets the
    // kind's starting size.
    ApplyParamsLabelFont(Core().AAParams, page);
    if (page.name != kind.page)
        return;
    // The fitted boxes start from the kind's size; the title and code keep their design.
    for (LabelDef& label : page.labels) {
        if (label.fit)
            label.style.pointSize = kind.pointSize;
    }
}

void FillKapaBoxes(const KapaRecord& sheet, std::initializer_list<NumberTextField> boxes, int first,
                   PageFill& fill) {
    // The codes count up from first: first = 14 with two boxes fills ql14 and ql15.
    int code = first;
    for (const NumberTextField& box : boxes)
        fill.SetText(u"ql%1"_s.arg(code++), sheet.image.Get(box));
}

QString LastTickedStageFactor(const KapaRecord& sheet, std::initializer_list<KapaStage> stages) {
    QString text;
    for (const KapaStage& stage : stages) {
        // A later ticked stage overwrites an earlier one. With none ticked the result is empty.
        if (sheet.image.Get(stage.ticked))
            text = sheet.image.Get(stage.factor);
    }
    return text;
}

QString LastFilledStageFactor(const KapaRecord& sheet,
                              std::initializer_list<NumberTextField> stages) {
    QString last;
    for (const NumberTextField& stage : stages) {
        const QString text = sheet.image.Get(stage);
        // Empty boxes are skipped, so a later empty stage does not erase an earlier factor.
        if (!text.isEmpty())
            last = text;
    }
    return last;
}

PageFill KapaOwnPage::WithoutCode(PageFill fill) {
    // Clears the code after filling, which is how the A3 half prints none.
    fill.SetText(u"qlCode"_s, QString());
    return fill;
}

bool KapaPrintCode() {
    return ParamsPrintCode();
}

SheetPages<KapaRecord> KapaSheetPagesOf(const QString& name, const QList<KapaOwnPage>& pages,
                                        void (*pageSetting)(PageDef&)) {
    SheetPages<KapaRecord> out;
    out.pdfName = name + u".Pdf"_s;
    out.pdfInUse = KapaPdfInUse();
    // n follows the list order, page 1 included, giving the job titles "<name> Σελ.1", "<name>
    // Σελ.2", and so on.
    int n = 1;
    for (const KapaOwnPage& page : pages)
        out.pages.push_back(
            {KapaPagePath(page.page), u"%1 Σελ.%2"_s.arg(name).arg(n++), page.fill, page.half});
    out.pageSetting = pageSetting;
    out.sheetTitles = {name + u" Σελ.1-4"_s, name + u" Σελ.2-3"_s};
    return out;
}
