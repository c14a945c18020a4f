/*
 * Checks the dwelling sheet's computation, Fyaa1::Calculate and its table functions, against
 * worked figures with no window involved. Each case in the first test starts from Example() and
 * changes a few inputs, so its expected value is the example's 94.500 times the factor that the
 * change brings. The other tests fix the rounding of each step and the floor, area, age and
 * completion tables at their boundaries.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

// The dwelling sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using Fyaa1::Input;

namespace {

// The worked example: zone price 1.500, one street, 2nd floor with SE 2, 80 m², 12 years
// (permit of 31/12/2004, valuation date 2018/12/31), concrete frame.
Input Example() {
    // The example traces as 1.500 zone price × 1,05 (second floor at SE 2) × 80 m² × 0,75 (12
    // years old) = 94.500. Without the age factor it gives 1.500 × 1,05 × 80 = 126.000, which the
    // last test checks.
    Input in;
    in.TZ = 1500;
    in.SE = 2;
    in.cb102 = true;
    in.floors[Fyaa1::Second] = true;
    in.ed107 = 80;
    in.calcDate = u"2018/12/31"_s;
    in.adeiaDate = u"31/12/2004"_s;
    in.cb121 = true;
    return in;
}

} // namespace

TEST(Fyaa1Calc, WorkedExamplesGiveTheSheetsValue) {
    struct Case {
        const char* what;
        std::function<void(Input&)> change;
        double value;
    };
    // Expected values as ratios to 94.500: two streets ×1,05 = 99.225; walls ×0,90 = 85.050; 100
    // m² gross counted as 90 m² net ×90/80 = 106.312,50; listed and expropriated together ×0,60 =
    // 56.700; damage ×0,85 = 80.325.
    const Case cases[] = {
        {"the full example", [](Input&) {}, 94500.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"only a zone price",
         [](Input& in) {
             in = Input();
             // A zone price with nothing else gives the price itself, so a factor left empty is
             // skipped rather than multiplied in as zero.
             in.TZ = 1500;
         },
         1500},
        // Every coefficient of 1 alone multiplies to exactly 1: nothing entered.
        {"only coefficients of 1",
         [](Input& in) {
             in = Input();
             // Ticked boxes whose factors are all 1, with no zone price, still give 0 and not 1.
             in.cb102 = in.cb121 = true;
         },
         0},
        {"two streets",
         [](Input& in) {
             in.cb102 = false;
             // cb103 replaces cb102 rather than adding to it, so the result moves by a single
             // factor of 1,05.
             in.cb103 = true;
         },
         99225.00},
        {"walls of 0,50 m", [](Input& in) { in.cb108 = true; }, 85050.00},
        {"gross area 100 m² gives 90 m² net",
         [](Input& in) {
             in.ed107 = 0;
             // With ed107 at zero the net area comes from the gross area × 0,9: 100 m² gives 90
             // m².
             in.edMikti = 100;
         },
         106312.50},
        {"listed and to be expropriated", [](Input& in) { in.cb116 = in.cb117 = true; }, 56700.00},
        {"damaged, coefficient 0,85",
         [](Input& in) {
             in.cb118 = true;
             // A damage factor counts only when cb118 is ticked; the next case gives the same
             // factor without the box and gets 94.500 unchanged.
             in.ed118 = 0.85;
         },
         80325.00},
        {"damage coefficient without its box", [](Input& in) { in.ed118 = 0.85; }, 94500.00},
        {"unfinished at the frame, SAO 0,8: no age",
         [](Input& in) {
             // An unfinished building takes the completion factor and drops the age factor. SAO
             // 0,8 at stage 1 gives 0,50, so 1.500 × 1,05 × 80 × 0,50 = 63.000.
             in.TSAO = 0.8;
             in.stages[1] = true;
         },
         63000.00},
        {"completed overrides the stages",
         [](Input& in) {
             in.TSAO = 0.8;
             in.stages[1] = true;
             // cb119 (completed) makes the stages count for nothing, so the age factor applies
             // again and the value is back to 94.500.
             in.cb119 = true;
         },
         94500.00},
        {"stages without a SAO count for nothing", [](Input& in) { in.stages[1] = true; },
         94500.00},
        {"the rest of the lines",
         [](Input& in) { in.cb104 = in.cb124 = in.cb125 = in.cb126 = in.cb127 = true; },
         94500.00 * 0.80 * 0.80 * 0.95 * 0.90 * 0.90},
    };
    for (const Case& c : cases) {
        Input in = Example();
        c.change(in);
        // A tolerance of half a cent accepts any value that rounds to the expected amount.
        EXPECT_NEAR(Fyaa1::Calculate(in).ed128, c.value, 0.005) << c.what;
    }
}

TEST(Fyaa1Calc, EachStepIsRoundedAsItsBoxShowsIt) {
    // Each input is rounded to its box's shown precision before it is used. 1.499,6 becomes 1.500.
    // SE 1,4996 becomes 1,50, which lands the second floor in the 1,05 band. A gross area of
    // 88,889 × 0,9 = 80,0001 net becomes 80, so the value is exactly 94.500.
    Input in = Example();
    in.TZ = 1499.6;      // the zone price box shows 1.500
    in.SE = 1.4996;      // SE 1,500: the second band
    in.edMikti = 88.889; // 80,0001 net, shown 80
    const Fyaa1::Result r = Fyaa1::Calculate(in);
    EXPECT_EQ(r.ed101, 1500);
    EXPECT_EQ(r.edSE1, 1.5);
    EXPECT_EQ(r.ed106, 1.05);
    EXPECT_DOUBLE_EQ(r.ed107, 80);
    EXPECT_DOUBLE_EQ(r.ed128, 94500);
}

TEST(Fyaa1Calc, FloorTableByBandAndFloor) {
    struct Case {
        double se;
        Fyaa1::Floor floor;
        double coefficient;
    };
    // The pairs sit on both sides of each SE band edge (1,5, 3 and 5). A basement takes 0,60 at
    // any SE.
    const Case cases[] = {
        {1.499, Fyaa1::Ground, 0.90}, {1.5, Fyaa1::Ground, 1.20},   {2.999, Fyaa1::First, 1.10},
        {3, Fyaa1::First, 1.15},      {4.999, Fyaa1::Second, 1.10}, {5, Fyaa1::Second, 1.15},
        {0, Fyaa1::Basement, 0.60},   {7, Fyaa1::Basement, 0.60},   {5, Fyaa1::Third, 1.15},
        {1, Fyaa1::Fourth, 1.15},     {1, Fyaa1::Fifth, 1.20},      {9, Fyaa1::SixthUp, 1.25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fyaa1::FloorCoefficient(c.se, c.floor), c.coefficient)
            << "SE " << c.se << " floor " << c.floor;

    Input in = Example();
    // With no floor ticked, both the floor factor and edSE1 are zero. With two floors ticked, the
    // first one in floor order (the basement) decides the factor.
    in.floors = {};
    EXPECT_EQ(Fyaa1::Calculate(in).ed106, 0) << "no floor ticked";
    EXPECT_EQ(Fyaa1::Calculate(in).edSE1, 0);
    in.floors[Fyaa1::Basement] = in.floors[Fyaa1::Fifth] = true;
    EXPECT_EQ(Fyaa1::Calculate(in).ed106, 0.60) << "the first ticked floor";
}

TEST(Fyaa1Calc, AreaBandsFollowTheAreaNotTheUser) {
    struct Case {
        double ed107, total;
        int band; // -1: none
    };
    // The band limits are inclusive: 25 is band 0 and 25,001 is band 1. An area of 0 falls in no
    // band. A total area of 250 overrides ed107's 80, which alone would give band 1.
    const Case cases[] = {
        {25, 0, 0},  {25.001, 0, 1},  {100, 0, 1}, {100.001, 0, 2}, {200, 0, 2}, {300, 0, 3},
        {500, 0, 4}, {500.001, 0, 5}, {0, 0, -1},  {80, 250, 3}, // a total area decides the band
                                                                 // when given
    };
    for (const Case& c : cases) {
        Input in = Example();
        in.ed107 = c.ed107;
        in.edTotalSurf = c.total;
        const Fyaa1::Result r = Fyaa1::Calculate(in);
        for (int b = 0; b < Fyaa1::BandCount; ++b)
            EXPECT_EQ(r.bands[b], b == c.band) << "area " << c.ed107 << " band " << b;
    }
}

TEST(Fyaa1Calc, AgeAndCompletion) {
    // The age bands are 1–5 years 0,90, 6–10 years 0,80, from 11 years 0,75, from 16 years 0,70,
    // 21–25 years 0,65 and from 26 years 0,60. Zero or negative years give 0.
    const std::pair<int, double> ages[] = {{0, 0},     {1, 0.90},  {5, 0.90},  {6, 0.80},
                                           {10, 0.80}, {11, 0.75}, {16, 0.70}, {21, 0.65},
                                           {25, 0.65}, {26, 0.60}, {60, 0.60}, {-3, 0}};
    for (const auto& [years, coefficient] : ages)
        EXPECT_EQ(Fyaa1::AgeCoefficient(years), coefficient) << years << " years";

    // At stage 2, SAO up to 0,40 gives 0,70. 0,4000005 still counts as 0,40, so the comparison
    // tolerates float noise. Above 0,40 up to 1,00 gives 0,50, and above 1,00 gives 0,40.
    const std::pair<double, double> columns[] = {
        {0.40, 0.70}, {0.4000005, 0.70}, {0.41, 0.50}, {1.00, 0.50}, {1.01, 0.40}};
    for (const auto& [tsao, coefficient] : columns)
        EXPECT_EQ(Fyaa1::CompletionCoefficient(2, tsao), coefficient) << "SAO " << tsao;

    Input in = Example();
    in.TSAO = 0.41;
    // With stages 0 and 3 both ticked, stage 3 sets the completion factor, and being unfinished
    // clears the age and its factor.
    in.stages[0] = in.stages[3] = true;
    Fyaa1::Result r = Fyaa1::Calculate(in);
    EXPECT_EQ(r.ed120, 0.65) << "the last ticked stage prevails";
    EXPECT_EQ(r.ed115, 0);
    EXPECT_EQ(r.palaiotita, 0);

    in = Example();
    // A permit date that is only the empty mask gives no age, so the value is 1.500 × 1,05 × 80 =
    // 126.000.
    in.adeiaDate = u"  /  /    "_s;
    r = Fyaa1::Calculate(in);
    EXPECT_EQ(r.palaiotita, 0) << "no permit date";
    EXPECT_EQ(r.ed115, 0);
    EXPECT_NEAR(r.ed128, 126000, 0.005);
}
