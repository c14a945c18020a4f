#pragma once

#include "core/sheets/SheetPrint.h"

// A sheet's print and PDF commands, for every family: the dialogs, the wait form and the act's
// file. Whether a family offers A3 is the route's choice of paper, given per call. Pages go under
// the wait form, its gauge moving page by page; a page or job that fails is told with its cause
// once the form and the hourglass are gone, and the other pages still go.

// The print command: the print settings dialog, then the PDF export or the printer. A family
// that prints on A4 only prints A4 whatever the dialog says.
void SheetPrintClick(const SheetPrintout& sheet, bool a3Allowed = false);
// The printer: the page range (up to page 4, or sheet 2 on A3; Άκυρο prints nothing), the wait
// form, the jobs.
void SheetPrintPages(const SheetPrintout& sheet, bool twoSided, bool reverse,
                     SheetPaper paper = SheetPaper::A4);
// Every page (on A3, both sheets), in order, into the act's "PRINTS\<pdfName>", then opened
// through the shell. Nothing is written when the file is open elsewhere (the family's message
// says so) or there is no open act. The file's path, or empty when nothing was written.
QString SheetExportPdf(const SheetPrintout& sheet, SheetPaper paper = SheetPaper::A4);
// Every page to the printer, each a one-sided job, once the print dialog is answered with
// Εκτύπωση (its range not read; its copies are): pages printed apart from the sheet's own.
void SheetPrintEveryPage(const SheetPrintout& sheet);
// Asked before a sheet without its value is printed or exported: the reason, then whether to go
// on. True when there is no reason or the user goes on.
bool GoOnPrintingWithoutValue(const QString& reason);
