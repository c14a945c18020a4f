#include "SheetPrintRoute.h"

#include "core/acts/Praxi.h"
#include "core/common/Common.h"
#include "core/settings/PrnSettings.h"
#include "core/sheets/SheetValueRules.h"
#include "core/state/CoreState.h"
#include "core/widgets/Wait.h"
#include "platform/base/Paths.h"
#include "platform/base/WaitCursor.h"
#include "platform/pages/PdfDocument.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The highest page the range dialog offers on A4, whatever the sheet's count.
constexpr int kRangeMaxPage = 4;

// The jobs sent under the wait form, its gauge moving page by page. The form and its hourglass
// are gone on return, whatever happened, so the failures are told after.
QList<SheetPrintFailure> SendUnderWaitForm(const SheetPrintout& sheet, const QList<int>& chosen,
                                           bool twoSided, bool reverse, int copies, IPageSink& sink,
                                           SheetPaper paper) {
    TfiWait wait;
    wait.show();
    wait.SetProgress(0);
    return SendSheetRun(
        sheet, chosen, twoSided, reverse, copies, sink,
        [&wait](int percent) { wait.SetProgress(percent); }, paper);
}

QList<int> AllUnits(const SheetPrintout& sheet, SheetPaper paper) {
    return ChosenSheetUnits(sheet, paper, 1, SheetPrintUnits(sheet, paper));
}

} // namespace

void SheetPrintPages(const SheetPrintout& sheet, bool twoSided, bool reverse, SheetPaper paper) {
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = paper == SheetPaper::A4 ? kRangeMaxPage : SheetPrintUnits(sheet, paper);
    if (!dialog.Execute())
        return;
    const QList<int> chosen = ChosenSheetUnits(sheet, paper, dialog.FromPage, dialog.ToPage);
    ReportPrintFailures(
        SendUnderWaitForm(sheet, chosen, twoSided, reverse, dialog.Copies, PrintOutput(), paper),
        sheet.failureText);
}

void SheetPrintEveryPage(const SheetPrintout& sheet) {
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = kRangeMaxPage;
    if (!dialog.Execute())
        return;
    ReportPrintFailures(SendUnderWaitForm(sheet, AllUnits(sheet, SheetPaper::A4), false, false,
                                          dialog.Copies, PrintOutput(), SheetPaper::A4),
                        sheet.failureText);
}

QString SheetExportPdf(const SheetPrintout& sheet, SheetPaper paper) {
    const QString folder = ActFolder(Core().CurPraxi.IlvaroID());
    if (folder.isEmpty()) {
        ShowMessage(u"Δεν υπάρχει ανοιχτή πράξη για να αποθηκευτεί το αρχείο PDF."_s,
                    PromptKind::Warning);
        return {};
    }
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
        ShowMessage(sheet.pdfInUse, PromptKind::Warning);
        return {};
    }
    PdfDocument pdf(path);
    // A page that failed is told; the others still make the file.
    QList<SheetPrintFailure> failures =
        SendUnderWaitForm(sheet, AllUnits(sheet, paper), false, false, 1, pdf, paper);
    QString error;
    bool written = false;
    {
        WaitCursor hourglass;
        written = pdf.Finish(&error);
    }
    if (!written)
        failures << SheetPrintFailure{sheet.pdfName, error};
    ReportPrintFailures(failures, sheet.failureText);
    if (!written)
        return {};
    OpenWrittenPdf(path);
    return path;
}

void SheetPrintClick(const SheetPrintout& sheet, bool a3Allowed) {
    const std::optional<PrintChoices> choices = AskSheetPrintSettings();
    if (!choices)
        return;
    const SheetPaper paper = a3Allowed && choices->Paper == 2 ? SheetPaper::A3 : SheetPaper::A4;
    if (choices->ToPdf) {
        SheetExportPdf(sheet, paper);
        return;
    }
    SheetPrintPages(sheet, choices->TwoSides, choices->ReverseBack, paper);
}

bool GoOnPrintingWithoutValue(const QString& reason) {
    return SheetValueRules::GoOnWithoutValue(reason, u"Να συνεχιστεί η εκτύπωση χωρίς την αξία;"_s);
}
