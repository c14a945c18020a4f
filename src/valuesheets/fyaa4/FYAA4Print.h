#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"

// The storage room sheet's printed page 2: the shared header, the calculation lines 401 to 423
// as the sheet's boxes showed them, their yes marks (none for line 412, whose factor comes from
// the conditions dialog), the age bands' headings (qlAgeBand1–6). The SE and its product print
// in a pair (qlSE1/qlSE2 for line 402, qlSE3/qlSE4 for 403, qlSE5/qlSE6 for 404, qlSE7/qlSE8
// for 405) only beside a line that printed; qlSE is the SE whatever the position. Its labels
// print in the parameters' font. qlCode follows the parameters' print-code switch (printCode).
// Page 1 is the one all ΦΥΑΑ sheets share (FyaaPage1.h).
PageFill FillFyaa4Page2(const FyaaRecord& sheet, bool printCode);

// ΦΥΑΑ 4's two pages with their titles and fillers, for the print route; page 2 reads the
// print-code switch of the program's parameters.
const SheetPages<FyaaRecord>& Fyaa4Pages();
