#pragma once

#include <QString>
#include <vector>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/assets/AssetPrintRun.h"

// The gift declaration's print, PDF, statement and note commands, as its form calls them. The
// form passes its record as it holds it now (its boxes written into it) and the declaration's
// code (0 for one never saved, which has no assets); the assets are read from the act's table.
// The run is the one every declaration with an asset list prints (AssetPrintRun.h), 13 lines
// a page-2 sheet.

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
