/*
 * Tests K6::Calculate directly on plain Input structs. Example gives a base input and kExample its
 * value. Each Case applies one change to a fresh copy of that input and gives the expected ed634.
 * The other tests check the intermediate Result boxes, and check that exactly one size band is
 * chosen under the auction option, matching SizeBand and kSizeFactors.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k6/K6Calc.h"

// The arithmetic of the sheet for hotels, hospitals and charitable institutions, without a
// window.

using namespace Qt::StringLiterals;
using K6::Input;
using K6::Result;

namespace {

// The default starting price, 100 m² of bungalows and 1000 m² of main areas, valued on
// 2021/03/01: 1.190,00 × 1.110,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    // The starting price of 850 becomes 1.190,00 in ed602.
    in.edEkkinisi = 850;
    // The 100 m² of bungalows count as 110,00 in ed604, giving 110 + 1000 = 1.110,00 of equivalent
    // area.
    in.ed603 = 100;
    in.ed605 = 1000;
    return in;
}

// 1.320.900,00, the value with every factor at 1,00.
constexpr double kExample = 1190.00 * 1110.00;

// A named change to the example input and the ed634 it must give.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K6Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"1.190,00 × 1.110,00", [](Input&) {}, kExample},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the default price alone: ed602", [](Input& in) { in.ed603 = in.ed605 = 0; }, 1190.00},
        {"Α' and air conditioning", [](Input& in) { in.cb602 = in.cb606 = true; }, 1386945.00},
        {"the same from an auction: band c, 0,80",
         [](Input& in) { in.cb602 = in.cb606 = in.cbPleist = true; }, 1109556.00},
        {"two categories both enter", [](Input& in) { in.cb601 = in.cb602 = true; },
         kExample * 1.10},
        {"Γ' and Δ' from an auction: 0,70 and 0,60",
         [](Input& in) { in.cb604 = in.cb605 = in.cbPleist = true; },
         kExample * 0.70 * 0.60 * 0.80},
        {"Γ' and Δ' otherwise: 0,80 and 0,70", [](Input& in) { in.cb604 = in.cb605 = true; },
         kExample * 0.80 * 0.70},
        {"air conditioning without central heating", [](Input& in) { in.cb606 = in.cb608 = true; },
         1317597.75},
        {"more than two floors without a lift", [](Input& in) { in.cb607 = true; },
         kExample * 0.90},
        {"no size factor without the option, whatever the whole building's area",
         [](Input& in) { in.edTotalSurf = 3500; }, kExample},
        {"the whole building's 3500 m² from an auction: 0,50",
         [](Input& in) {
             in.cbPleist = true;
             in.edTotalSurf = 3500;
         },
         kExample * 0.50},
        {"the frame stage: 0,30 and no age however old",
         [](Input& in) {
             in.cb610 = true;
             in.edAdeiaDate = u"15/09/1975"_s;
         },
         kExample * 0.30},
        {"finished and 41 years: 0,40",
         [](Input& in) {
             in.cb609 = true;
             in.edAdeiaDate = u"01/03/1978"_s;
         },
         kExample * 0.40},
        {"to be expropriated: 0,70", [](Input& in) { in.cb614 = true; }, kExample * 0.70},
        {"particular conditions 1 - 250 / 1000",
         [](Input& in) {
             in.ed631 = 250;
             in.ed632 = 1000;
         },
         kExample * 0.75},
        {"a repair above ed632: the negative factor is skipped",
         [](Input& in) {
             in.ed631 = 2000;
             in.ed632 = 1000;
         },
         kExample},
        {"no repair with ed632: 1,00", [](Input& in) { in.ed632 = 1000; }, kExample},
        {"the tie: 1.190,00 × 0,01 × 1,05 = 12,495 held as a 6-byte real",
         [](Input& in) {
             in.ed603 = 0;
             in.ed605 = 0.01;
             in.cb606 = true;
         },
         12.49},
    };
    // Every case starts from a fresh Example, so no change carries over to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K6::Calculate(in).ed634, c.value, 0.005);
    }
}

// The boxes of the example, and those the option changes.
TEST(K6Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    // Each of the three extra areas is 10 m²; they give 4,00, 4,00 and 1,00, so ed613 is 1110 + 9
    // = 1.119,00.
    in.ed607 = 10;
    in.ed609 = 10;
    in.ed611 = 10;
    in.cb602 = in.cb606 = true;
    Result r = K6::Calculate(in);
    EXPECT_EQ(r.ed601, 850.00);
    EXPECT_EQ(r.ed602, 1190.00);
    EXPECT_EQ(r.ed604, 110.00);
    EXPECT_EQ(r.ed606, 1000.00);
    EXPECT_EQ(r.ed608, 4.00);
    EXPECT_EQ(r.ed610, 4.00);
    EXPECT_EQ(r.ed612, 1.00);
    EXPECT_EQ(r.ed613, 1119.00);
    EXPECT_EQ(r.ed614, 1119.00);
    EXPECT_EQ(r.ed615, 0);
    EXPECT_EQ(r.ed616, 1.00);
    EXPECT_EQ(r.ed620, 1.05);
    EXPECT_EQ(r.ed622a, 0);
    EXPECT_FALSE(r.cb608a || r.cb608b || r.cb608c || r.cb608d || r.cb608e || r.cb608f);
    // Without the option, Γ' and Δ' keep 0,80 and 0,70, and no band is ticked.
    EXPECT_EQ(r.ed618S, 0.80);
    EXPECT_EQ(r.ed619S, 0.70);

    // With the option, 1.119 m² falls in band c, so cb608c is ticked and ed622a is 0,80.
    in.cbPleist = true;
    r = K6::Calculate(in);
    EXPECT_EQ(r.ed615S, 1.10);
    EXPECT_EQ(r.ed616S, 1.00);
    EXPECT_EQ(r.ed617S, 0.90);
    EXPECT_EQ(r.ed618S, 0.70);
    EXPECT_EQ(r.ed619S, 0.60);
    EXPECT_TRUE(r.cb608c);
    EXPECT_EQ(r.ed622a, 0.80);

    // A ticked stage clears the age and its factor; finished alone keeps them.
    in.edAdeiaDate = u"01/03/2013"_s;
    // Finished alone keeps the age of 6 and its factor of 0,80.
    in.cb609 = true;
    r = K6::Calculate(in);
    EXPECT_EQ(r.ed623, 1.00);
    EXPECT_EQ(r.ed628, 6);
    EXPECT_EQ(r.ed629, 0.80);
    // Ticking cb613 as well sets its 0,75 and clears both the age and the age factor.
    in.cb613 = true;
    r = K6::Calculate(in);
    EXPECT_EQ(r.ed627, 0.75);
    EXPECT_EQ(r.ed628, 0);
    EXPECT_EQ(r.ed629, 0);
}

// With the option exactly one band is ticked: the equivalent area's, or the whole building's
// when larger; a band's upper bound belongs to it.
TEST(K6Calc, TheSizeBandFollowsTheLargerArea) {
    const struct {
        double ed605, edTotalSurf;
        int band;
    } cases[] = {
        {0, 0, 0},     {500, 0, 0},   {500.01, 0, 1},  {1000, 0, 1},      {1000.01, 0, 2},
        {1500, 0, 2},  {2000, 0, 3},  {2000.01, 0, 4}, {3000, 0, 4},      {3000.01, 0, 5},
        {600, 500, 1}, {600, 600, 1}, {600, 1200, 2},  {400, 500.001, 1}, {0, 3500, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ed605 << " / " << c.edTotalSurf);
        Input in = Example();
        // The bungalows are cleared so that ed605 alone is the equivalent area.
        in.ed603 = 0;
        in.ed605 = c.ed605;
        in.edTotalSurf = c.edTotalSurf;
        in.cbPleist = true;
        const Result r = K6::Calculate(in);
        const bool bands[] = {r.cb608a, r.cb608b, r.cb608c, r.cb608d, r.cb608e, r.cb608f};
        // Checks every band box, so a second ticked band also fails.
        for (int band = 0; band < K6::SizeBandCount; ++band)
            EXPECT_EQ(bands[band], band == c.band) << band;
        EXPECT_EQ(r.ed622a, K6::kSizeFactors[c.band]);
        // The band must match SizeBand applied to the larger of the two areas.
        EXPECT_EQ(K6::SizeBand(std::max(c.ed605, c.edTotalSurf)), c.band);
    }
}
