#pragma once

#include "buildingsheets/pages/KapaPages.h"

// The sports facility sheet's page 2, as stored, unfitted: boxes 801 to 812 into ql1 to ql12,
// the completion factor of the last stage ticked into ql13, boxes 818 to 824 into ql14 to
// ql20; qlCode as page 1's, with "/2".
PageFill FillK8Page2(const KapaRecord& sheet, bool printCode);

// Κ8's two pages (page 1 on the shared design) and its A3 sheets (pages 4 and 1, page 2 beside
// a blank half); "K8.Pdf".
const KapaPage1Kind& K8Page1Kind();
const SheetPages<KapaRecord>& K8Pages();
