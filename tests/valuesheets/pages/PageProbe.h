#pragma once

#include <span>

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <stdexcept>

#include "core/records/EntypaRecords.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/pages/SheetPages.h"

// Reading a sheet's laid-out page back as a user reads the paper: a table cell's printed text,
// a band heading's bounds, a line's coefficient; for the tests that hold a page against the
// calculation it prints.

using namespace Qt::StringLiterals;

struct Page {
    PageDef def;
    DrawnPage drawn;

    static PageDef Load(const QString& name) { return LoadPage(SheetPagePath(name)).value(); }

    Page(const QString& name, const PageFill& fill) : Page(Load(name), fill) {}
    // A page loaded from elsewhere (another family's resources).
    Page(PageDef loaded, const PageFill& fill)
        : def(std::move(loaded)), drawn(LayoutPage(def, fill)) {
        EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join(u", "_s).toStdString();
    }

    const PageTable& Table(const QString& name) const {
        const PageTable* table = def.Table(name);
        if (!table)
            throw std::runtime_error("no table " + name.toStdString());
        return *table;
    }

    // What a cell prints: its caption, or its label's text as filled.
    QString Printed(const PageTable& table, int column, int row) const {
        const PageCell* cell = table.Cell(column, row);
        if (!cell)
            return {};
        return cell->kind == PageCell::Label ? drawn.Text(cell->name) : cell->text;
    }
};

// A band a heading names: its bounds, each in the band or not; none is open.
struct Band {
    std::optional<double> lower, upper;
    bool lowerIn = false, upperIn = false;

    bool Contains(double v) const {
        return (!lower || v > *lower || (lowerIn && v == *lower)) &&
               (!upper || v < *upper || (upperIn && v == *upper));
    }
    // Each bound, a step inside and outside it, and a value well inside.
    QList<double> Probes(double step) const {
        QList<double> probes;
        for (const std::optional<double>& bound : {lower, upper}) {
            if (bound)
                probes << *bound - step << *bound << *bound + step;
        }
        probes << (lower && upper ? (*lower + *upper) / 2 : lower ? *lower + 10 : *upper - 10);
        return probes;
    }
};

inline double Number(const QString& text) {
    double value = 0;
    EXPECT_TRUE(ParseNumber(text, &value)) << text.toStdString();
    return value;
}

// "Σ.Ε. < 1,5", "1,5 ≤ Σ.Ε. < 3", "Σ.Α.Ο. > 1,00" …
inline Band ReadHeading(QString heading, const QString& measure) {
    heading.replace(QChar(0x00A0), u' ');
    const QRegularExpression form(u"^(?:(\\S+) ([<≤]) )?"_s + QRegularExpression::escape(measure) +
                                  u"(?: ([<≤>≥]) (\\S+))?$"_s);
    const QRegularExpressionMatch m = form.match(heading);
    Band band;
    if (!m.hasMatch()) {
        ADD_FAILURE() << "not a band heading of " << measure.toStdString() << ": "
                      << heading.toStdString();
        return band;
    }
    if (m.hasCaptured(1)) {
        band.lower = Number(m.captured(1));
        band.lowerIn = m.captured(2) == u"≤"_s;
    }
    const QString sign = m.captured(3);
    if (sign == u"<"_s || sign == u"≤"_s) {
        band.upper = Number(m.captured(4));
        band.upperIn = sign == u"≤"_s;
    } else if (!sign.isEmpty()) {
        EXPECT_FALSE(band.lower) << heading.toStdString();
        band.lower = Number(m.captured(4));
        band.lowerIn = sign == u"≥"_s;
    }
    return band;
}

// "1 - 5 χρόνια", "26 χρόνια και άνω".
inline Band ReadYears(const QString& heading) {
    static const QRegularExpression range(u"^(\\d+) - (\\d+) χρόνια$"_s);
    static const QRegularExpression from(u"^(\\d+) χρόνια και άνω$"_s);
    Band band;
    band.lowerIn = band.upperIn = true;
    if (const QRegularExpressionMatch m = range.match(heading); m.hasMatch()) {
        band.lower = m.captured(1).toDouble();
        band.upper = m.captured(2).toDouble();
    } else if (const QRegularExpressionMatch o = from.match(heading); o.hasMatch()) {
        band.lower = o.captured(1).toDouble();
    } else {
        ADD_FAILURE() << "not a band of years: " << heading.toStdString();
    }
    return band;
}

// The official captions of an area band: "2. Μεγαλύτερο των 25 τ.μ. και έως 100 τ.μ." (or
// "Μεγαλύτερη", "Μικρότερη ή ίση με 25 τ.μ.").
inline Band ReadArea(const QString& caption) {
    Band band;
    static const QRegularExpression atMost(u"(?:ίσ[οη] με|έως) (\\d+) τ\\.μ\\."_s);
    static const QRegularExpression over(u"Μεγαλύτερ[οη] των (\\d+) τ\\.μ\\."_s);
    if (const QRegularExpressionMatch m = atMost.match(caption); m.hasMatch()) {
        band.upper = m.captured(1).toDouble();
        band.upperIn = true;
    }
    if (const QRegularExpressionMatch m = over.match(caption); m.hasMatch())
        band.lower = m.captured(1).toDouble();
    EXPECT_TRUE(band.lower || band.upper) << caption.toStdString();
    return band;
}

inline QString Coefficient(double value) {
    return FormatNumber(value, 2);
}

// A calculation's coefficients as a page prints them, in order.
inline QStringList Coefficients(std::span<const double> values) {
    QStringList texts;
    for (double v : values)
        texts << Coefficient(v);
    return texts;
}

// Every probe of a heading's band is in the band exactly when the calculation puts it there.
inline void ExpectBandAsComputed(const Band& band, int index, double step,
                                 const std::function<int(double)>& computedBand,
                                 const QString& heading) {
    for (double probe : band.Probes(step))
        EXPECT_EQ(band.Contains(probe), computedBand(probe) == index)
            << heading.toStdString() << " at " << probe;
}

// The lines table of a sheet's calculation pages, read down every page in turn: each row with a
// line code carries the codes first to last in order, its value's label ql<code> in the value
// column and, in the coefficient column, the calculation's fixed coefficient of that line
// (coefficient gives 0 for a line without one, which prints none). A line whose coefficient
// column holds a label (a term of the line) is not compared. The sheet has no line of the
// numbers in absent.
inline void ExpectLinesAsComputed(const QList<const Page*>& pages, int first, int last,
                                  int coefficientColumn, int valueColumn,
                                  const std::function<double(int)>& coefficient,
                                  std::initializer_list<int> absent = {}) {
    int next = first;
    for (const Page* page : pages) {
        const PageTable& lines = page->Table(u"lines"_s);
        for (int row = 1; row < lines.rows.size(); ++row) {
            bool isLine = false;
            const int code = page->Printed(lines, 1, row).toInt(&isLine);
            if (!isLine)
                continue;
            SCOPED_TRACE(code);
            while (std::find(absent.begin(), absent.end(), next) != absent.end())
                ++next;
            EXPECT_EQ(code, next++) << "every line, in order";
            EXPECT_EQ(lines.Cell(valueColumn, row)->name.toCaseFolded(),
                      u"ql%1"_s.arg(code).toCaseFolded())
                << "its value's label";
            if (lines.Cell(coefficientColumn, row)->kind == PageCell::Label)
                continue;
            const double expected = coefficient(code);
            EXPECT_EQ(page->Printed(lines, coefficientColumn, row),
                      expected != 0 ? Coefficient(expected) : QString());
        }
    }
    EXPECT_EQ(next, last + 1) << "lines " << first << " to " << last;
}

// Whether any caption of a page's table reads as the text.
inline bool HasCaption(const PageTable& table, const QString& text) {
    for (const QList<PageCell>& row : table.cells) {
        for (const PageCell& cell : row) {
            if (cell.kind == PageCell::Caption && cell.text.contains(text))
                return true;
        }
    }
    return false;
}

// A completion table (stages down, Σ.Α.Ο. bands across, their headings in the first row): every
// heading names the calculation's band and every cell its coefficient.
inline void ExpectCompletionTableAsComputed(const Page& page, const PageTable& table,
                                            int stageCount, int bandCount,
                                            const std::function<int(double)>& saoBand,
                                            const std::function<double(int, double)>& coefficient) {
    ASSERT_EQ(table.rows.size() - 2, stageCount);
    ASSERT_EQ(table.columns.size() - 2, bandCount);
    for (int band = 0; band < bandCount; ++band) {
        const QString heading = page.Printed(table, band + 2, 1);
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadHeading(heading, u"Σ.Α.Ο."_s);
        ExpectBandAsComputed(read, band, 0.0001, saoBand, heading);
        for (int stage = 1; stage <= stageCount; ++stage) {
            for (double tsao : read.Probes(0.0001)) {
                if (!read.Contains(tsao) || tsao <= 0)
                    continue;
                EXPECT_EQ(page.Printed(table, band + 2, stage + 1),
                          Coefficient(coefficient(stage, tsao)))
                    << "stage " << stage << " SAO " << tsao;
            }
        }
    }
}

// A sheet's page list against its pages: every label a filler names is on its page and every
// label of the page is filled, and the fill lays out without a fault. Page 1 is left to its own
// tests (it keeps a designed text unfilled).
template <class Record>
void ExpectFillersMatchTheirPages(const SheetPages<Record>& pages, const Record& sheet) {
    const auto sorted = [](QStringList names) {
        for (QString& name : names)
            name = name.toCaseFolded();
        names.sort();
        return names;
    };
    for (qsizetype i = 1; i < pages.pages.size(); ++i) {
        const auto& page = pages.pages[i];
        const QString name = QFileInfo(page.path).baseName();
        SCOPED_TRACE(name.toStdString());
        const PageFill fill = page.fill(sheet);
        const Page laid(name, fill);
        QStringList labels;
        for (const LabelDef& label : laid.def.labels)
            labels << label.name;
        EXPECT_EQ(sorted(fill.TextNames()), sorted(labels));
    }
}
