#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/PdfTools.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PdfDocument.h"

namespace test {

// Every page (A4) or sheet (A3) of a family's printout, one-sided, into a PDF at path; the
// text of each of its pages, as pdftotext reads them back.
template <class Record>
QStringList WrittenSheetPages(const SheetPages<Record>& pages, const Record& record,
                              SheetPaper paper, const QString& path) {
    const SheetPrintout printout = Printout(pages, record);
    QList<int> all;
    for (int n = 1; n <= SheetPrintUnits(printout, paper); ++n)
        all << n;
    PdfDocument pdf(path);
    EXPECT_TRUE(SendSheetJobs(printout, PlanSheetJobs(printout, all, false, false, paper), 1, pdf,
                              {}, paper)
                    .isEmpty());
    QString error;
    EXPECT_TRUE(pdf.Finish(&error)) << error.toStdString();
    EXPECT_EQ(PdfPageCount(path), int(all.size()));
    return PdfPageTexts(path);
}

} // namespace test
