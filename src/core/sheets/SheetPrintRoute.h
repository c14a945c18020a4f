#pragma once

#include <memory>

#include "core/sheets/SheetPrint.h"

class PdfDocument;

// A sheet's print and PDF commands, for every family: the dialogs, the wait form and the act's
// file. Whether a family offers A3 is the route's choice of paper, given per call. Pages go under
// the wait form, its gauge moving page by page; a page or job that fails is told with its cause
// once the form and the hourglass are gone, and the other pages still go.

// The print command: the print settings dialog, then the PDF export or the printer. A family
// that prints on A4 only prints A4 whatever the dialog says.
void SheetPrintClick(const SheetPrintout& sheet, bool a3Allowed = false);
// The printer: the page range (up to page 4, or sheet 2 on A3; Άκυρο prints nothing), the wait
// form, the jobs. With «Αρχείο PDF» chosen there, the range one-sided into the PDF command's
// file (DialogPrintTarget).
void SheetPrintPages(const SheetPrintout& sheet, bool twoSided, bool reverse,
                     SheetPaper paper = SheetPaper::A4);
// Every page (on A3, both sheets), in order, into the act's "PRINTS\<pdfName>", then opened
// through the shell. Nothing is written when the file is open elsewhere (the family's message
// says so) or there is no open act. The file's path, or empty when nothing was written.
QString SheetExportPdf(const SheetPrintout& sheet, SheetPaper paper = SheetPaper::A4);
// Every page to the printer, each a one-sided job, once the print dialog is answered with
// Εκτύπωση (its range not read; its copies are): pages printed apart from the sheet's own. With
// «Αρχείο PDF» chosen, one file named after the first page's title.
void SheetPrintEveryPage(const SheetPrintout& sheet);
// Asked before a sheet without its value is printed or exported: the reason, then whether to go
// on. True when there is no reason or the user goes on.
bool GoOnPrintingWithoutValue(const QString& reason);

// Where a print goes once the print dialog was answered with Εκτύπωση: its printer, or, with
// «Αρχείο PDF» chosen, the act's "PRINTS\<pdfName>" (none: the title as a file's name), written
// and opened as the PDF commands' files are. A file that may not be written is told at once
// (pdfInUse when held open elsewhere; none: a message naming the file) and nothing is sent.
class DialogPrintTarget {
public:
    explicit DialogPrintTarget(const QString& title, const QString& pdfName = {},
                               const QString& pdfInUse = {});
    ~DialogPrintTarget();
    DialogPrintTarget(const DialogPrintTarget&) = delete;
    DialogPrintTarget& operator=(const DialogPrintTarget&) = delete;

    // False when the file may not be written: the print ends there.
    bool Ready() const;
    IPageSink& Sink();
    // The dialog's copies; a file holds one.
    int Copies() const;
    // The print's failures told; a file is then written and opened.
    void Finish(const QList<SheetPrintFailure>& failures, const QString& failureText = {});

private:
    QString name_;
    QString path_;
    std::unique_ptr<PdfDocument> pdf_;
};
