#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"

// The transfer declaration's four pages and its two A3 sheets, with pure fillers from the
// record; "Metavivaseis.Pdf".
const SheetPages<FmaRecord>& FmaPages();

// The assessment note of the declaration in the record, its tax computed afresh: the page
// dialog's copies on the current printer. Nothing on cancel.
void PrintFmaAssessment(const FmaRecord& record);
