#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The detached house sheet's calculation pages, as stored, unfitted: page 2 boxes 201 to 220,
// the completion factor (the last stage box that holds one), 226 and 227; page 3 boxes 228 to
// 232. qlCode as page 1's, with "/2" and "/3".
PageFill FillK2Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK2Page3(const KapaRecord& sheet, bool printCode);

// Κ2's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K2.Pdf".
const KapaPage1Kind& K2Page1Kind();
const SheetPages<KapaRecord>& K2Pages();
