#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The car park and industrial building sheet's calculation pages, as stored, unfitted: page 2
// boxes 401 to 420 and the completion factor (the last stage box that holds one), page 3 boxes
// 426 to 434. qlCode as page 1's, with "/2" and "/3".
PageFill FillK4Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK4Page3(const KapaRecord& sheet, bool printCode);

// Κ4's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K4.Pdf".
const KapaPage1Kind& K4Page1Kind();
const SheetPages<KapaRecord>& K4Pages();
