#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"

// The land sheet's four printed pages, filled from its record as the sheet's boxes showed
// them: page 1 the owners, the land's place and the total (its labels fitted to their boxes),
// page 2 the basic value, page 3 one building's plot value, page 4 the value of further
// exploitation. Pages 2 to 4 print in the parameters' font. qlCode: the description and page
// number, always on pages 1 and 3, on pages 2 and 4 as the parameters' print-code switch
// (printCode) says; the halves of the A3 sheets print none.

PageFill FillAaghsPage1(const AaghsRecord& sheet);
PageFill FillAaghsPage2(const AaghsRecord& sheet, bool printCode);
// Building 1 to 3.
PageFill FillAaghsPage3(const AaghsRecord& sheet, int building);
PageFill FillAaghsPage4(const AaghsRecord& sheet, bool printCode);

// The area of line 402 in stremmata, as page 4 prints it in a size line: every "." of the box
// dropped, the rest read as a number; 0 when empty or unreadable.
double AaghsStremmata(const QString& area);
// The size line of page 4 the area prints in: 1 for line β (above the first bound up to the
// second), 2 for line γ (above it up to the third), 0 for none.
int AaghsSizeLine(double stremmata);
// A box of line 405 as page 4 prints it: read without its "." and written with two decimals
// and thousands dots; empty stays empty, a text that is no number prints as it is.
QString AaghsTwoDecimals(const QString& box);

// The four pages with their titles and fillers, and the A3 sheets (pages 4 and 1, pages 2 and
// 3 with building 1), for the print route; "AAGHS.Pdf".
const SheetPages<AaghsRecord>& AaghsPages();

// The print command: the print settings, then A4 pages or A3 sheets, to the printer or the PDF.
void PrintAaghs(const AaghsRecord& sheet);
// The PDF command: the four A4 pages into "AAGHS.Pdf". Its path, or empty when none was written.
QString ExportAaghsPdf(const AaghsRecord& sheet);
// Page 3 again for buildings 2 and 3, each whose size box (302) is filled, to the printer once
// the print dialog is answered; nothing after the dialog when neither is.
void PrintAaghsBuildings(const AaghsRecord& sheet);
