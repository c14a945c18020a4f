#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The calculation pages of the sheet for hotels, hospitals and charitable institutions, as
// stored, unfitted. Page 2: boxes 601 to 614, the factor of the last ticked category, 620 to
// 622, the factor of the last ticked completion box, the age and its factor. Page 3: 630 to
// 634 and the size factor of the ticked band. qlCode as page 1's, with "/2" and "/3".
PageFill FillK6Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK6Page3(const KapaRecord& sheet, bool printCode);

// Κ6's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K6.Pdf".
const KapaPage1Kind& K6Page1Kind();
const SheetPages<KapaRecord>& K6Pages();
