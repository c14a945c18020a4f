#pragma once

#include <QRegularExpression>
#include <QTemporaryDir>
#include <span>

#include "buildingsheets/pages/KapaPages.h"
#include "common/PdfTools.h"
#include "core/office/Params.h"
#include "core/state/CoreState.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/PageProbe.h"

// Checks that several building sheets' printed pages share: the labels at the places the
// official page gives them, the PDF's pages, and the scales a page prints against the
// calculation.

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

// Every unit of the paper, one-sided, into a PDF at path; its pages' texts.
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
    EXPECT_EQ(test::PdfPageCount(path), SheetPrintUnits(printout, paper));
    return test::PdfPageTexts(path);
}

// With the parameters' print-code switch on, every A4 page's code is the sheet's description
// directly followed by "/" and the page's number; off, none; the A3 halves never print one.
inline void ExpectCodeFollowsTheSwitchOnA4Only(const SheetPages<KapaRecord>& pages,
                                               const KapaRecord& sheet) {
    for (bool printCode : {true, false}) {
        Core().AAParams.image.Set(AAParamsLayout::PrintCode, printCode);
        for (int page = 1; page <= pages.pages.size(); ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page << " switch " << printCode);
            const auto& p = pages.pages[page - 1];
            EXPECT_EQ(p.fill(sheet).Text(u"qlCode"_s).trimmed(),
                      printCode ? u"%1/%2"_s.arg(sheet.EntypoDescr).arg(page) : QString());
            EXPECT_EQ(p.half(sheet).Text(u"qlCode"_s), QString()) << "the A3 halves print none";
        }
    }
    Core().AAParams = TAAParamsRec();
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
inline void ExpectSizeScaleAsComputed(const PageDef& page, std::span<const double> factors,
                                      const std::function<int(double)>& band) {
    static const QRegularExpression over(u"πάνω από (\\d+) τ\\.μ\\."_s);
    static const QRegularExpression upTo(u"μέχρι (\\d+) τ\\.μ\\."_s);
    const auto printed = PrintedScale(page, u"size"_s);
    EXPECT_EQ(printed.size(), factors.size());
    for (const auto& [caption, coefficient] : printed) {
        SCOPED_TRACE(caption.toStdString());
        QList<double> probes;
        if (const auto m = over.match(caption); m.hasMatch())
            probes << m.captured(1).toDouble() + 0.01;
        if (const auto m = upTo.match(caption); m.hasMatch())
            probes << m.captured(1).toDouble();
        ASSERT_FALSE(probes.isEmpty());
        for (double area : probes)
            EXPECT_EQ(Coefficient(factors[size_t(band(area))]), coefficient) << area;
    }
}

// The age bands a page prints ("6 - 10 χρόνια", "41 χρόνια και άνω"), at each bound, give the
// calculation's factor; every band is printed.
inline void ExpectAgeScaleAsComputed(const PageDef& page, int bandCount,
                                     const std::function<double(int)>& factor) {
    const auto printed = PrintedScale(page, u"age"_s);
    EXPECT_EQ(printed.size(), bandCount);
    for (const auto& [caption, coefficient] : printed) {
        SCOPED_TRACE(caption.toStdString());
        const Band years = ReadYears(caption);
        for (const std::optional<double>& bound : {years.lower, years.upper}) {
            if (bound) {
                EXPECT_EQ(Coefficient(factor(int(*bound))), coefficient) << *bound;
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
