#pragma once

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "buildingsheets/pages/KapaPages.h"
#include "common/PdfTools.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/PageProbe.h"

// Reading a building sheet's pages back: a page laid out from its kind's list, the lines a
// page prints without a line code, and the pages a PDF of the kind holds.

inline Page LaidKapa(const SheetPages<KapaRecord>& pages, int page, const KapaRecord& sheet,
                     bool half = false) {
    const auto& p = pages.pages[page - 1];
    return Page(LoadPage(p.path).value(), half ? p.half(sheet) : p.fill(sheet));
}

// The coefficients of the rows without a line code, top to bottom.
inline QStringList UncodedCoefficients(const Page& page) {
    const PageTable& lines = page.Table(u"lines"_s);
    QStringList found;
    for (int row = 2; row <= lines.cells.size(); ++row) {
        const QString coefficient = page.Printed(lines, 3, row);
        if (page.Printed(lines, 1, row).isEmpty() && !coefficient.isEmpty())
            found << coefficient;
    }
    return found;
}

// The descriptions of the rows without a line code that read as a band.
inline QStringList UncodedCaptions(const Page& page, const QString& mark) {
    const PageTable& lines = page.Table(u"lines"_s);
    QStringList found;
    for (int row = 2; row <= lines.cells.size(); ++row) {
        const QString caption = page.Printed(lines, 2, row);
        if (page.Printed(lines, 1, row).isEmpty() && caption.contains(mark))
            found << caption;
    }
    return found;
}

// The chosen units of the paper, one-sided, into a PDF at path; its pages' texts.
inline QStringList WrittenKapaPages(const SheetPages<KapaRecord>& pages, const KapaRecord& sheet,
                                    SheetPaper paper, const QString& path) {
    const SheetPrintout printout = Printout(pages, sheet);
    QList<int> all;
    for (int n = 1; n <= SheetPrintUnits(printout, paper); ++n)
        all << n;
    PdfDocument pdf(path);
    const QList<SheetPrintFailure> failures = SendSheetJobs(
        printout, PlanSheetJobs(printout, all, false, false, paper), 1, pdf, {}, paper);
    EXPECT_TRUE(failures.isEmpty());
    QString error;
    EXPECT_TRUE(pdf.Finish(&error)) << error.toStdString();
    return test::PdfPageTexts(path);
}

// A kind's PDF on A4 (its three pages, one text of each in onPage) and on A3 (pages 4 and 1,
// then pages 2 and 3). With ILVARO_PAGES_OUT set, the two files stay in that folder, named
// after the kind, for looking them over.
inline void ExpectKapaPdf(const SheetPages<KapaRecord>& pages, const KapaRecord& sheet,
                          const QStringList& onPage) {
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    const QString base =
        (kept.isEmpty() ? dir.path() : kept) + u'/' + QFileInfo(pages.pdfName).completeBaseName();
    const QStringList a4 = WrittenKapaPages(pages, sheet, SheetPaper::A4, base + u"_A4.pdf"_s);
    ASSERT_EQ(a4.size(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(a4[page].contains(onPage[page])) << "page " << page + 1;
    const QStringList a3 = WrittenKapaPages(pages, sheet, SheetPaper::A3, base + u"_A3.pdf"_s);
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(onPage[0]));
    EXPECT_TRUE(a3[1].contains(onPage[1]));
    EXPECT_TRUE(a3[1].contains(onPage[2]));
}

// An age band's index in a scale of factors, as a page's age rows are read against it.
template <size_t N> int AgeBandOf(const double (&factors)[N], double factor) {
    const auto* at = std::find(std::begin(factors), std::end(factors), factor);
    return at == std::end(factors) ? -1 : int(at - std::begin(factors));
}
