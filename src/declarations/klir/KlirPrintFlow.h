#pragma once

#include <QString>
#include <vector>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/assets/AssetPrintRun.h"

// The inheritance declaration's print, PDF, statement, note and preview commands, as its form
// calls them. The form passes its record as it holds it now (its boxes written into it) and the
// declaration's code (0 for one never saved, which has no assets); the assets are read from the
// act's table. The run is the one every declaration with an asset list prints (AssetPrintRun.h),
// 19 lines of 275 pixels a page-2 sheet; page 2's total of the assets prints on the last sheet
// only. Page 2 holds an amount of 15 places as shown: while an asset has a larger one, the print,
// the PDF and the preview of page 2 stop, naming it; the statement prints it whole.

// The run planned from the record, the declaration's assets and the chosen way of printing
// them, on the paper. No window.
SheetPrintout KlirPrintout(const KlirRecord& record, std::vector<AssetRow> assets,
                           AssetPrintMode chosen, SheetPaper paper);

// The print command (miPrint): the print settings, their asset group offered when the lines are
// more than 19, then the printer or the PDF. Nothing when the user cancels or the assets cannot
// be read (the message says why).
void KlirPrintClick(const KlirRecord& record, qint32 inCode);

// The PDF command (miPDF, also the declarations list's, on a form never shown): A4 into the
// act's "PRINTS\Klironomia.Pdf", a long list of at most 19 assets on the statement appended to
// the same file, then opened. Nothing is written when the file is open elsewhere ("Υπάρχει
// ανοιχτή δήλωση φόρου κληρονομιάς."). The file's path, or empty.
QString KlirPdfClick(const KlirRecord& record, qint32 inCode);

// The statement button: the print dialog, then the statement of every asset with its copies.
void KlirStatementClick(qint32 inCode);

// The summary command (miSumm): the assessment note of heir 1 to 5 (rgKlirNum's choice + 1),
// its tax computed afresh from the record.
void KlirNoteClick(const KlirRecord& record, int heir);

// The preview commands (miPreview1 .. miPreview4): page 1 to 4 in the preview window as the
// print first prints it, the way of printing the assets the print settings offer first: page 2
// with the first sheet's asset rows and its total only when one sheet holds every line, page 3
// with those rows' values.
void KlirPreview(const KlirRecord& record, qint32 inCode, int page);
