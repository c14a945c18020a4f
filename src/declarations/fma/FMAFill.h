#pragma once

#include "core/records/EntypaRecords.h"
#include "platform/pages/PageFill.h"

// The transfer declaration's printed pages as pure fillers: the record in, every data label's
// text out, by the label's name. Texts print as the record keeps them; amounts held as 6-byte
// reals print with two decimals and thousand dots, and only above 0 (the two costs: whenever
// they are not 0). Check marks are the Latin capital "X"; a mark that does not apply is an
// empty text. The same fill serves a page on A4 and as the half of an A3 sheet.

// Page 1: the tax office, the kind of declaration and how it is filed, the notary, the
// registry, the permit and the person liable.
PageFill FillFmaPage1(const FmaRecord& fma);
// Page 2: the ten parties' tax numbers and names with the two representatives, the right in
// rem, the mixed-system values, the objective values and costs, the exemptions asked.
PageFill FillFmaPage2(const FmaRecord& fma);
// Page 3: the ten parties' addresses, phones, births, jobs, tax offices and shares with the
// representatives', and the property description as one paragraph after a blank line.
PageFill FillFmaPage3(const FmaRecord& fma);
// Page 4 is printed blank, for the tax office.
PageFill FillFmaPage4(const FmaRecord& fma);
