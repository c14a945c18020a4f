/*
 * Builds ΦΥΑΑ 1's second and third pages from a default record through FillFyaa1Page2 and
 * FillFyaa1Page3, and reads their tables back by name with Page::Table and Page::Printed(table,
 * column, row). Printed headings are parsed into a Band by ReadArea, ReadHeading or ReadYears. The
 * band's Probes(step) supply test values and Contains says which of them the heading covers.
 * ExpectBandAsComputed and ExpectCompletionTableAsComputed compare a parsed band with the Fyaa1
 * function that classifies the same value.
 */
#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/pages/PageProbe.h"
#include "valuesheets/pages/SheetPages.h"

// What ΦΥΑΑ 1's pages print against what its calculation computes: every line's code and
// coefficient, the floor, age and completion tables, and every band heading, read back off the
// laid-out pages and probed against the calculation at and around each bound.

using namespace Qt::StringLiterals;

TEST(Fyaa1Pages, EveryLineCodeAndCoefficientIsTheCalculations) {
    // The lines whose ticked box gives a fixed coefficient; the others print none.
    const std::map<int, double> fixed{
        {102, Fyaa1::k102}, {103, Fyaa1::k103}, {104, Fyaa1::k104}, {105, Fyaa1::k105},
        {108, Fyaa1::k108}, {116, Fyaa1::k116}, {117, Fyaa1::k117}, {119, Fyaa1::k119},
        {121, Fyaa1::k121}, {122, Fyaa1::k122}, {123, Fyaa1::k123}, {124, Fyaa1::k124},
        {125, Fyaa1::k125}, {126, Fyaa1::k126}, {127, Fyaa1::k127},
    };
    // A default record: the test expects the codes, coefficients and area captions to print even
    // when nothing is entered.
    const FyaaRecord sheet;
    const Page pages[] = {{u"FYAA1_21"_s, FillFyaa1Page2(sheet)},
                          {u"FYAA1_22"_s, FillFyaa1Page3(sheet)}};
    // One counter runs across both pages, so page 3's first line must continue straight on from
    // page 2's last.
    int next = 101;
    for (const Page& page : pages) {
        const PageTable& lines = page.Table(u"lines"_s);
        // Column 1 of a line row holds its code; rows whose text there is not an integer fail
        // toInt and are skipped.
        for (int row = 1; row < lines.rows.size(); ++row) {
            bool isLine = false;
            const int code = page.Printed(lines, 1, row).toInt(&isLine);
            if (!isLine)
                continue;
            SCOPED_TRACE(code);
            EXPECT_EQ(code, next++) << "every line, in order";
            // Column 5 is the cell that carries the line's value, labelled ql plus the code, e.g.
            // ql107.
            EXPECT_EQ(lines.Cell(5, row)->name, u"ql%1"_s.arg(code)) << "its value's label";
            double expected = 0;
            if (code >= 109 && code <= 114)
                expected = Fyaa1::kAreaCoefficients[code - 109];
            else if (fixed.count(code))
                expected = fixed.at(code);
            EXPECT_EQ(page.Printed(lines, 4, row),
                      expected != 0 ? Coefficient(expected) : QString());
            if (code >= 109 && code <= 114) {
                const QString caption = page.Printed(lines, 2, row);
                // The caption in column 2 states the area range of the line, and it must parse to
                // the same band as Fyaa1::AreaBand gives for index code − 109.
                ExpectBandAsComputed(ReadArea(caption), code - 109, 0.001, &Fyaa1::AreaBand,
                                     caption);
            }
        }
    }
    // 28 lines from 101 through 128 leave the counter at 129.
    EXPECT_EQ(next, 129) << "lines 101 to 128";
}

TEST(Fyaa1Pages, FloorTableHeadingsAndCoefficientsAreTheCalculations) {
    const Page page(u"FYAA1_21"_s, FillFyaa1Page2(FyaaRecord()));
    const PageTable& table = page.Table(u"floorTable"_s);
    // The table has two rows and two columns ahead of the bands and floors, so band b sits on row
    // b + 2 and floor f in column f + 2.
    ASSERT_EQ(table.rows.size() - 2, Fyaa1::SeBandCount);
    ASSERT_EQ(table.columns.size() - 2, Fyaa1::FloorCount);
    const QStringList printed{u"Σ.Ε. < 1,5"_s, u"1,5 ≤ Σ.Ε. < 3"_s, u"3 ≤ Σ.Ε. < 5"_s,
                              u"Σ.Ε. ≥ 5"_s};
    for (int band = 0; band < Fyaa1::SeBandCount; ++band) {
        const QString heading = page.Printed(table, 1, band + 2);
        // simplified() folds line breaks and repeated spaces, so a heading wrapped over two lines
        // still compares equal.
        EXPECT_EQ(heading.simplified(), printed[band]);
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadHeading(heading, u"Σ.Ε."_s);
        ExpectBandAsComputed(read, band, 0.001, &Fyaa1::SeBand, heading);
        for (int floor = 0; floor < Fyaa1::FloorCount; ++floor) {
            // Each probe the heading contains must yield the printed cell, so a coefficient has to
            // hold over the whole band, not only at one point.
            for (double se : read.Probes(0.001)) {
                if (!read.Contains(se))
                    continue;
                EXPECT_EQ(page.Printed(table, floor + 2, band + 2),
                          Coefficient(Fyaa1::FloorCoefficient(se, Fyaa1::Floor(floor))))
                    << "floor " << floor << " SE " << se;
            }
        }
    }
}

TEST(Fyaa1Pages, AgeTableHeadingsAndCoefficientsAreTheCalculations) {
    const Page page(u"FYAA1_22"_s, FillFyaa1Page3(FyaaRecord()));
    const PageTable& table = page.Table(u"ageTable"_s);
    // The bands run down the left half, then down the right half.
    QList<std::pair<QString, QString>> bands; // heading, coefficient
    // Headings are in columns 1 and 3 and their coefficients are in columns 2 and 4. Reading the
    // left half before the right keeps the bands in age order.
    for (int column : {1, 3}) {
        for (int row = 1; row < table.rows.size(); ++row)
            bands.append({page.Printed(table, column, row), page.Printed(table, column + 1, row)});
    }
    ASSERT_EQ(bands.size(), Fyaa1::AgeBandCount);
    EXPECT_EQ(bands.first().first, u"1 - 5 χρόνια"_s);
    EXPECT_EQ(bands.last().first, u"26 χρόνια και άνω"_s);
    for (const auto& [heading, coefficient] : bands) {
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadYears(heading);
        for (double years : read.Probes(1)) {
            if (years < 1) // no age, no coefficient
                continue;
            // The comparison works both ways: inside the band the coefficient must match, and
            // outside it must differ. For «1 - 5 χρόνια», 6 years must give a coefficient other
            // than the printed one.
            EXPECT_EQ(read.Contains(years),
                      Coefficient(Fyaa1::AgeCoefficient(int(years))) == coefficient)
                << years << " years";
        }
    }
}

TEST(Fyaa1Pages, CompletionTableHeadingsAndCoefficientsAreTheCalculations) {
    const Page page(u"FYAA1_22"_s, FillFyaa1Page3(FyaaRecord()));
    const PageTable& table = page.Table(u"completionTable"_s);
    // The shared helper checks every stage row against every SAO band. The lines after it pin the
    // exact wording of the three headings in row 1.
    ExpectCompletionTableAsComputed(page, table, Fyaa1::StageCount, Fyaa1::SaoBandCount,
                                    &Fyaa1::SaoBand, &Fyaa1::CompletionCoefficient);
    EXPECT_EQ(page.Printed(table, 2, 1).simplified(), u"Σ.Α.Ο. ≤ 0,40"_s);
    EXPECT_EQ(page.Printed(table, 3, 1).simplified(), u"0,40 < Σ.Α.Ο. ≤ 1,00"_s);
    EXPECT_EQ(page.Printed(table, 4, 1).simplified(), u"Σ.Α.Ο. > 1,00"_s);
}
