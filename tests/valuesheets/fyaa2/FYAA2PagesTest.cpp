/*
 * Checks that each printed page carries the numbers the calculation uses. Pages are filled from a
 * record, usually an empty one, and read back through `Page` and its tables. Every expected
 * coefficient, band and factor is taken from the `Fyaa2` calculation itself, so a change to either
 * side that is not matched fails here.
 */
#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/pages/PageProbe.h"

// What ΦΥΑΑ 2's pages print against what its calculation computes: every line's code and
// coefficient, the terms' factors, the upper-floor, age and completion tables and their band
// headings, read back off the laid-out pages.

namespace {

namespace C = Fyaa2::Coefficient;

// Returns the coefficient the calculation gives each line code. Codes 216 to 221 index the area
// coefficients from zero, so 218 takes `kAreaCoefficients[2]`. Other codes come from the fixed
// map, and a code in neither gets 0.
double LineCoefficient(int code) {
    static const std::map<int, double> fixed{
        {202, C::L202}, {203, C::L203}, {204, C::L204}, {205, C::L205}, {206, C::L206},
        {207, C::L207}, {208, C::L208}, {210, C::L210}, {212, C::L212}, {215, C::L215},
        {223, C::L223}, {224, C::L224}, {226, C::L226}, {228, C::L228}, {229, C::L229},
        {230, C::L230}, {231, C::L231}, {232, C::L232}, {233, C::L233}, {234, C::L234},
        {235, C::L235},
    };
    if (code >= 216 && code <= 221)
        return Fyaa2::kAreaCoefficients[code - 216];
    return fixed.count(code) ? fixed.at(code) : 0;
}

} // namespace

TEST(Fyaa2Pages, EveryLineCodeCoefficientAndFactorIsTheCalculations) {
    // An empty record is enough, because codes, coefficients and factors print whatever the boxes
    // hold.
    const FyaaRecord sheet;
    const Page page2(u"FYAA2_21"_s, FillFyaa2Page2(sheet, false));
    const Page page3(u"FYAA2_22"_s, FillFyaa2Page3(sheet, false));
    const Page page4(u"FYAA2_23"_s, FillFyaa2Page4(sheet, false));
    ExpectLinesAsComputed({&page2, &page3, &page4}, 201, 236, 8, 9, &LineCoefficient);

    // The area bands' captions name the calculation's bands.
    const PageTable& lines = page3.Table(u"lines"_s);
    int bands = 0;
    // Row 0 is skipped; only rows whose code falls in 216 to 221 are read as area bands.
    for (int row = 1; row < lines.rows.size(); ++row) {
        const int code = page3.Printed(lines, 1, row).toInt();
        if (code < 216 || code > 221)
            continue;
        ++bands;
        const QString caption = page3.Printed(lines, 2, row);
        // Each caption's area range is read back and checked against `AreaBand`, with the band
        // index taken as the code minus 216, to a tolerance of 0.001.
        ExpectBandAsComputed(ReadArea(caption), code - 216, 0.001, &Fyaa2::AreaBand, caption);
    }
    // Each band must appear exactly once.
    EXPECT_EQ(bands, Fyaa2::BandCount);

    // The factors the terms' captions print.
    EXPECT_TRUE(
        HasCaption(page2.Table(u"lines"_s), Coefficient(Fyaa2::kBasementLow) + u" × Σ.Ε."_s));
    EXPECT_TRUE(
        HasCaption(page2.Table(u"lines"_s), Coefficient(Fyaa2::kBasementHigh) + u" × Σ.Ε."_s));
    EXPECT_TRUE(HasCaption(lines, FormatGeneral(Fyaa2::kDepthFactor) + u" × μήκος"_s));
    EXPECT_TRUE(HasCaption(lines, Coefficient(Fyaa2::kMezzanine) + u" × επιφάνεια"_s));
}

TEST(Fyaa2Pages, UpperFloorTableHeadingsAndCoefficientsAreTheCalculations) {
    const Page page(u"FYAA2_21"_s, FillFyaa2Page2(FyaaRecord(), false));
    const PageTable& table = page.Table(u"floorTable"_s);
    // The table has two rows and two columns besides one row per SE band and one column per upper
    // floor.
    ASSERT_EQ(table.rows.size() - 2, Fyaa2::SeBandCount);
    ASSERT_EQ(table.columns.size() - 2, Fyaa2::UpperFloorCount);
    EXPECT_EQ(table.grid, u"floors"_s);
    for (int band = 0; band < Fyaa2::SeBandCount; ++band) {
        // Band b's heading sits in column 1 at row b + 2, and floor f's coefficient in column f +
        // 1 of that row.
        const QString heading = page.Printed(table, 1, band + 2);
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadHeading(heading, u"Σ.Ε."_s);
        ExpectBandAsComputed(read, band, 0.001, &Fyaa2::SeBand, heading);
        for (int floor = 1; floor <= Fyaa2::UpperFloorCount; ++floor) {
            // Probes outside the band that was read are skipped, so every coefficient is checked
            // only at SE values its band covers.
            for (double se : read.Probes(0.001)) {
                if (!read.Contains(se))
                    continue;
                EXPECT_EQ(page.Printed(table, floor + 1, band + 2),
                          Coefficient(Fyaa2::UpperFloorCoefficient(se, floor)))
                    << "floor " << floor << " SE " << se;
            }
        }
    }
    // The open-ended captions of the first and last band rows.
    EXPECT_EQ(page.Printed(table, 1, 2).simplified(), u"Σ.Ε. < 1,5"_s);
    EXPECT_EQ(page.Printed(table, 1, 5).simplified(), u"Σ.Ε. ≥ 5"_s);
}

TEST(Fyaa2Pages, AgeAndCompletionTablesAreTheCalculations) {
    const Page page(u"FYAA2_23"_s, FillFyaa2Page4(FyaaRecord(), false));
    const PageTable& age = page.Table(u"ageTable"_s);
    ASSERT_EQ(age.columns.size() - 2, Fyaa2::AgeBandCount);
    // Age headings run along row 1, band b in column b + 2.
    EXPECT_EQ(page.Printed(age, 2, 1), u"1 - 5 χρόνια"_s);
    EXPECT_EQ(page.Printed(age, 7, 1), u"26 χρόνια και άνω"_s);
    for (int band = 0; band < Fyaa2::AgeBandCount; ++band) {
        const QString heading = page.Printed(age, band + 2, 1);
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadYears(heading);
        for (double years : read.Probes(1)) {
            // Probes under one year are skipped; the rest are cut to whole years for
            // `AgeCoefficient`.
            if (years < 1 || !read.Contains(years))
                continue;
            // Row 2 is a basement or an upper floor, row 3 a ground floor.
            EXPECT_EQ(page.Printed(age, band + 2, 2),
                      Coefficient(Fyaa2::AgeCoefficient(int(years), false)));
            EXPECT_EQ(page.Printed(age, band + 2, 3),
                      Coefficient(Fyaa2::AgeCoefficient(int(years), true)));
        }
    }

    // The completion table is checked the same way, against the calculation's stage count, SAO
    // bands and completion coefficients.
    ExpectCompletionTableAsComputed(page, page.Table(u"completionTable"_s), Fyaa2::StageCount,
                                    Fyaa2::SaoBandCount, &Fyaa2::SaoBand,
                                    &Fyaa2::CompletionCoefficient);
}
