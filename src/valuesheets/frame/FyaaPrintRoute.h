#pragma once

#include "valuesheets/frame/FyaaPrint.h"

// The ΦΥΑΑ sheets' print and PDF commands: the dialogs, the wait form and the act's file.

// The sheet's print command: the print settings dialog (a sheet prints on A4 only), then the
// PDF export or the printer.
void FyaaPrintClick(const FyaaSheetPages& sheet, const FyaaRecord& record);
// The printer: the page range (up to page 4; Άκυρο prints nothing), the wait form, the jobs.
void FyaaPrintA4(const FyaaSheetPages& sheet, const FyaaRecord& record, bool twoSided,
                 bool reverse);
// Every page, in order, into the act's "PRINTS\<pdfName>", then opened through the shell.
// Nothing is written when the file is open elsewhere or there is no open act. The file's
// path, or empty when nothing was written.
QString FyaaExportPdf(const FyaaSheetPages& sheet, const FyaaRecord& record);
