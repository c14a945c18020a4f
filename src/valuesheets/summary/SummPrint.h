#pragma once

#include "core/records/EntypaRecords.h"
#include "valuesheets/summary/SummFill.h"

struct AghsPrintLists;

// The value summaries' prints: the page of the current record (CurFyaa, CurKapa, CurAaghs)
// as its form last wrote it, with the open act's valuation date and today's date, into the
// act's "PRINTS\Report_K.Pdf" (ΦΥΑΑ and Κ) or "PRINTS\Report_AAGHS.Pdf", then opened through
// the shell. Nothing is computed. A summary file held open elsewhere is told (with its path)
// and left as it was; a new file replaces the old one only once complete (SheetExportPdf).
void PrintSummaryFyaa();
void PrintSummaryKapa();
void PrintSummaryAaghs();

// The land-zone picker's "Εκτύπωση Επιλογών": its area and lists of cases into
// "PRINTS\Report_AAGHS_Geo.Pdf" of the open act, opened the same way.
void PrintAaghsGeoDetails(const AghsPrintLists& lists);

// The land sheet's chosen land-zone cases, read from the land-zone tables: the area by its
// code (SelectedDimCode, a bound key), then its cases in the tables' order. An area that is not
// there, or a code that is no number, gives empty texts; a table that cannot open is told.
AaghsZoneTexts ReadAaghsZoneTexts(const RecordImage& image);

// The summaries' page files, for the print and the tests: "SummaryFyaa", "SummaryK",
// "SummaryAaghs", "SummaryGeo".
QString SummaryPagePath(const QString& name);
