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
    DialogPrintTarget target(sheet.titles.value(0), sheet.pdfName, sheet.pdfInUse);
    if (!target.Ready())
        return;
    const QList<int> chosen = ChosenSheetUnits(sheet, paper, dialog.FromPage, dialog.ToPage);
    target.Finish(SendUnderWaitForm(sheet, chosen, twoSided && !dialog.ToPdf, reverse,
                                    target.Copies(), target.Sink(), paper),
                  sheet.failureText);
}

void SheetPrintEveryPage(const SheetPrintout& sheet) {
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = kRangeMaxPage;
    if (!dialog.Execute())
        return;
    DialogPrintTarget target(sheet.titles.value(0), sheet.pdfName, sheet.pdfInUse);
    if (!target.Ready())
        return;
    target.Finish(SendUnderWaitForm(sheet, AllUnits(sheet, SheetPaper::A4), false, false,
                                    target.Copies(), target.Sink(), SheetPaper::A4),
                  sheet.failureText);
}

namespace {

// The act's "PRINTS\<name>" ready to be written, or empty when it may not be: no open act, no
// folder, a read-only file, or one held open elsewhere (inUse is then told). Each is told.
QString ActPdfPath(const QString& name, const QString& inUse) {
    const QString folder = ActFolder(Core().CurPraxi.IlvaroID());
    if (folder.isEmpty()) {
        ShowMessage(u"Δεν υπάρχει ανοιχτή πράξη για να αποθηκευτεί το αρχείο PDF."_s,
                    PromptKind::Warning);
        return {};
    }
    const QString systemName = folder + u"PRINTS\\"_s + name;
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
        ShowMessage(inUse.isEmpty()
                        ? u"Το αρχείο %1 είναι ανοιχτό σε άλλο πρόγραμμα. Κλείστε "
                          u"το εκεί και δώστε ξανά την εντολή."_s.arg(ShownOfficePath(systemName))
                        : inUse,
                    PromptKind::Warning);
        return {};
    }
    return path;
}

// The file written, the failures of the whole print told, then the file opened. A page that
// failed is told; the others still make the file.
bool FinishActPdf(PdfDocument& pdf, const QString& path, const QString& name,
                  QList<SheetPrintFailure> failures, const QString& failureText) {
    QString error;
    bool written = false;
    {
        WaitCursor hourglass;
        written = pdf.Finish(&error);
    }
    if (!written)
        failures << SheetPrintFailure{name, error};
    ReportPrintFailures(failures, failureText);
    if (written)
        OpenWrittenPdf(path);
    return written;
}

// A title as a file's name: what a folder name cannot hold becomes a dash.
QString PdfNameOf(const QString& title) {
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'-';
    }
    return (name.isEmpty() ? u"Εκτύπωση"_s : name) + u".Pdf"_s;
}

} // namespace

QString SheetExportPdf(const SheetPrintout& sheet, SheetPaper paper) {
    const QString path = ActPdfPath(sheet.pdfName, sheet.pdfInUse);
    if (path.isEmpty())
        return {};
    PdfDocument pdf(path);
    const QList<SheetPrintFailure> failures =
        SendUnderWaitForm(sheet, AllUnits(sheet, paper), false, false, 1, pdf, paper);
    return FinishActPdf(pdf, path, sheet.pdfName, failures, sheet.failureText) ? path : QString();
}

DialogPrintTarget::DialogPrintTarget(const QString& title, const QString& pdfName,
                                     const QString& pdfInUse)
    : name_(pdfName.isEmpty() ? PdfNameOf(title) : pdfName) {
    if (!PrintDialog().ToPdf)
        return;
    path_ = ActPdfPath(name_, pdfInUse);
    if (!path_.isEmpty())
        pdf_ = std::make_unique<PdfDocument>(path_);
}

DialogPrintTarget::~DialogPrintTarget() = default;

bool DialogPrintTarget::Ready() const {
    return !PrintDialog().ToPdf || pdf_;
}

IPageSink& DialogPrintTarget::Sink() {
    return pdf_ ? static_cast<IPageSink&>(*pdf_) : PrintOutput();
}

int DialogPrintTarget::Copies() const {
    return pdf_ ? 1 : PrintDialog().Copies;
}

void DialogPrintTarget::Finish(const QList<SheetPrintFailure>& failures,
                               const QString& failureText) {
    if (pdf_)
        FinishActPdf(*pdf_, path_, name_, failures, failureText);
    else
        ReportPrintFailures(failures, failureText);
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
