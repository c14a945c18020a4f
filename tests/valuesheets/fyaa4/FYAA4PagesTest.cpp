/*
 * Lays out ΦΥΑΑ 4's second page from an empty record and reads its tables back off the page.
 * LineCoefficient supplies the fixed coefficient of each line code to the shared line check. The
 * age test walks each printed band heading, reads the years it names, and probes the years inside
 * it.
 */
#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"
#include "valuesheets/fyaa4/FYAA4Print.h"
#include "valuesheets/pages/PageProbe.h"

// What ΦΥΑΑ 4's page prints against what its calculation computes: every line's code and
// coefficient, the position's factors, the age table and its band headings, read back off the
// laid-out page.

namespace {

namespace C = Fyaa4::Coefficient;

// Codes without a fixed coefficient, such as 401, 409 or 417, return 0.
double LineCoefficient(int code) {
    static const std::map<int, double> fixed{
        {406, C::L406}, {408, C::L408}, {410, C::L410}, {411, C::L411}, {413, C::L413},
        {414, C::L414}, {415, C::L415}, {416, C::L416}, {418, C::L418}, {419, C::L419},
        {420, C::L420}, {421, C::L421}, {422, C::L422},
    };
    return fixed.count(code) ? fixed.at(code) : 0;
}

} // namespace

TEST(Fyaa4Pages, EveryLineCodeCoefficientAndFactorIsTheCalculations) {
    const Page page(u"FYAA4_21"_s, FillFyaa4Page2(FyaaRecord(), false));
    ExpectLinesAsComputed({&page}, 401, 423, 8, 9, &LineCoefficient, {417});
    const PageTable& lines = page.Table(u"lines"_s);
    for (double share :
         {Fyaa4::kGroundFloor, Fyaa4::kFromStreet, Fyaa4::kFromYard, Fyaa4::kFromShop})
        EXPECT_TRUE(HasCaption(lines, Coefficient(share) + u" × Σ.Ε."_s)) << share;
}

TEST(Fyaa4Pages, AgeTableIsTheCalculations) {
    const Page page(u"FYAA4_21"_s, FillFyaa4Page2(FyaaRecord(), false));
    const PageTable& age = page.Table(u"ageTable"_s);
    // The table has two columns besides the age bands, so band i sits in column i + 2 in the reads
    // below.
    ASSERT_EQ(age.columns.size() - 2, Fyaa4::AgeBandCount);
    EXPECT_EQ(page.Printed(age, 2, 1), u"1 - 5 χρόνια"_s);
    EXPECT_EQ(page.Printed(age, 7, 1), u"26 χρόνια και άνω"_s);
    for (int band = 0; band < Fyaa4::AgeBandCount; ++band) {
        const QString heading = page.Printed(age, band + 2, 1);
        SCOPED_TRACE(heading.toStdString());
        const Band read = ReadYears(heading);
        for (double years : read.Probes(1)) {
            // Probes before year 1 or outside the band read from the heading are skipped, so only
            // years the band covers must print its coefficient.
            if (years < 1 || !read.Contains(years))
                continue;
            EXPECT_EQ(page.Printed(age, band + 2, 2),
                      Coefficient(Fyaa4::AgeCoefficient(int(years))));
        }
    }
}
