#pragma once

#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <span>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/pages/KapaPages.h"
#include "common/PdfTools.h"
#include "common/SheetPdf.h"
#include "core/office/Params.h"
#include "core/state/CoreState.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/PageProbe.h"

// A building sheet's pages read back as the paper shows them: laid out from a record, their
// labels where the official page has them, their rows (bands and scales) against the
// calculation, and the whole printout written into a PDF.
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

// A label where the official page has it: (left, top, width) inside the page's band, which
// starts at (38, 38) on every A4 page; the height, alignment and type size in pixels (0: the
// size is set when the page is printed).
struct KapaLabelPlace {
    const char* name;
    int left, top, width;
    Qt::Alignment align = Qt::AlignHCenter;
    int height = 19;
    double pixels = 15;
};

inline void ExpectLabelsAt(const PageDef& page, std::span<const KapaLabelPlace> places,
                           QPointF band = {38, 38}) {
    for (const KapaLabelPlace& p : places) {
        SCOPED_TRACE(p.name);
        const LabelDef* label = page.Label(QString::fromLatin1(p.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->rect, QRectF(band.x() + p.left, band.y() + p.top, p.width, p.height));
        EXPECT_EQ(label->style.align & Qt::AlignHorizontal_Mask, p.align);
        if (p.pixels > 0) {
            EXPECT_DOUBLE_EQ(label->style.pointSize, p.pixels * 72 / 96);
        }
        EXPECT_TRUE(label->style.bold);
    }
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

// Every label a page's filler names is on its page, on A4 and as the A3 half.
inline void ExpectFilledLabelsOnTheirPages(const SheetPages<KapaRecord>& pages,
                                           const KapaRecord& sheet) {
    for (int n = 1; n <= int(pages.pages.size()); ++n) {
        for (bool half : {false, true}) {
            SCOPED_TRACE(testing::Message() << "page " << n << " half " << half);
            const Page laid = Laid(pages, n, sheet, half);
            const auto& p = pages.pages[n - 1];
            for (const QString& name : (half ? p.half(sheet) : p.fill(sheet)).TextNames())
                EXPECT_NE(laid.def.Label(name), nullptr) << name.toStdString();
        }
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
    return test::WrittenSheetPages(pages, sheet, paper, path);
}

// The captions of a page's table that end in a coefficient ("μέχρι 500 τ.μ. τότε: 1,00"), row by
// row: the text before it and the coefficient.
inline QList<std::pair<QString, QString>> PrintedScale(const PageDef& page, const QString& table) {
    static const QRegularExpression scale(u"^(.*): (\\d+,\\d\\d)$"_s);
    QList<std::pair<QString, QString>> found;
    const PageTable* t = page.Table(table);
    EXPECT_NE(t, nullptr) << table.toStdString();
    if (!t)
        return found;
    for (const QList<PageCell>& row : t->cells) {
        for (const PageCell& cell : row) {
            if (const QRegularExpressionMatch m = scale.match(cell.text); m.hasMatch())
                found.push_back({m.captured(1), m.captured(2)});
        }
    }
    return found;
}

// The size bands a page prints ("πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε"), each at its bounds
// and a step inside them, give the coefficient the calculation takes there.
inline void ExpectSizeScaleAsComputed(const PageDef& page, const KapaFactors::SizeTable& sizes) {
    static const QRegularExpression over(u"πάνω από (\\d+) τ\\.μ\\."_s);
    static const QRegularExpression upTo(u"μέχρι (\\d+) τ\\.μ\\."_s);
    const auto printed = PrintedScale(page, u"size"_s);
    EXPECT_EQ(printed.size(), sizes.Count(false));
    for (const auto& [caption, coefficient] : printed) {
        SCOPED_TRACE(caption.toStdString());
        QList<double> probes;
        if (const auto m = over.match(caption); m.hasMatch())
            probes << m.captured(1).toDouble() + 0.01;
        if (const auto m = upTo.match(caption); m.hasMatch())
            probes << m.captured(1).toDouble();
        ASSERT_FALSE(probes.isEmpty());
        for (double area : probes)
            EXPECT_EQ(Coefficient(sizes.Factor(sizes.Band(area))), coefficient) << area;
    }
}

// The age bands a page prints ("6 - 10 χρόνια", "41 χρόνια και άνω"), at each bound, give the
// calculation's factor; every band is printed.
inline void ExpectAgeScaleAsComputed(const PageDef& page, const KapaFactors::AgeScale& ages) {
    const auto printed = PrintedScale(page, u"age"_s);
    EXPECT_EQ(printed.size(), ages.bands);
    for (const auto& [caption, coefficient] : printed) {
        SCOPED_TRACE(caption.toStdString());
        const Band years = ReadYears(caption);
        for (const std::optional<double>& bound : {years.lower, years.upper}) {
            if (bound) {
                EXPECT_EQ(Coefficient(ages.Factor(int(*bound))), coefficient) << *bound;
            }
        }
    }
}

// The completion stages a page prints, each by its words, with the calculation's factors in the
// order finished, frame, infill, plaster, floors.
inline void ExpectCompletionAsComputed(const PageDef& page, std::span<const double> factors) {
    const char16_t* stages[] = {u"αποπερατωμένα ή", u"σκελετού", u"πλήρωσης", u"επιχρισμάτων",
                                u"δαπέδων"};
    const auto printed = PrintedScale(page, u"completion"_s);
    EXPECT_EQ(printed.size(), factors.size());
    for (size_t i = 0; i < std::size(stages); ++i) {
        const QString words = QString::fromUtf16(stages[i]);
        const auto at = std::find_if(printed.begin(), printed.end(),
                                     [&](const auto& p) { return p.first.contains(words); });
        ASSERT_NE(at, printed.end()) << words.toStdString();
        EXPECT_EQ(at->second, Coefficient(factors[i])) << words.toStdString();
    }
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
inline int AgeBandOf(std::span<const double> factors, double factor) {
    const auto at = std::find(factors.begin(), factors.end(), factor);
    return at == factors.end() ? -1 : int(at - factors.begin());
}

} // namespace KapaPageProbe
