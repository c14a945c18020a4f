#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/pages/AssessmentNote.h"

// The transfer declaration's four pages and its two A3 sheets, with pure fillers from the
// record; "Metavivaseis.Pdf".
const SheetPages<FmaRecord>& FmaPages();

// The assessment note's grid of the declaration in the record: the buyers' headings, the row
// titles and the cells of its tax computed afresh (empty when the computation stops).
FmaNoteGrid FmaAssessmentGrid(const FmaRecord& record);

// The assessment note of the declaration in the record, its tax computed afresh: the page
// dialog's copies on the current printer. Nothing on cancel.
void PrintFmaAssessment(const FmaRecord& record);
