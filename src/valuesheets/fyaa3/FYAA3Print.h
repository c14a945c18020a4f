#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"

// The plot sheet's printed pages 2 to 4: the shared header, the calculation lines 301 to 320
// as the sheet's boxes showed them, with the terms of the starting price, the depth criterion,
// the area, the plot fraction and the vertical ownership; and their yes marks. Their labels
// print in the parameters' font. qlCode follows the parameters' print-code switch (printCode)
// and is cut at kFyaa3CodeLength characters. Page 1 is the one all ΦΥΑΑ sheets share (FyaaPage1.h).

inline constexpr qsizetype kFyaa3CodeLength = 52;

PageFill FillFyaa3Page2(const FyaaRecord& sheet, bool printCode);
// The terms of the plot fraction print in the row of the line that printed: qlK11–qlK24 when
// line 314 printed a text, qlK31–qlK44 when line 315 did; the other row stays empty.
PageFill FillFyaa3Page3(const FyaaRecord& sheet, bool printCode);
// The vertical ownership (qlK51, qlK61, ql317) prints only when its ratio is not 0.
PageFill FillFyaa3Page4(const FyaaRecord& sheet, bool printCode);

// ΦΥΑΑ 3's four pages with their titles and fillers, for the print route; pages 2 to 4 read
// the print-code switch of the program's parameters.
const SheetPages<FyaaRecord>& Fyaa3Pages();
