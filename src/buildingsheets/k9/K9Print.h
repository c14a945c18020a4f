#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The pages of the sheet for a building of no other category, as stored, unfitted. Page 2:
// boxes 901 to 912 into ql1 to ql12, the completion factor of the last stage ticked into ql13,
// boxes 918 and 919 into ql14 and ql15. Page 3: boxes 920 to 924 into ql1 to ql5. qlCode as
// page 1's, with "/2" and "/3".
PageFill FillK9Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK9Page3(const KapaRecord& sheet, bool printCode);

// Κ9's three pages, page 1 on a design of its own (its official page places its boxes lower),
// and its A3 sheets (pages 4 and 1, pages 2 and 3); "K9.Pdf".
const KapaPage1Kind& K9Page1Kind();
const SheetPages<KapaRecord>& K9Pages();
