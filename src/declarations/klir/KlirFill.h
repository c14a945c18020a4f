#pragma once

#include "core/records/EntypaRecords.h"
#include "platform/pages/PageFill.h"

// The inheritance declaration's printed pages as pure fillers: the record in, every data
// label's text out, by the label's name. Texts print as the record keeps them; a yes/no pair
// prints "X" in each box whose flag is set, both when both are; the asset and liability totals
// print with two decimals and "." between thousands, empty when not above 0. The same fill
// serves a page on A4 and as the half of an A3 sheet, where the heirs are numbered as on A4.

// Page 1: the tax office, the kind of declaration, the deceased (qlDor1Fld1 .. Fld19), the will,
// the word endings of the certification and the eight supporting documents.
PageFill FillKlirPage1(const KlirRecord& klir);

// Page 2: the heirs' numbers (an heir is numbered only when it has a tax number), tax numbers,
// names and streets; the representative's tax number and names; the bare-ownership marks; the
// twenty printed asset rows and their total; the earlier gifts' first columns.
//
// The asset rows are the record's printed rows: the print fills them for each page-2 sheet
// (FillKlirAssetRows) on its own copy of the record. The total qlTotalEnergitiko prints the
// record's asset total, and only the last page-2 sheet shows it: the print calls
// OmitKlirAssetTotal on the copy of every sheet before the last.
PageFill FillKlirPage2(const KlirRecord& klir);
// Leaves page 2's asset total empty on a sheet that is not the last one.
void OmitKlirAssetTotal(KlirRecord& sheet);

// Page 3: the heirs' municipality to capacity (the capacity as its number, 1 to 8, empty when
// none was chosen), the representative's address, the first-residence marks and the asset it
// is asked for, the eight liabilities and their total, the earlier gifts' last columns and
// their totals.
PageFill FillKlirPage3(const KlirRecord& klir);

// Page 4, printed across the page: the two proxies.
PageFill FillKlirPage4(const KlirRecord& klir);
