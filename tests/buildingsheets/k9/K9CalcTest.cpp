/*
 * Tests the calculation for a building of no other category by calling K9::Calculate on Input
 * values. It checks whole sheets against ed924, the boxes of one worked example, and the size band
 * factor ed908. Each case starts from a fresh Example() with one change, compared within half a
 * cent.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k9/K9Calc.h"

// The arithmetic of the sheet for a building of no other category, without a window.

using namespace Qt::StringLiterals;
using K9::Input;
using K9::Result;

namespace {

// The default starting price, 300 m² of main and 100 of ancillary spaces, valued on 2021/03/01:
// 1.008,00 × 340,00 × 1,00 = 342.720,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = K9::kDefaultPrice;
    in.ed903 = 300;
    in.ed904 = 100;
    return in;
}

// One row of the whole-sheet table: a trace label, a change applied to a fresh Example(), and the
// expected ed924.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K9Calc, WholeSheetsGiveTheirValue) {
    // The escalator row is 342.720 × 1,20 × 0,90 = 370.137,60. The rows for ages 31 and 60 both
    // expect 0,50, so the last factor of the scale holds from 31 years on.
    const Case cases[] = {
        {"1.008,00 × 340,00 × 1,00", [](Input&) {}, 342720.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the default price alone: ed902", [](Input& in) { in.ed903 = in.ed904 = 0; }, 1008.00},
        {"escalators and no lift: 1,20 and 0,90", [](Input& in) { in.cb906 = in.cb909 = true; },
         370137.60},
        {"air conditioning and no heating", [](Input& in) { in.cb907 = in.cb908 = true; },
         342720.00 * 1.05 * 0.95},
        {"the whole building's 2000,01 m² choose 0,80", [](Input& in) { in.edTotalSurf = 2000.01; },
         342720.00 * 0.80},
        {"finished, age 30: 0,60",
         [](Input& in) {
             in.cb910 = true;
             in.edAdeiaDate = u"01/03/1989"_s;
         },
         342720.00 * 0.60},
        {"age 31: 0,50", [](Input& in) { in.edAdeiaDate = u"01/03/1988"_s; }, 342720.00 * 0.50},
        {"age 60: 0,50", [](Input& in) { in.edAdeiaDate = u"01/03/1959"_s; }, 342720.00 * 0.50},
        {"the infill stage: 0,35 and no age",
         [](Input& in) {
             // The infill stage's 0,35 replaces the 0,50 that this 1988 permit gives on its own.
             in.cb912 = true;
             in.edAdeiaDate = u"01/03/1988"_s;
         },
         342720.00 * 0.35},
        {"expropriated, particular conditions 1 - 100 / 400",
         [](Input& in) {
             // The two reductions multiply: 342.720 × 0,70 × (1 − 100 / 400) = 179.928,00.
             in.cb915 = true;
             in.ed921 = 100;
             in.ed922 = 400;
         },
         342720.00 * 0.70 * 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K9::Calculate(in).ed924, c.value, 0.005);
    }
}

// ed906 is the equivalent area 300 + 40, with the 100 m² of ancillary space counting as ed905 =
// 40. cb906 shows as 1,20 in ed909, and with finished ticked the 1988 permit still gives 31 years
// and 0,50.
TEST(K9Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    in.cb906 = in.cb910 = true;
    in.edAdeiaDate = u"01/03/1988"_s;
    const Result r = K9::Calculate(in);
    EXPECT_EQ(r.ed901, 720.00);
    EXPECT_EQ(r.ed902, 1008.00);
    EXPECT_EQ(r.ed905, 40.00);
    EXPECT_EQ(r.ed906, 340.00);
    EXPECT_EQ(r.ed907, 340.00);
    EXPECT_TRUE(r.cb901 && !r.cb902 && !r.cb903 && !r.cb904 && !r.cb905);
    EXPECT_EQ(r.ed908, 1.00);
    EXPECT_EQ(r.ed909, 1.20);
    EXPECT_EQ(r.ed913, 1.00);
    EXPECT_EQ(r.ed918, 31);
    EXPECT_EQ(r.ed919, 0.50);
}

TEST(K9Calc, TheSizeBandNeedsTheEquivalentArea) {
    struct Band {
        double area, totalSurf;
        double factor;
    };
    // 340 with 1200 gives 0,90, because the whole area picks the band. No equivalent area gives
    // 0,0 whatever the whole area.
    for (const Band& b : {Band{500, 0, 1.00}, Band{500.01, 0, 0.95}, Band{2000, 0, 0.85},
                          Band{2000.01, 0, 0.80}, Band{340, 1200, 0.90}, Band{0, 1200, 0.0}}) {
        Input in;
        in.ed903 = b.area;
        in.edTotalSurf = b.totalSurf;
        EXPECT_EQ(K9::Calculate(in).ed908, b.factor) << b.area << " with " << b.totalSurf;
    }
}
