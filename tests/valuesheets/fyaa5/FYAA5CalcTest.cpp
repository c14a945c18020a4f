/*
 * Checks Fyaa5::Calculate and Fyaa5::AgeCoefficient on plain Input values, with no form. In the
 * first test, each case starts from the worked example, applies one change, and compares ed519
 * within 0,005. The other tests read single result fields: the SE shown, the floor factor, the age
 * and its factor, and every line of an empty input.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"

// The parking-space sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using Fyaa5::Input;
using Fyaa5::Result;

namespace {

// The worked example: zone price 1.500, a basement at SE 1,00 (0,20), 12 m², finished, a permit
// of 12 years before the valuation date (0,85), a concrete frame: 1.500 × 0,20 × 12 × 1,00 ×
// 0,85 × 1,00 = 3.060,00.
Input Example() {
    Input in;
    in.edTZ = 1500;
    in.edSE = 1;
    in.cbYpogeio = true;
    in.ed505 = 12;
    in.cb510 = true;
    in.edAdeiaDate = u"31/12/2004"_s;
    in.calcDate = u"2018/12/31"_s;
    in.cb514 = true;
    return in;
}

// A named change to the example input, and the ed519 value that change must give.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(Fyaa5Calc, WorkedExamplesGiveTheSheetsValue) {
    const Case cases[] = {
        {"the whole sheet", [](Input&) {}, 3060.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"only coefficients of 1",
         [](Input& in) {
             in = Input();
             // Ticking boxes whose coefficients are 1 still gives 0, because no price or area is
             // entered.
             in.cb510 = in.cb514 = true;
         },
         0},
        {"not placed yet: the other lines' product",
         [](Input& in) {
             // With zone price and SE at 0, both their line and the floor factor drop out, leaving
             // 12 × 1,00 × 0,85 × 1,00 = 10,20 rather than 0.
             in.edTZ = 0;
             in.edSE = 0;
         },
         12 * 0.85},
        {"an empty area leaves line 505 out, no 20 m² put in", [](Input& in) { in.ed505 = 0; },
         255.00},
        {"SE 1,01 in a basement", [](Input& in) { in.edSE = 1.01; }, 3825.00},
        {"open air, no floor",
         [](Input& in) {
             // Open air gives 1.530,00, half the basement's 3.060,00 with everything else equal.
             in.cbYpogeio = false;
             in.cb503 = true;
         },
         1530.00},
        {"under the pilotis",
         [](Input& in) {
             // Pilotis gives 2.295,00, three quarters of the basement value.
             in.cbYpogeio = false;
             in.cb504 = true;
         },
         2295.00},
        {"a floor leaves no pilotis", [](Input& in) { in.cb504 = true; }, 3060.00},
        {"skeleton stage: no age",
         [](Input& in) {
             // The skeleton stage drops the age line: 1.500 × 0,20 × 12 = 3.600, and 3.600 × 0,80
             // = 2.880,00.
             in.cb510 = false;
             in.cb511 = true;
         },
         2880.00},
        {"listed, expropriated, damaged 0,85",
         [](Input& in) {
             // Together, these three lines scale the example by 0,80 × 0,75 × the entered 0,85.
             in.cb507 = in.cb508 = in.cb509 = true;
             in.ed509 = 0.85;
         },
         3060.00 * 0.80 * 0.75 * 0.85},
        {"damage coefficient without its box", [](Input& in) { in.ed509 = 0.85; }, 3060.00},
        {"the rest of the lines",
         [](Input& in) {
             // Unticking cb514 leaves the value unchanged, and the three other lines multiply it
             // by 0,70 × 0,80 × 0,90.
             in.cb514 = false;
             in.cb516 = in.cb517 = in.cb518 = true;
         },
         3060.00 * 0.70 * 0.80 * 0.90},
    };
    for (const Case& c : cases) {
        Input in = Example();
        c.change(in);
        // Every case starts from a fresh copy of the example, so changes never carry over between
        // cases.
        EXPECT_NEAR(Fyaa5::Calculate(in).ed519, c.value, 0.005) << c.what;
    }
}

TEST(Fyaa5Calc, FloorFactorByTheSeBands) {
    struct Row {
        const char* what;
        bool basement, ground, upper;
        double se;
        double edSE1, ed502;
    };
    // In a basement, SE up to 1,00 gives 0,20 and above it 0,25; on the ground floor, up to 3,00
    // gives 0,40 and above it 0,45. SE 0, or no floor ticked, leaves both results at 0.
    const Row rows[] = {
        {"SE 1,00 in a basement", true, false, false, 1.00, 1.00, 0.20},
        {"SE 0,80 in a basement: the first row", true, false, false, 0.80, 0.80, 0.20},
        {"SE 1,01 in a basement", true, false, false, 1.01, 1.01, 0.25},
        {"SE 2,00 in a basement", true, false, false, 2.00, 2.00, 0.25},
        {"SE 2,50 on the ground floor", false, true, false, 2.50, 2.50, 0.40},
        {"SE 3,00 on the ground floor", false, true, false, 3.00, 3.00, 0.40},
        {"SE 3,001 on the ground floor", false, true, false, 3.001, 3.001, 0.45},
        {"SE 3,50 on a floor", false, false, true, 3.50, 3.50, 0.40},
        {"SE 1,00 on a floor", false, false, true, 1.00, 1.00, 0.25},
        {"a floor at SE 0: no floor factor", true, false, false, 0, 0, 0},
        {"no floor: no SE and no factor", false, false, false, 2.00, 0, 0},
    };
    for (const Row& row : rows) {
        Input in;
        in.edSE = row.se;
        in.cbYpogeio = row.basement;
        in.cbIsogeio = row.ground;
        in.cbOrofos = row.upper;
        const Result r = Fyaa5::Calculate(in);
        EXPECT_DOUBLE_EQ(r.edSE1, row.edSE1) << row.what;
        EXPECT_DOUBLE_EQ(r.ed502, row.ed502) << row.what;
    }
}

TEST(Fyaa5Calc, AgeFactorAndTheUnfinishedSpace) {
    // Zero or negative years give 0. Otherwise the factor is 0,95 at 1 to 5 years, falling by 0,05
    // per band to 0,70 from 26 years on.
    for (const auto& [years, factor] : {std::pair{0, 0.0},
                                        {-3, 0.0},
                                        {1, 0.95},
                                        {5, 0.95},
                                        {6, 0.90},
                                        {12, 0.85},
                                        {20, 0.80},
                                        {25, 0.75},
                                        {26, 0.70},
                                        {80, 0.70}})
        EXPECT_DOUBLE_EQ(Fyaa5::AgeCoefficient(years), factor) << years;

    Input in;
    in.calcDate = u"2018/12/31"_s;
    in.edAdeiaDate = u"31/12/2004"_s;
    in.cb510 = true;
    Result r = Fyaa5::Calculate(in);
    EXPECT_EQ(r.edPalaiotita, 12);
    // A finished space aged 12 takes the 0,85 band.
    EXPECT_DOUBLE_EQ(r.ed506, 0.85) << "finished, aged 12";
    // Any one of the three unfinished stages clears both the age and its factor.
    for (bool Input::*stage : {&Input::cb511, &Input::cb512, &Input::cb513}) {
        Input unfinished = in;
        unfinished.*stage = true;
        r = Fyaa5::Calculate(unfinished);
        EXPECT_EQ(r.edPalaiotita, 0);
        EXPECT_EQ(r.ed506, 0);
    }
}

TEST(Fyaa5Calc, NothingEnteredLeavesEveryBoxEmpty) {
    Input in;
    // ed509 without its box must not make any line non-zero.
    in.ed509 = 0.85; // without its box
    const Result r = Fyaa5::Calculate(in);
    for (const double line : r.Lines())
        EXPECT_EQ(line, 0);
    EXPECT_EQ(r.ed519, 0);
    EXPECT_EQ(r.edSE1, 0);
}
