#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/pages/AssessmentNote.h"

// The gift declaration's four pages and its two A3 sheets (pages 4 and 1, pages 2 and 3), with
// pure fillers from the record; "Dorees-Gonikes.Pdf". Page 2's asset lines are the record's
// printed asset rows: fill them for the sheet first (GonikesFill.h).
const SheetPages<GonikesRecord>& GonikesPages();

// The assessment note's grid of the declaration in the record: the donee's surname, name and
// tax number, the row titles and the amounts of its tax computed afresh (empty when the
// computation stops).
DrNoteGrid GonikesAssessmentGrid(const GonikesRecord& record);

// The assessment note of the declaration in the record, its tax computed afresh, printed
// through the page dialog (PrintAssessmentNote).
void PrintGonikesAssessment(const GonikesRecord& record);
