#pragma once

#include <QFileInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "buildingsheets/pages/KapaPages.h"
#include "common/PdfTools.h"
#include "core/office/Params.h"
#include "core/state/CoreState.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/PageProbe.h"

// A building sheet's pages read back as the paper shows them: laid out from a record, their
// uncoded rows (bands and scales), and the whole printout written into a PDF.
namespace KapaPageProbe {

inline PageDef Load(const QString& path) {
    return LoadPage(path).value();
}

// Page n (from 1) of a kind, laid out from the record: on A4, or as its A3 half.
inline Page Laid(const SheetPages<KapaRecord>& pages, int n, const KapaRecord& sheet,
                 bool half = false) {
    const auto& p = pages.pages[n - 1];
    return Page(Load(p.path), half ? p.half(sheet) : p.fill(sheet));
}

// The coefficients of the rows without a line code or a value's label (bands, categories,
// stages, scales), top to bottom.
inline QStringList UncodedCoefficients(const Page& page) {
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

// Each page of a kind against its filler, on A4 and as the A3 half: every label the filler
// names is on the page, and every label of the page but page 1's is filled.
inline void ExpectFilledLabelsOnTheirPages(const SheetPages<KapaRecord>& pages,
                                           const KapaRecord& sheet) {
    for (int n = 1; n <= int(pages.pages.size()); ++n) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "page " << n << " half " << half);
            const Page laid = Laid(pages, n, sheet, half);
            const auto& p = pages.pages[n - 1];
            const PageFill fill = half ? p.half(sheet) : p.fill(sheet);
            for (const QString& name : fill.TextNames())
                EXPECT_NE(laid.def.Label(name), nullptr) << name.toStdString();
            if (n == 1)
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

// Page 1's title, wrapped in its box, stands whole in it.
inline void ExpectTitleFits(const SheetPages<KapaRecord>& pages, const KapaRecord& sheet) {
    const Page one = Laid(pages, 1, sheet);
    const DrawnText* title = one.drawn.Label(u"qlTitle"_s);
    ASSERT_NE(title, nullptr);
    const QRectF needed = QFontMetricsF(PageFont(title->style))
                              .boundingRect(QRectF(0, 0, title->rect.width(), 0),
                                            Qt::TextWordWrap | Qt::AlignHCenter, title->text);
    EXPECT_LE(needed.height(), title->rect.height()) << title->text.toStdString();
}

// With the parameters' print code on, every A4 page prints the description and its number; off,
// none; the A3 halves never do.
inline void ExpectPageCodeOnA4Only(const SheetPages<KapaRecord>& pages, KapaRecord sheet) {
    sheet.EntypoDescr = u"ΔΟΚΙΜΗ ΚΩΔΙΚΟΥ"_s;
    for (bool printCode : {true, false}) {
        Core().AAParams.image.Set(AAParamsLayout::PrintCode, printCode);
        for (int n = 1; n <= int(pages.pages.size()); ++n) {
            SCOPED_TRACE(testing::Message() << "page " << n << " switch " << printCode);
            const auto& p = pages.pages[n - 1];
            EXPECT_EQ(p.fill(sheet).Text(u"qlCode"_s).trimmed(),
                      printCode ? u"ΔΟΚΙΜΗ ΚΩΔΙΚΟΥ/%1"_s.arg(n) : QString());
            EXPECT_EQ(p.half(sheet).Text(u"qlCode"_s), QString()) << "the A3 halves print none";
        }
    }
    Core().AAParams = TAAParamsRec();
}

// Every unit of the paper, one-sided, into a PDF at path; its pages' texts.
inline QStringList WrittenPages(const SheetPages<KapaRecord>& pages, const KapaRecord& sheet,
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
inline void ExpectPdfPages(const SheetPages<KapaRecord>& pages, const KapaRecord& sheet,
                           const QStringList& onPage) {
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    const QString base =
        (kept.isEmpty() ? dir.path() : kept) + u'/' + QFileInfo(pages.pdfName).completeBaseName();
    const QStringList a4 = WrittenPages(pages, sheet, SheetPaper::A4, base + u"_A4.pdf"_s);
    ASSERT_EQ(a4.size(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(a4[page].contains(onPage[page])) << "page " << page + 1;
    const QStringList a3 = WrittenPages(pages, sheet, SheetPaper::A3, base + u"_A3.pdf"_s);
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

} // namespace KapaPageProbe
