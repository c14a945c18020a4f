/*
 * Routes a ΦΥΑΑ sheet's print command either to the printer or to a PDF in the current act's
 * folder. FyaaPrintClick asks for the print settings and picks one of the two paths. Both paths
 * plan their jobs with PlanFyaaJobs and send them with SendFyaaJobs. The printer path sends them
 * to the print output behind a progress form, and the PDF path sends them to a PdfDocument under
 * an hourglass cursor. Before writing anything, the PDF path checks, in this order, for an open
 * act, a writable path, a read-only file and a file in use.
 */
#include "FyaaPrintRoute.h"

#include "core/acts/Praxi.h"
#include "core/common/Common.h"
#include "core/records/EntypaRecords.h"
#include "core/settings/PrnSettings.h"
#include "core/state/CoreState.h"
#include "core/widgets/Wait.h"
#include "platform/base/Paths.h"
#include "platform/base/WaitCursor.h"
#include "platform/pages/PdfDocument.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The highest page the range dialog offers, whatever the sheet's count.
constexpr int kRangeMaxPage = 4;

} // namespace

void FyaaPrintA4(const FyaaSheetPages& sheet, const FyaaRecord& record, bool twoSided,
                 bool reverse) {
    TPrintDialog& dialog = PrintDialog();
    // The range dialog lets the user pick pages 1 to 4 only.
    dialog.MaxPage = kRangeMaxPage;
    if (!dialog.Execute())
        return;
    QList<int> chosen;
    // Only pages the sheet has are tested, so a range past its count adds nothing; for example, a
    // 2-page sheet with 1–4 chosen sends pages 1 and 2.
    for (int n = 1; n <= sheet.pages.size(); ++n) {
        if (dialog.HasPage(n))
            chosen << n;
    }
    const QList<FyaaJob> jobs = PlanFyaaJobs(sheet, chosen, twoSided, reverse);
    TfiWait wait;
    wait.show();
    wait.SetProgress(0);
    // The lambda captures the wait form by reference, which holds because the form lives until
    // this function returns.
    SendFyaaJobs(sheet, record, jobs, dialog.Copies, PrintOutput(),
                 [&wait](int percent) { wait.SetProgress(percent); });
    wait.SetProgress(100);
}

QString FyaaExportPdf(const FyaaSheetPages& sheet, const FyaaRecord& record) {
    const QString folder = ActFolder(Core().CurPraxi.IlvaroID());
    if (folder.isEmpty()) {
        ShowMessage(u"Δεν υπάρχει ανοιχτή πράξη για να αποθηκευτεί το αρχείο PDF."_s,
                    PromptKind::Warning);
        return {};
    }
    // The path as the act's folder names it; OfficePathForWrite turns it into the path to write,
    // or gives empty when the folder cannot be created.
    const QString systemName = folder + u"PRINTS\\"_s + sheet.pdfName;
    const QString path = OfficePathForWrite(systemName);
    if (path.isEmpty()) {
        ShowMessage(u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος του αρχείου %1."_s.arg(
                        ShownOfficePath(systemName)),
                    PromptKind::Error);
        return {};
    }
    // Read-only first: such a file cannot be opened for writing either, but is not in use.
    if (const QString readOnly = ReadOnlyFileText(path); !readOnly.isEmpty()) {
        ShowMessage(readOnly, PromptKind::Warning);
        return {};
    }
    if (FileInUse(path)) {
        ShowMessage(u"Υπάρχει ανοιχτό έντυπο υπολογισμού αντικειμενικής αξίας."_s,
                    PromptKind::Warning);
        return {};
    }
    QList<int> all;
    // The file takes every page, one-sided, not reversed and in one copy.
    for (int n = 1; n <= sheet.pages.size(); ++n)
        all << n;
    PdfDocument pdf(path);
    {
        WaitCursor hourglass;
        // A page that failed has been reported; the others still make the file.
        SendFyaaJobs(sheet, record, PlanFyaaJobs(sheet, all, false, false), 1, pdf);
        QString error;
        // When Finish fails, the error is reported, the file is not opened and empty is returned.
        if (!pdf.Finish(&error)) {
            ReportPrintFailure(sheet.pdfName, error);
            return {};
        }
    }
    OpenWrittenPdf(path);
    return path;
}

void FyaaPrintClick(const FyaaSheetPages& sheet, const FyaaRecord& record) {
    const std::optional<PrintChoices> choices = AskSheetPrintSettings();
    if (!choices)
        return;
    if (choices->ToPdf)
        FyaaExportPdf(sheet, record);
    else
        FyaaPrintA4(sheet, record, choices->TwoSides, choices->ReverseBack);
}
