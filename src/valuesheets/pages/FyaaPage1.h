#pragma once

#include <QString>

#include "platform/pages/PageFill.h"

struct FyaaRecord;

// What every ΦΥΑΑ page prints the same way, and page 1 (persons and location), which ΦΥΑΑ 1
// to 5 share. Fillers are pure: a record in, the page's texts out.

// The yes mark of every ΦΥΑΑ page: "NAI" in Latin capitals, as the official pages print it.
QString YesMark(bool flag);

// qlCode of a page: the sheet's description + "/" + the page number; a single blank when
// there is no description.
QString PageCode(const QString& descr, int page);

// qlCode of the calculation pages of the sheets that follow the parameters' print-code switch:
// PageCode when it is on, cut at maxLength characters when one is given; a single blank when it
// is off.
QString PrintedPageCode(const QString& descr, int page, bool printCode, qsizetype maxLength = -1);

// The header every ΦΥΑΑ page includes (FyaaHeader.json), and the page's code: the sheet's
// name ("Φ.Υ.Α.Α. 2" for sheet 2) and the page's number ("Σελίδα 1") in qlSheetName and
// qlPageNo, and qlCode.
void FillFyaaHeader(const FyaaRecord& sheet, int sheetNumber, int page, PageFill& fill);

// The header and qlCode of a calculation page that follows the print-code switch
// (PrintedPageCode).
PageFill FyaaCalcPageHeader(const FyaaRecord& sheet, int sheetNumber, int page, bool printCode,
                            qsizetype maxLength = -1);

// The print-code switch of the program's parameters, for the page lists.
bool ParamsPrintCode();

// Page 1 of ΦΥΑΑ 1 to 5, for the sheet of that number. qrAxiesCalcDate keeps its designed
// text; the page fits its labels when laid out.
PageFill FillFyaaPage1(const FyaaRecord& sheet, int sheetNumber);
