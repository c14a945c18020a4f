#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"
#include "valuesheets/fyaa5/FYAA5Print.h"
#include "valuesheets/pages/PageProbe.h"

// What ΦΥΑΑ 5's page prints against what its calculation computes: every line's code and
// coefficient, and the floor table with its band headings, read back off the laid-out page.

namespace {

// Gives the calculation's fixed coefficient for a line code from the Fyaa5::Coefficient constants;
// a code absent from the map, such as 501 or 519, gives 0.
double LineCoefficient(int code) {
    namespace C = Fyaa5::Coefficient;
    static const std::map<int, double> fixed{
        {503, C::L503}, {504, C::L504}, {507, C::L507}, {508, C::L508}, {510, C::L510},
        {511, C::L511}, {512, C::L512}, {513, C::L513}, {514, C::L514}, {515, C::L515},
        {516, C::L516}, {517, C::L517}, {518, C::L518},
    };
    return fixed.count(code) ? fixed.at(code) : 0;
}

} // namespace

TEST(Fyaa5Pages, EveryLineCodeAndCoefficientIsTheCalculations) {
    // An empty record is enough, since codes, coefficients and headings are page text that does
    // not depend on what the sheet holds.
    const Page page(u"FYAA5_21"_s, FillFyaa5Page2(FyaaRecord(), false));
    ExpectLinesAsComputed({&page}, 501, 519, 8, 9, &LineCoefficient);
}

TEST(Fyaa5Pages, FloorTableHeadingsAndCoefficientsAreTheCalculations) {
    const Page page(u"FYAA5_21"_s, FillFyaa5Page2(FyaaRecord(), false));
    const PageTable& table = page.Table(u"floorTable"_s);
    // Column 1 holds the band headings and band b and floor f print at row b + 2 and column f + 2,
    // so two rows and two columns of the table are not data.
    ASSERT_EQ(table.rows.size() - 2, Fyaa5::SeBandCount);
    ASSERT_EQ(table.columns.size() - 2, Fyaa5::FloorCount);
    EXPECT_EQ(table.grid, u"floors"_s);
    for (int band = 0; band < Fyaa5::SeBandCount; ++band) {
        const QString heading = page.Printed(table, 1, band + 2);
        SCOPED_TRACE(heading.toStdString());
        // Parses the printed heading into an interval; Probes yields test values across it at
        // steps of 0.001, including values near its edges.
        const Band read = ReadHeading(heading, u"Σ.Ε."_s);
        // An SE of 0 or less has no row: the first row's heading starts above 0.
        for (double probe : read.Probes(0.001)) {
            if (probe > 0) {
                EXPECT_EQ(read.Contains(probe), Fyaa5::SeBand(probe) == band) << probe;
            }
        }
        for (int floor = 0; floor < Fyaa5::FloorCount; ++floor) {
            // Every probe inside the band is checked against the one printed cell, so a
            // coefficient that changed within a band would fail here.
            for (double se : read.Probes(0.001)) {
                if (se <= 0 || !read.Contains(se))
                    continue;
                EXPECT_EQ(page.Printed(table, floor + 2, band + 2),
                          Coefficient(Fyaa5::FloorCoefficient(se, Fyaa5::Floor(floor))))
                    << "floor " << floor << " SE " << se;
            }
        }
    }
    // simplified() turns the heading's non-breaking or repeated spaces into single plain spaces,
    // so only the words and bounds are compared.
    EXPECT_EQ(page.Printed(table, 1, 2).simplified(), u"Σ.Ε. ≤ 1,00"_s);
    EXPECT_EQ(page.Printed(table, 1, 5).simplified(), u"Σ.Ε. > 3,00"_s);
}
