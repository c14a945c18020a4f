#pragma once

#include <QStringList>
#include <gtest/gtest.h>

#include "buildingsheets/pages/KapaPages.h"
#include "common/PdfTools.h"
#include "core/office/Params.h"
#include "core/state/CoreState.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/PageProbe.h"

// A building sheet's pages read back: one laid out from a record, as on A4 or as an A3 half;
// every chosen page or sheet written into a PDF.

inline Page LaidKapa(const SheetPages<KapaRecord>& pages, int page, const KapaRecord& sheet,
                     bool half = false) {
    const auto& p = pages.pages[page - 1];
    return Page(LoadPage(p.path).value(), half ? p.half(sheet) : p.fill(sheet));
}

// Every page or sheet of the paper, one-sided, into a PDF at path; its pages' texts.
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

// Each page of a kind against its filler, on A4 and as an A3 half: every label the filler
// names is on the page, and every label of the page but page 1's is filled.
inline void ExpectKapaFillersMatchTheirPages(const SheetPages<KapaRecord>& pages,
                                             const KapaRecord& sheet) {
    for (int page = 1; page <= pages.pages.size(); ++page) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "page " << page << " half " << half);
            const Page laid = LaidKapa(pages, page, sheet, half);
            const auto& p = pages.pages[page - 1];
            const PageFill fill = half ? p.half(sheet) : p.fill(sheet);
            for (const QString& name : fill.TextNames())
                EXPECT_NE(laid.def.Label(name), nullptr) << name.toStdString();
            if (page == 1)
                continue;
            for (const LabelDef& label : laid.def.labels)
                EXPECT_TRUE(fill.TextNames().contains(label.name, Qt::CaseInsensitive))
                    << label.name.toStdString();
        }
    }
}

// A line of a calculation page as printed: its code (empty for none), its value's label and the
// factor in its coefficient column (0 for none).
struct PrintedLine {
    QString code;
    QString label;
    double coefficient = 0;
};

// The lines of a page's table that carry a label, top to bottom, against the calculation's.
inline void ExpectPrintedLines(const Page& page, const QList<PrintedLine>& expected) {
    const PageTable& lines = page.Table(u"lines"_s);
    QList<PrintedLine> found;
    for (int row = 2; row <= lines.cells.size(); ++row) {
        const PageCell* value = lines.Cell(4, row);
        if (!value || value->kind != PageCell::Label)
            continue;
        found.push_back({page.Printed(lines, 1, row), value->name, 0});
        const QString coefficient = page.Printed(lines, 3, row);
        SCOPED_TRACE(value->name.toStdString());
        if (!coefficient.isEmpty())
            found.back().coefficient = Number(coefficient);
    }
    ASSERT_EQ(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(found[i].code, expected[i].code);
        EXPECT_TRUE(SameName(found[i].label, expected[i].label)) << found[i].label.toStdString();
        EXPECT_EQ(Coefficient(found[i].coefficient), Coefficient(expected[i].coefficient));
    }
}

// The factors of the rows without a code or a label (bands, categories, stages), top to
// bottom, as printed.
inline QStringList UncodedFactors(const Page& page) {
    const PageTable& lines = page.Table(u"lines"_s);
    QStringList found;
    for (int row = 2; row <= lines.cells.size(); ++row) {
        const QString coefficient = page.Printed(lines, 3, row);
        const PageCell* value = lines.Cell(4, row);
        if (page.Printed(lines, 1, row).isEmpty() && !coefficient.isEmpty() &&
            (!value || value->kind != PageCell::Label))
            found << coefficient;
    }
    return found;
}

// The captions of the rows without a code that read as a band (hold the mark).
inline QStringList BandCaptions(const Page& page, const QString& mark) {
    const PageTable& lines = page.Table(u"lines"_s);
    QStringList found;
    for (int row = 2; row <= lines.cells.size(); ++row) {
        const QString caption = page.Printed(lines, 2, row);
        if (page.Printed(lines, 1, row).isEmpty() && caption.contains(mark))
            found << caption;
    }
    return found;
}

// The code of each page from first on: the description, "/" and the page's number while the
// parameters' switch is on, on A4 only; none on the A3 halves.
inline void ExpectKapaPageCodes(const SheetPages<KapaRecord>& pages, int first) {
    KapaRecord sheet;
    sheet.EntypoDescr = u"Κ ΔΟΚΙΜΗΣ"_s;
    for (bool printCode : {true, false}) {
        Core().AAParams.image.Set(AAParamsLayout::PrintCode, printCode);
        for (int page = first; page <= pages.pages.size(); ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page << " switch " << printCode);
            const auto& p = pages.pages[page - 1];
            EXPECT_EQ(p.fill(sheet).Text(u"qlCode"_s).trimmed(),
                      printCode ? u"Κ ΔΟΚΙΜΗΣ/%1"_s.arg(page) : QString());
            EXPECT_EQ(p.half(sheet).Text(u"qlCode"_s), QString());
        }
    }
    Core().AAParams = TAAParamsRec();
}
