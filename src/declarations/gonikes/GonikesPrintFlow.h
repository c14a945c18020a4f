#pragma once

#include <QString>
#include <vector>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/assets/AssetLines.h"

// The gift declaration's print, PDF, statement and note commands, as its form calls them. The
// form passes its record as it holds it now (its boxes written into it) and the declaration's
// code (0 for one never saved, which has no assets); the assets are read from the act's table.
//
// On A4 every page-2 sheet of asset lines prints with the page 3 facing it, carrying that
// sheet's values: pages 1, 2, 3, 2', 3, 4 for two sheets, and two-sided the pairs 1+2, 3+2',
// 3+4. When the lines are printed inside the declaration, all four pages print whatever range
// is chosen. When the statement holds a long list, page 2 has one row per asset and the
// statement follows page 4 once every page was chosen, on A3 too, since page 2 points to it.
// On A3 the sheet of pages 2 and 3 holds the first sheet's rows.

// The run planned from the record, the declaration's assets and the chosen way of printing
// them, on the paper: its pages (a continuation sheet as pages of their own), their fillers,
// the whole range and the statement after them as the choice asks. No window.
SheetPrintout GonikesPrintout(const GonikesRecord& record, std::vector<AssetRow> assets,
                              AssetPrintMode chosen, SheetPaper paper);

// The print command (miPrint): the print settings, its asset group offered when the lines are
// more than a sheet holds, then the printer or the PDF. Nothing when the user cancels or the
// assets cannot be read (the message says why).
void GonikesPrintClick(const GonikesRecord& record, qint32 inCode);

// The PDF command (miPDF, also the declarations list's): A4 into the act's
// "PRINTS\Dorees-Gonikes.Pdf", a long list on the statement appended to the same file, then
// opened. Nothing is written when the file is open elsewhere ("Υπάρχει ανοιχτό έντυπο
// Δωρεάς/Γονικής παροχής."). The file's path, or empty.
QString GonikesPdfClick(const GonikesRecord& record, qint32 inCode);

// The statement button: the print dialog, then the statement of every asset with its copies.
void GonikesStatementClick(qint32 inCode);

// The summary command (miSumm): the assessment note, its tax computed afresh from the record.
void GonikesNoteClick(const GonikesRecord& record);
