#pragma once

#include "core/records/EntypaRecords.h"
#include "platform/pages/PageFill.h"

// The gift declaration's printed pages as pure fillers: the record in, every data label's text
// out, by the label's name. Texts print as the record keeps them (amounts are stored as
// shown); a yes/no pair prints "X" in each box whose flag is set, both when both are. The same
// fill serves a page on A4 and as the half of an A3 sheet.
//
// Pages 2 and 3 face each other: page 2 prints the first columns of the asset lines and page 3
// their values, both from the record's printed asset rows. The print fills those rows for a
// sheet (FillGonikesAssetRows) before laying out that sheet's page 2 and page 3, so each
// page 3 carries the values of the page 2 it faces.

// Page 1: the tax office, the kind of declaration, the two parties' fields D1 to D20.
PageFill FillGonikesPage1(const GonikesRecord& gift);
// Page 2: the notary's and the representative's tax numbers and names, the cause, whether the
// other parent lives, the asset lines, the burdens, the exemptions asked and the earlier gifts'
// first columns.
PageFill FillGonikesPage2(const GonikesRecord& gift);
// Page 3: the notary's name and seat, the representative's address and phone, the other
// parent, the asset lines' values, the earlier gifts' last columns and their totals.
PageFill FillGonikesPage3(const GonikesRecord& gift);
// Page 4, printed across the page: the two proxies and the four supporting documents.
PageFill FillGonikesPage4(const GonikesRecord& gift);
