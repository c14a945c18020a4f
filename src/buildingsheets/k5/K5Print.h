#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The farm building and warehouse sheet's calculation page, as stored, unfitted: boxes 501 to
// 514, the completion factor of the last stage whose box is ticked, boxes 520 to 526. qlCode as
// page 1's, with "/2".
PageFill FillK5Page2(const KapaRecord& sheet, bool printCode);

// Κ5's two pages and its A3 sheets (pages 4 and 1, page 2 beside a blank page 3); "K5.Pdf".
const KapaPage1Kind& K5Page1Kind();
const SheetPages<KapaRecord>& K5Pages();
