#pragma once

#include <QList>
#include <optional>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"
#include "valuesheets/pages/FyaaLines.h"

// The dwelling sheet's printed pages 2 and 3: the shared header, the calculation lines 101 to
// 128 as the sheet's boxes showed them, their yes marks, the circle on the floor table of page
// 2, and the headings of the SE, age and Σ.Α.Ο. bands as the calculation draws them
// (qlSeBand1–4, qlAgeBand1–6, qlSaoBand1–3). Page 1 is the one all ΦΥΑΑ sheets share
// (FyaaPage1.h).

// The floor table's cell of a sheet: column 1 to 8 (basement to 6th and up, the first ticked
// floor), row 1 to 4 (the SE bands < 1,5, < 3, < 5, else). Empty when no floor is ticked.
std::optional<FloorCell> Fyaa1FloorCell(const FyaaRecord& sheet);

PageFill FillFyaa1Page2(const FyaaRecord& sheet);
PageFill FillFyaa1Page3(const FyaaRecord& sheet);

// ΦΥΑΑ 1's three pages with their titles and fillers, for the print route.
const SheetPages<FyaaRecord>& Fyaa1Pages();
