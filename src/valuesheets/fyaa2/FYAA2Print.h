#pragma once

#include <optional>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"
#include "valuesheets/pages/FyaaLines.h"

// The professional-premises sheet's printed pages 2 to 4: the shared header, the calculation
// lines 201 to 236 as the sheet's boxes showed them, with the terms of the floor, depth and area
// lines; their yes marks; the ring on the upper-floor table of page 2; the headings of the SE,
// age and Σ.Α.Ο. bands as the calculation draws them (qlSeBand1–4, qlAgeBand1–6,
// qlSaoBand1–3). Their labels print in the parameters' font. qlCode follows the parameters'
// print-code switch (printCode). Page 1 is the one all ΦΥΑΑ sheets share (FyaaPage1.h).

// The upper-floor table's cell: column 1 to 5 (1st to 5th and above, the first ticked upper
// floor), row 1 to 4 (the SE bands of the upper floor's SE). Empty when no upper floor is
// ticked (a ground floor or a basement). An empty or unreadable SE reads as 0, the first row,
// as the computation took it.
std::optional<FloorCell> Fyaa2FloorCell(const FyaaRecord& sheet);

PageFill FillFyaa2Page2(const FyaaRecord& sheet, bool printCode);
PageFill FillFyaa2Page3(const FyaaRecord& sheet, bool printCode);
PageFill FillFyaa2Page4(const FyaaRecord& sheet, bool printCode);

// ΦΥΑΑ 2's four pages with their titles and fillers, for the print route; pages 2 to 4 read
// the print-code switch of the program's parameters.
const SheetPages<FyaaRecord>& Fyaa2Pages();
