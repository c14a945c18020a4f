/*
 * Prints the value summaries. Each Print function fills its page with the SummFill fillers from
 * the current core record, the open act's calculation date and today. ExportSummary then hands
 * that single page to SheetExportPdf. SummaryPagePath registers the page resources before giving
 * out any path into them. ReadAaghsZoneTexts looks the land sheet's area up in the master table,
 * then reads its cases from the detail table, closing each table before going on.
 */
#include "SummPrint.h"

#include <mutex>

#include "core/acts/Praxi.h"
#include "core/sheets/SheetPrintRoute.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/services/Clock.h"
#include "refdata/pickers/DimList_GRules.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

// The pages live in a static library, whose resources the linker drops unless something
// refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static void InitSummaryPages() {
    // call_once registers the resources a single time, however many paths are asked for and from
    // whichever thread.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(SummaryPages); });
}

namespace {

const QString kReportK = u"Report_K.Pdf"_s;
const QString kReportAaghs = u"Report_AAGHS.Pdf"_s;
const QString kReportGeo = u"Report_AAGHS_Geo.Pdf"_s;

// What the user is told when the summary's file is open in another program.
QString SummaryInUse(const QString& pdfName) {
    // The message names the file's full place in the act's PRINTS folder, as ShownOfficePath shows
    // it, so the user can find which file to close.
    const QString folder = ActFolder(Core().CurPraxi.IlvaroID());
    return u"Το αρχείο της περίληψης %1 είναι ανοιχτό σε άλλο πρόγραμμα. Κλείστε το εκεί και "
           u"δώστε ξανά την εντολή."_s.arg(ShownOfficePath(folder + u"PRINTS\\"_s + pdfName));
}

// One page, already filled, into the act's file of that name.
void ExportSummary(const QString& page, const QString& title, const QString& pdfName,
                   const PageFill& fill) {
    SheetPrintout out;
    out.paths << SummaryPagePath(page);
    out.titles << title;
    // The lambda holds the fill by reference, so it is valid only while ExportSummary runs. It
    // returns the same fill for any page number, since there is one page.
    out.fill = [&fill](int) { return fill; };
    out.pdfName = pdfName;
    out.pdfInUse = SummaryInUse(pdfName);
    SheetExportPdf(out);
}

QString CalcDate() {
    return Core().CurPraxi.AxiesCalcDate();
}

} // namespace

QString SummaryPagePath(const QString& name) {
    InitSummaryPages();
    return u":/pages/"_s + name + u".json"_s;
}

void PrintSummaryFyaa() {
    // The ΦΥΑΑ and Κ summaries both write Report_K.Pdf, so each replaces the other's last file.
    ExportSummary(u"SummaryFyaa"_s, u"Περίληψη Φ.Υ.Α.Α."_s, kReportK,
                  FillSummaryFyaa(Core().CurFyaa, CalcDate(), Today()));
}

void PrintSummaryKapa() {
    ExportSummary(u"SummaryK"_s, u"Περίληψη Κ"_s, kReportK,
                  FillSummaryKapa(Core().CurKapa, CalcDate(), Today()));
}

void PrintSummaryAaghs() {
    const AaghsRecord& sheet = Core().CurAaghs;
    ExportSummary(u"SummaryAaghs"_s, u"Περίληψη ΑΑ-ΓΗΣ"_s, kReportAaghs,
                  FillSummaryAaghs(sheet, ReadAaghsZoneTexts(sheet.image), CalcDate(), Today()));
}

void PrintAaghsGeoDetails(const AghsPrintLists& lists) {
    ExportSummary(u"SummaryGeo"_s, u"Γεωγραφική θέση αγροτεμαχίου"_s, kReportGeo,
                  FillAaghsGeoDetails(lists, CalcDate(), Today()));
}

AaghsZoneTexts ReadAaghsZoneTexts(const RecordImage& image) {
    namespace A = AaghsLayout;
    bool isNumber = false;
    // A code that is not a number gives empty texts before any table is opened.
    const qint32 area = image.Get(A::SelectedDimCode).trimmed().toInt(&isNumber);
    if (!isNumber)
        return {};
    RefTable& master = DBFiles().tblGhsM;
    if (!master.OpenOrReport())
        return {};
    // The master table is closed before the detail table is opened. An area not found gives empty
    // texts, and no cases are read.
    const bool found = master.FindKey({area});
    master.Close();
    if (!found)
        return {};
    RefTable& detail = DBFiles().tblGhsD;
    if (!detail.OpenOrReport())
        return {};
    const std::vector<AghsCase> cases = ReadAreaCases(detail, area);
    detail.Close();
    return ZoneTextsOf(cases, image.Get(A::ABAIndex), image.Get(A::EBA1Index),
                       image.Get(A::EBA2Index));
}
