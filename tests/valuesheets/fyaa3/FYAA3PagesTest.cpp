#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "valuesheets/fyaa3/FYAA3Calc.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/pages/PageProbe.h"

// What ΦΥΑΑ 3's pages print against what its calculation computes: every line's code and
// coefficient, and the factors of the depth criterion and the plot fraction.

TEST(Fyaa3Pages, EveryLineCodeCoefficientAndFactorIsTheCalculations) {
    namespace C = Fyaa3::Coefficient;
    const std::map<int, double> fixed{
        {303, C::L303}, {304, C::L304}, {305, C::L305}, {306, C::L306},
        {309, C::L309}, {310, C::L310}, {311, C::L311}, {312, C::L312},
        {313, C::L313}, {316, C::L316}, {318, C::L318},
    };
    const FyaaRecord sheet;
    const Page page2(u"FYAA3_21"_s, FillFyaa3Page2(sheet, false));
    const Page page3(u"FYAA3_22"_s, FillFyaa3Page3(sheet, false));
    const Page page4(u"FYAA3_23"_s, FillFyaa3Page4(sheet, false));
    ExpectLinesAsComputed({&page2, &page3, &page4}, 301, 320, 8, 9,
                          [&](int code) { return fixed.count(code) ? fixed.at(code) : 0; });

    EXPECT_TRUE(
        HasCaption(page2.Table(u"lines"_s), FormatGeneral(Fyaa3::kDepthFactor) + u" × μήκος"_s));
    EXPECT_TRUE(
        HasCaption(page3.Table(u"lines"_s), u"Τ.Ε. × "_s + FormatGeneral(Fyaa3::kBasementShare)));
    // Both fraction rows carry the eight terms, numerator over denominator.
    for (const QString& name : {u"fraction314"_s, u"fraction315"_s}) {
        const PageTable& fraction = page3.Table(name);
        EXPECT_EQ(fraction.rows.size(), 3) << name.toStdString();
        EXPECT_EQ(fraction.columns.size(), 9) << name.toStdString();
    }
}
