#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The residence sheet's calculation pages, as stored, unfitted: page 2 boxes 101 to 128, page 3
// the completion factor (the last stage box that holds one), 134 to 140. qlCode as page 1's,
// with "/2" and "/3".
PageFill FillK1Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK1Page3(const KapaRecord& sheet, bool printCode);

// Κ1's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K1.Pdf".
const KapaPage1Kind& K1Page1Kind();
const SheetPages<KapaRecord>& K1Pages();
