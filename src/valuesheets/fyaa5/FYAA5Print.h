#pragma once

#include <optional>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"
#include "valuesheets/pages/FyaaLines.h"

// The parking-space sheet's printed page 2: the shared header, the calculation lines 501 to 519
// as the sheet's boxes showed them, their yes marks (none for line 509, whose factor comes from
// the conditions dialog), the working SE beside a floor, the age in years, and the box drawn on
// the floor table with its band headings as the calculation draws them (qlSeBand1–4). Its
// labels print in the parameters' font; qlCode follows the parameters' print-code switch
// (printCode). Page 1 is the one all ΦΥΑΑ sheets share (FyaaPage1.h).

// The floor table's cell: column 1 to 3 (basement, ground floor, upper floor: the first ticked),
// row 1 to 4 by the stored working SE, in the calculation's bands. Empty when no floor is ticked,
// or when the SE is empty, unreadable or 0, which gives no row.
std::optional<FloorCell> Fyaa5FloorCell(const FyaaRecord& sheet);

PageFill FillFyaa5Page2(const FyaaRecord& sheet, bool printCode);

// ΦΥΑΑ 5's two pages with their titles and fillers, for the print route; page 2 reads the
// print-code switch of the program's parameters.
const SheetPages<FyaaRecord>& Fyaa5Pages();
