#include "AAGHSPrint.h"

#include "core/records/SheetPersonLayout.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "valuesheets/aaghs/AAGHSCalc.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/pages/FyaaLines.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;
namespace A = AaghsLayout;

namespace {

// Used both by page 3 in AaghsPages and by each page of the extra-building printout, so both carry
// the same title.
const QString kPage3Title = u"ΑΑ-ΓΗΣ Σελ.3"_s;

const std::pair<const char16_t*, TextField> kPage1Place[] = {
    {u"qlNomos", A::Nomarxia}, {u"qlDimos", A::Dimos}, {u"qlDimDiam", A::DimDiam},
    {u"qlThesi", A::Thesi},    {u"qlOdos", A::Adress},
};

const PrintedTerm kPage1Lines[] = {
    {u"qlBA", A::edBA},   {u"qlAOik", A::edAOik}, {u"qlAD", A::edAD},   {u"ql101", A::ed101},
    {u"ql102", A::ed102}, {u"ql103", A::ed103},   {u"ql104", A::ed104}, {u"ql105", A::ed105},
    {u"ql106", A::ed106}, {u"ql110", A::ed110},
};

const PrintedTerm kPage2Lines[] = {
    {u"ql201", A::ed201}, {u"ql202", A::ed202}, {u"ql203", A::ed203}, {u"ql204", A::ed204},
    {u"ql205", A::ed205}, {u"ql206", A::ed206}, {u"ql207", A::ed207}, {u"ql208", A::ed208},
    {u"ql209", A::ed209}, {u"ql210", A::ed210},
};

const PrintedTerm kPage4Lines[] = {
    {u"ql401", A::ed401}, {u"ql402", A::ed402}, {u"ql403", A::ed403},
    {u"ql404", A::ed404}, {u"ql410", A::ed410},
};

// Each building's lines 302 to 307 and 310, in that order.
constexpr int kBuildingLines = 7;
const NumberTextField kBuildingBoxes[Aaghs::BuildingCount][kBuildingLines] = {
    {A::ed302, A::ed303, A::ed304, A::ed305, A::ed306, A::ed307, A::ed310},
    {A::edK2302, A::edK2303, A::edK2304, A::edK2305, A::edK2306, A::edK2307, A::edK2310},
    {A::edK3302, A::edk3303, A::edk3304, A::edk3305, A::edk3306, A::edk3307, A::edK3310},
};
const char16_t* const kBuildingLabels[kBuildingLines] = {u"ql302", u"ql303", u"ql304", u"ql305",
                                                         u"ql306", u"ql307", u"ql310"};

// Every filler starts here, so each page shows "Σελίδα n" before its own fields.
PageFill WithPageNo(int page) {
    PageFill fill;
    fill.SetText(u"qlPageNo"_s, u"Σελίδα %1"_s.arg(page));
    return fill;
}

// Kind 0 names full ownership only when the person has a share, so an unused slot with kind 0 and
// an empty share prints nothing. Kinds 1 and 2 have fixed texts, and any other kind prints empty.
QString Dikaiwma(qint32 kind, const QString& share) {
    switch (kind) {
    case 0:
        return share.isEmpty() ? QString() : u"Πλήρης Κυριότητα"_s;
    case 1:
        return u"Ψιλή Κυριότητα"_s;
    case 2:
        return u"Επικαρπία"_s;
    default:
        return {};
    }
}

// Person n counts from 1, and each slot starts SheetPerson::Size fields after the one before it,
// beginning at Persons; person 2 therefore starts one Size in. Each label takes n as a suffix,
// e.g. "qlName2".
void FillPerson(const RecordImage& image, int n, PageFill& fill) {
    const int slot = A::Persons + SheetPerson::Size * (n - 1);
    const QString num = QString::number(n);
    const std::pair<const char16_t*, TextField> texts[] = {
        {u"qlBigName", SheetPerson::BigName}, {u"qlName", SheetPerson::Name},
        {u"qlFName", SheetPerson::FName},     {u"qlAFM", SheetPerson::AFM},
        {u"qlPososto", SheetPerson::Pososto},
    };
    for (const auto& [label, field] : texts)
        fill.SetText(QString::fromUtf16(label) + num, image.Get(At(slot, field)));
    // The share value fills two labels, the share's value and the right's value.
    const QString share = image.Get(At(slot, SheetPerson::AxiaMeridioy));
    fill.SetText(u"qlAxia"_s + num, image.Get(At(slot, SheetPerson::Axia)));
    fill.SetText(u"qlAxiaMeridioy"_s + num, share);
    fill.SetText(u"qlAxiaDikaiwmatos"_s + num, share);
    fill.SetText(u"qldikaiwma"_s + num, Dikaiwma(image.Get(At(slot, SheetPerson::Kyriotita)),
                                                 image.Get(At(slot, SheetPerson::Pososto))));
    // An age of 0 or below prints blank rather than 0.
    const qint32 age = image.Get(At(slot, SheetPerson::Age));
    fill.SetText(u"qlIlikia"_s + num, age > 0 ? QString::number(age) : QString());
}

// The A3 sheets' halves print no page code.
template <PageFill (*Fill)(const AaghsRecord&)> PageFill AsHalf(const AaghsRecord& sheet) {
    // The filler is a template argument, so each half is a plain function the pages table can
    // point to.
    PageFill fill = Fill(sheet);
    fill.SetText(u"qlCode"_s, QString());
    return fill;
}

// One-argument wrappers for the pages table: pages 2 and 4 take the print-code switch from the
// parameters, and page 3 prints building 1.
PageFill Page2(const AaghsRecord& sheet) {
    return FillAaghsPage2(sheet, ParamsPrintCode());
}
PageFill Page3(const AaghsRecord& sheet) {
    return FillAaghsPage3(sheet, 1);
}
PageFill Page4(const AaghsRecord& sheet) {
    return FillAaghsPage4(sheet, ParamsPrintCode());
}

} // namespace

PageFill FillAaghsPage1(const AaghsRecord& sheet) {
    PageFill fill = WithPageNo(1);
    fill.SetText(u"qlCode"_s, PageCode(sheet.EntypoDescr, 1));
    for (int n = 1; n <= A::PersonCount; ++n)
        FillPerson(sheet.image, n, fill);
    for (const auto& [label, field] : kPage1Place)
        fill.SetText(QString::fromUtf16(label), sheet.image.Get(field));
    FillTerms(sheet.image, kPage1Lines, fill);
    return fill;
}

PageFill FillAaghsPage2(const AaghsRecord& sheet, bool printCode) {
    PageFill fill = WithPageNo(2);
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 2, printCode));
    FillTerms(sheet.image, kPage2Lines, fill);
    return fill;
}

PageFill FillAaghsPage3(const AaghsRecord& sheet, int building) {
    PageFill fill = WithPageNo(3);
    fill.SetText(u"qlCode"_s, PageCode(sheet.EntypoDescr, 3));
    fill.SetText(u"ql301"_s, sheet.image.Get(A::ed301));
    // The building is clamped to 1..BuildingCount: 0 or below prints building 1, and anything
    // above BuildingCount prints the last building.
    const NumberTextField* boxes = kBuildingBoxes[qBound(1, building, Aaghs::BuildingCount) - 1];
    for (int i = 0; i < kBuildingLines; ++i)
        fill.SetText(QString::fromUtf16(kBuildingLabels[i]), sheet.image.Get(boxes[i]));
    return fill;
}

double AaghsStremmata(const QString& area) {
    // Every "." is dropped before reading, so "12.500" reads as 12500 and is then divided by
    // kStremma.
    return NumberOr(QString(area).remove(u'.'), 0) / Aaghs::kStremma;
}

int AaghsSizeLine(double stremmata) {
    const auto& bounds = Aaghs::kSizeBounds;
    // Each range excludes its lower bound and includes its upper one: exactly bounds[0] gives 0,
    // exactly bounds[1] gives 1, and anything above bounds[2] gives 0.
    if (stremmata > bounds[0] && stremmata <= bounds[1])
        return 1;
    if (stremmata > bounds[1] && stremmata <= bounds[2])
        return 2;
    return 0;
}

QString AaghsTwoDecimals(const QString& box) {
    double value = 0;
    // An empty box, or one that fails to parse, comes back unchanged; only a number is rewritten.
    if (box.isEmpty() || !ParseNumber(QString(box).remove(u'.'), &value))
        return box;
    return FormatNumber(value, 2);
}

PageFill FillAaghsPage4(const AaghsRecord& sheet, bool printCode) {
    const RecordImage& image = sheet.image;
    PageFill fill = WithPageNo(4);
    fill.SetText(u"qlCode"_s, PrintedPageCode(sheet.EntypoDescr, 4, printCode));
    FillTerms(image, kPage4Lines, fill);
    const double stremmata = AaghsStremmata(image.Get(A::ed402));
    const int line = AaghsSizeLine(stremmata);
    const QString size = FormatNumber(stremmata, 2);
    const QString coefficient = image.Get(A::ed404);
    fill.SetText(u"qrMegB"_s, line == 1 ? size : QString());
    fill.SetText(u"qr404b"_s, line == 1 ? coefficient : QString());
    fill.SetText(u"qrMegG"_s, line == 2 ? size : QString());
    fill.SetText(u"qr404g"_s, line == 2 ? coefficient : QString());
    const std::pair<const char16_t*, NumberTextField> line405[] = {
        {u"ql405", A::ed405},
        {u"ql405a", A::ed405I},
        {u"ql405b", A::ed405II},
        {u"ql405c", A::ed405III},
    };
    for (const auto& [label, box] : line405)
        fill.SetText(QString::fromUtf16(label), AaghsTwoDecimals(image.Get(box)));
    return fill;
}

const SheetPages<AaghsRecord>& AaghsPages() {
    // Built once, on the first call. The page order matters, because PrintAaghsBuildings reads
    // pages[2] as page 3.
    static const SheetPages<AaghsRecord> pages{
        u"AAGHS.Pdf"_s,
        u"Υπάρχει ανοιχτό έντυπο υπολογισμού αξίας γης."_s,
        {
            {SheetPagePath(u"AAGHS_1"_s), u"ΑΑ-ΓΗΣ Σελ.1"_s, &FillAaghsPage1,
             &AsHalf<&FillAaghsPage1>},
            {SheetPagePath(u"AAGHS_2"_s), u"ΑΑ-ΓΗΣ Σελ.2"_s, &Page2, &AsHalf<&Page2>},
            {SheetPagePath(u"AAGHS_3"_s), kPage3Title, &Page3, &AsHalf<&Page3>},
            {SheetPagePath(u"AAGHS_4"_s), u"ΑΑ-ΓΗΣ Σελ.4"_s, &Page4, &AsHalf<&Page4>},
        },
        &FyaaPageSetting,
        {u"Φ.Μ.Α. Σελ.1-4"_s, u"Φ.Μ.Α. Σελ.2-3"_s}};
    return pages;
}

void PrintAaghs(const AaghsRecord& sheet) {
    SheetPrintClick(Printout(AaghsPages(), sheet), true);
}

QString ExportAaghsPdf(const AaghsRecord& sheet) {
    return SheetExportPdf(Printout(AaghsPages(), sheet), SheetPaper::A4);
}

void PrintAaghsBuildings(const AaghsRecord& sheet) {
    SheetPrintout buildings;
    QList<int> shown; // the buildings printed, in order
    for (int b = 2; b <= Aaghs::BuildingCount; ++b) {
        if (!sheet.image.Get(kBuildingBoxes[b - 1][0]).isEmpty()) {
            buildings.paths << AaghsPages().pages[2].path;
            buildings.titles << kPage3Title;
            shown << b;
        }
    }
    if (shown.isEmpty()) { // nothing would print: say so rather than ask for a printer
        ShowMessage(u"Δεν έχει συμπληρωθεί το μέγεθος οικοδομής (302) για το Κτήριο 2 ή το "
                    u"Κτήριο 3: δεν υπάρχουν συμπληρωματικές σελίδες για εκτύπωση."_s,
                    PromptKind::Information);
        return;
    }
    // The sheet is captured by reference, so the record must outlive the printing; shown is
    // captured by copy.
    buildings.fill = [&sheet, shown](int n) { return FillAaghsPage3(sheet, shown[n - 1]); };
    buildings.pageSetting = AaghsPages().pageSetting;
    SheetPrintEveryPage(buildings);
}
