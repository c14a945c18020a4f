#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The school buildings' sheet's calculation page, as stored, unfitted: boxes 701 to 713, the
// factor of the last ticked completion box, 719 to 725. qlCode as page 1's, with "/2". The
// official form has no page 3: the A3 sheet of pages 2 and 3 has a blank right half.
PageFill FillK7Page2(const KapaRecord& sheet, bool printCode);

// Κ7's two pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K7.Pdf".
const KapaPage1Kind& K7Page1Kind();
const SheetPages<KapaRecord>& K7Pages();
