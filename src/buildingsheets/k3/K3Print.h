#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The professional premises sheet's calculation pages, as stored, unfitted: page 2 boxes 301 to
// 319 (the four slots without a box left out), 320a and 320 to 328; page 3 the completion factor
// (the last stage box that holds one), 334 to 340. qlCode as page 1's, with "/2" and "/3".
PageFill FillK3Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK3Page3(const KapaRecord& sheet, bool printCode);

// Κ3's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K3.Pdf".
const KapaPage1Kind& K3Page1Kind();
const SheetPages<KapaRecord>& K3Pages();
