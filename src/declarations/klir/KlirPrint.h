#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/pages/AssessmentNote.h"

// The inheritance declaration's four pages and its two A3 sheets (pages 4 and 1, pages 2 and
// 3), with pure fillers from the record; "Klironomia.Pdf". Page 2's asset lines are the
// record's printed asset rows: fill them for the sheet first (KlirFill.h).
const SheetPages<KlirRecord>& KlirPages();

// The assessment note's grid for heir (1 to 5, as chosen on the tax tab): the heir's surname,
// name and tax number, the row titles and the amounts of the tax computed afresh from the
// record (empty when the computation stops), under the inheritance's heading.
DrNoteGrid KlirAssessmentGrid(const KlirRecord& record, int heir);

// The assessment note of the declaration in the record for heir (1 to 5), printed at once on
// the current printer.
void PrintKlirAssessment(const KlirRecord& record, int heir);
