/*
 * Checks the land sheet's arithmetic by calling Aaghs::Calculate on an Input and reading the
 * Result, with no window involved. Most tests start from WholeSheet, change a few fields through a
 * Case's lambda and compare the shown lines, so every expected figure can be traced by hand from
 * that one sheet. Other tests check one rule at a time: the size band chosen by the area, which
 * ticked box of a group gives its coefficient, rounding to the two shown decimals, and the
 * person-share rule of PersonRules applied to the sheet's final value.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/sheets/PersonRules.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/aaghs/AAGHSCalc.h"

// The land sheet's arithmetic, without a window.

using Aaghs::Input;
using Aaghs::Result;

namespace {

// The whole sheet: 10.000 m² (lines 201 and 402) at ΑΒΑ 1,20, annual crop, not irrigated,
// TO' 12,50 (lines 301 and 401), inside a general town plan (403α), no building.
Input WholeSheet() {
    // Traced through: the basic value is 10.000 × 1,20 × 1,00 × 1,00 = 12.000; the size
    // coefficient for 10.000 m² shows 0,93 and the position 0,25, so 405 is 10.000 × 0,25 × 0,93 =
    // 2.325, its value 2.325 × 12,50 = 29.062,50, and 101 is 12.000 + 29.062,50 = 41.062,50.
    Input in;
    in.ed201 = in.ed402 = 10000;
    in.ed202 = 1.20;
    in.cb204[0] = true;
    in.cb205[1] = true;
    in.ed301 = in.ed401 = 12.50;
    in.cb403[0] = true;
    return in;
}

// One row of the table: a label printed on failure, the change made to the whole sheet, and the
// six expected lines in the order the trailing comment gives.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    // ed210, edAOik, ed405, ed410, ed101, ed110
    double basic, plot, beyond, further, initial, value;
};

} // namespace

// Each case starts from a fresh WholeSheet, so no change carries over into the next row.
TEST(AaghsCalc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"the whole sheet, no page-1 coefficient: 110 is 101", [](Input&) {}, 12000, 0, 2325,
         29062.50, 41062.50, 41062.50},
        {"co-ownership", [](Input& in) { in.cb102 = true; }, 12000, 0, 2325, 29062.50, 41062.50,
         36956.25},
        {"nothing entered", [](Input& in) { in = Input(); }, 0, 0, 0, 0, 0, 0},
        {"no price in 202 or 203: the area times the coefficients",
         [](Input& in) {
             // With ed202 at zero and no ed203, the basic value is the area times the coefficients
             // alone: olives' 1,40 gives 10.000 × 1,40 = 14.000.
             in.ed202 = 0;
             in.cb204 = {false, true, false}; // olives 1,40
         },
         14000, 0, 2325, 29062.50, 43062.50, 43062.50},
        {"both prices typed: only 203 multiplies", [](Input& in) { in.ed203 = 2.00; }, 20000, 0,
         2325, 29062.50, 49062.50, 49062.50},
        {"irrigated pasture: every factor multiplies",
         [](Input& in) {
             // Irrigated gives 1,80 and pasture 0,25, so 10.000 × 1,20 × 1,80 × 0,25 = 5.400.
             in.cb205 = {true, false};
             in.cb206 = true;
         },
         5400, 0, 2325, 29062.50, 34462.50, 34462.50},
        {"a building of 100 m² for a home",
         [](Input& in) {
             // 100 × 12,50 × 1,00 for a home gives 1.250 on the plot line, and 101 rises by it to
             // 42.312,50.
             in.ed302[0] = 100;
             in.cb303[0] = true;
         },
         12000, 1250, 2325, 29062.50, 42312.50, 42312.50},
        {"three buildings and further ones: 100 m² home, 50 m² shop without electricity, "
         "20 m² barn older than 30 years; 311 1.000",
         [](Input& in) {
             in.ed302 = {100, 50, 20};
             in.cb303[0] = true;
             // Building b's use boxes start at b × UseCount in cb303, so UseCount + 1 is building
             // 2's second use and 2 × UseCount + 3 is building 3's fourth.
             in.cb303[Aaghs::UseCount + 1] = true;
             in.cb305[1] = true;
             in.cb303[2 * Aaghs::UseCount + 3] = true;
             in.cb304[2] = true;
             in.ed311 = 1000;
         },
         // 1.250 + 50 × 12,50 × 1,20 × 0,90 = 675 + 20 × 12,50 × 0,40 × 0,50 = 50, + 1.000
         12000, 2975, 2325, 29062.50, 44037.50, 44037.50},
        {"a building's coefficients without its size give 0",
         [](Input& in) {
             // A use and a factor of building 2 are ticked while its ed302 size stays 0, so the
             // plot line must stay 0 and 101 is unchanged.
             in.cb303[Aaghs::UseCount] = true;
             in.cb307[1] = true;
         },
         12000, 0, 2325, 29062.50, 41062.50, 41062.50},
        {"a building area of 1.000 m² leaves 1.325 m²", [](Input& in) { in.ed405II = 1000; }, 12000,
         0, 1325, 16562.50, 28562.50, 28562.50},
        {"a building area above 405I: nothing left, ΑΔ 0", [](Input& in) { in.ed405II = 2400; },
         12000, 0, 0, 0, 12000, 12000},
        {"no position: the area times its size alone", [](Input& in) { in.cb403 = {}; }, 12000, 0,
         9300, 116250, 128250, 128250},
        {"every page-1 coefficient",
         [](Input& in) {
             in.cb102 = in.cb104 = in.cb106 = true;
             in.cb103 = {true, false, false};
             in.cb105 = {false, false, false, true, false};
         },
         // 41.062,50 × 0,90 × 1,30 × 0,90 × 1,20 × 0,50
         12000, 0, 2325, 29062.50, 41062.50, 25943.29},
    };
    // Each row's name is streamed into every assertion, so a failure shows which case broke.
    for (const Case& c : cases) {
        Input in = WholeSheet();
        c.change(in);
        const Result r = Aaghs::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed210, c.basic) << c.what;
        // edBA and edAD are checked as copies of 210 and 410, and edTotalAOik equals the plot line
        // in every case.
        EXPECT_DOUBLE_EQ(r.edBA, r.ed210) << c.what;
        EXPECT_DOUBLE_EQ(r.edAOik, c.plot) << c.what;
        EXPECT_DOUBLE_EQ(r.edTotalAOik, c.plot) << c.what;
        EXPECT_DOUBLE_EQ(r.ed405, c.beyond) << c.what;
        EXPECT_DOUBLE_EQ(r.ed410, c.further) << c.what;
        EXPECT_DOUBLE_EQ(r.edAD, r.ed410) << c.what;
        EXPECT_DOUBLE_EQ(r.ed101, c.initial) << c.what;
        EXPECT_DOUBLE_EQ(r.ed110, c.value) << c.what;
    }
}

// The whole sheet's lines one by one, as its boxes show them.
TEST(AaghsCalc, TheWholeSheetShowsEachLine) {
    // With co-ownership ticked, 110 is 41.062,50 × 0,90 = 36.956,25.
    Input in = WholeSheet();
    in.cb102 = true;
    const Result r = Aaghs::Calculate(in);
    EXPECT_DOUBLE_EQ(r.ed204, 1.00);
    EXPECT_DOUBLE_EQ(r.ed205, 1.00);
    EXPECT_DOUBLE_EQ(r.ed206 + r.ed207 + r.ed208 + r.ed209, 0);
    EXPECT_DOUBLE_EQ(r.ed403, 0.25);
    EXPECT_EQ(r.cb404, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_DOUBLE_EQ(r.edT404b, 0.93); // 1 - 6 / 26 × 0,30 = 0,9308
    EXPECT_DOUBLE_EQ(r.edT404c, 0);
    EXPECT_DOUBLE_EQ(r.ed404, 0.93);
    // 405I reads the rounded 0,93: 10.000 × 0,25 × 0,93 = 2.325, not 2.327 as the unrounded 0,9308
    // would give.
    EXPECT_DOUBLE_EQ(r.ed405I, 2325.00);
    EXPECT_DOUBLE_EQ(r.ed405III, 0);
    EXPECT_DOUBLE_EQ(r.ed102, 0.90);
    EXPECT_DOUBLE_EQ(r.ed103 + r.ed104 + r.ed105 + r.ed106, 0);
    EXPECT_DOUBLE_EQ(r.ed110, 36956.25);
}

// The size coefficient by the area: band a below 4 stremmata, b from 4 up to 30 included, c up
// to 300 included, d above; rounded as its box shows it.
TEST(AaghsCalc, TheAreaChoosesItsSizeBand) {
    // band is the index of the ticked cb404 box, −1 when an area of 0 ticks none; b and c are the
    // interpolated boxes for bands b and c, filled only while the area lies in their own band.
    const struct {
        double area;
        int band;
        double b, c, coefficient;
    } cases[] = {
        {0, -1, 0, 0, 0},           {1, 0, 0, 0, 1.00},
        {3999.99, 0, 0, 0, 1.00},   {4000, 1, 1.00, 0, 1.00},
        {4001, 1, 1.00, 0, 1.00},   {17000, 1, 0.85, 0, 0.85}, // 1 - 13 / 26 × 0,30
        {30000, 1, 0.70, 0, 0.70},  {30001, 2, 0, 0.70, 0.70},
        {165000, 2, 0, 0.45, 0.45}, // 0,70 - 135 / 270 × 0,50
        {300000, 2, 0, 0.20, 0.20}, {300001, 3, 0, 0, 0.20},
        {5000000, 3, 0, 0, 0.20},
    };
    // A bare Input with only the area set, so no position or other coefficient takes part.
    for (const auto& c : cases) {
        Input in;
        in.ed402 = c.area;
        const Result r = Aaghs::Calculate(in);
        EXPECT_EQ(Aaghs::SizeBand(c.area), c.band) << c.area;
        // For a positive area exactly one size box is ticked; for 0 none is.
        for (int b = 0; b < Aaghs::SizeBandCount; ++b)
            EXPECT_EQ(r.cb404[size_t(b)], b == c.band) << c.area << " band " << b;
        EXPECT_DOUBLE_EQ(r.edT404b, c.b) << c.area;
        EXPECT_DOUBLE_EQ(r.edT404c, c.c) << c.area;
        EXPECT_DOUBLE_EQ(r.ed404, c.coefficient) << c.area;
        // Only the size multiplies the area here.
        EXPECT_DOUBLE_EQ(r.ed405I, c.area > 0 ? RoundTo(c.area * c.coefficient, 2) : 0) << c.area;
    }
}

// The part beyond the building is shown in 405III only while there is a building area; without
// one it is emptied, not kept from an earlier entry.
TEST(AaghsCalc, TheAreaBeyondTheBuildingIsShownOnlyWithABuilding) {
    // 2.325 − 1.000 = 1.325 shows in 405III; 3.000 exceeds 2.325, so nothing is left.
    Input in = WholeSheet();
    in.ed405II = 1000;
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed405III, 1325);
    in.ed405II = 3000;
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed405III, 0);
    // The same Input is reused: with the building area back at 0, 405III must be 0 again and 405
    // falls back to the whole 2.325.
    in.ed405II = 0;
    const Result r = Aaghs::Calculate(in);
    EXPECT_DOUBLE_EQ(r.ed405III, 0);
    EXPECT_DOUBLE_EQ(r.ed405, 2325);
}

// In each group the box just clicked, when ticked, is left alone; otherwise every tick stays
// and the first ticked box in the group's order gives the coefficient.
TEST(AaghsCalc, AGroupKeepsTheBoxJustClickedElseTheFirstTicked) {
    using Aaghs::Click;
    // clicked names a group and a box within it; ticks are the inputs, settled the boxes Calculate
    // returns, coefficient the resulting ed204.
    const struct {
        const char* what;
        Click clicked;
        std::array<bool, 3> ticks, settled;
        double coefficient;
    } cases[] = {
        {"none ticked", {}, {false, false, false}, {false, false, false}, 0},
        {"two ticked, none clicked: the first counts",
         {},
         {false, true, true},
         {false, true, true},
         1.40},
        {"two ticked, the second clicked",
         {Aaghs::Use204, 2},
         {false, true, true},
         {false, false, true},
         1.60},
        {"a box of another group clicked",
         {Aaghs::Road103, 2},
         {true, false, true},
         {true, false, true},
         1.00},
        {"the clicked box unticked: the others stay",
         {Aaghs::Use204, 0},
         {false, true, true},
         {false, true, true},
         1.40},
    };
    // Only cb204 is set, so only the 204 group is judged.
    for (const auto& c : cases) {
        Input in;
        in.clicked = c.clicked;
        in.cb204 = c.ticks;
        const Result r = Aaghs::Calculate(in);
        EXPECT_EQ(r.cb204, c.settled) << c.what;
        EXPECT_DOUBLE_EQ(r.ed204, c.coefficient) << c.what;
    }

    // Each building's uses are a group of their own; the page-1 and page-4 groups too.
    Input in;
    // Building 1 has two ticked uses and no click on its group: both stay and the first, index 1,
    // gives 1,20.
    in.cb303[1] = in.cb303[4] = true;                                     // building 1
    in.cb303[Aaghs::UseCount + 2] = in.cb303[Aaghs::UseCount + 6] = true; // building 2
    in.cb403 = {false, true, false, true};
    in.cb105 = {false, true, true, false, false};
    // The click falls on box 6 of building 2's group, so its box 2 is unticked and use 6 gives
    // 0,70.
    in.clicked = {Aaghs::Use303 + 1, 6};
    Result r = Aaghs::Calculate(in);
    EXPECT_DOUBLE_EQ(r.ed303[0], 1.20);
    EXPECT_TRUE(r.cb303[1] && r.cb303[4]);
    EXPECT_DOUBLE_EQ(r.ed303[1], 0.70);
    EXPECT_FALSE(r.cb303[Aaghs::UseCount + 2]);
    EXPECT_DOUBLE_EQ(r.ed303[2], 0);
    // With no click on them, 403's first tick (index 1) gives 0,10 and 105's first (index 1) gives
    // 1,50.
    EXPECT_DOUBLE_EQ(r.ed403, 0.10);
    EXPECT_DOUBLE_EQ(r.ed105, 1.50);
    // Clicking box 3 of 403 unticks box 1; the coefficient stays 0,10 because both boxes carry
    // 0,10.
    in.clicked = {Aaghs::Position403, 3};
    r = Aaghs::Calculate(in);
    EXPECT_EQ(r.cb403, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_DOUBLE_EQ(r.ed403, 0.10);
    // The ticks in 105 are still those set above; clicking box 2 makes it count, giving 1,30
    // instead of 1,50.
    in.clicked = {Aaghs::Sea105, 2};
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed105, 1.30);
}

// Every coefficient the sheet shows, by its box.
TEST(AaghsCalc, EachBoxGivesItsCoefficient) {
    // The same index is ticked in 103 and 204 at once, showing that separate groups don't affect
    // each other.
    for (size_t i = 0; i < 3; ++i) {
        Input in;
        in.cb103[i] = in.cb204[i] = true;
        const Result r = Aaghs::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed103, (std::array{1.30, 1.10, 1.00}[i])) << i;
        EXPECT_DOUBLE_EQ(r.ed204, (std::array{1.00, 1.40, 1.60}[i])) << i;
    }
    for (size_t i = 0; i < 5; ++i) {
        Input in;
        in.cb105[i] = true;
        EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed105, (std::array{1.80, 1.50, 1.30, 1.20, 1.00}[i]))
            << i;
    }
    // The coefficient of each use index, the same for every building.
    const std::array uses{1.00, 1.20, 0.60, 0.40, 1.10, 0.65, 0.70, 0.65};
    for (size_t b = 0; b < Aaghs::BuildingCount; ++b) {
        for (size_t u = 0; u < Aaghs::UseCount; ++u) {
            Input in;
            in.cb303[b * Aaghs::UseCount + u] = true;
            EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed303[b], uses[u]) << b << " " << u;
        }
        Input in;
        // The four factors of one building are ticked together, and their sum is compared with the
        // four expected values added.
        in.cb304[b] = in.cb305[b] = in.cb306[b] = in.cb307[b] = true;
        const Result r = Aaghs::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed304[b] + r.ed305[b] + r.ed306[b] + r.ed307[b],
                         0.50 + 0.90 + 0.95 + 0.80)
            << b;
    }
    Input in;
    // cb205[0] is the irrigated box, giving 1,80.
    in.cb205[0] = in.cb206 = in.cb207 = in.cb208 = in.cb209 = true;
    in.cb102 = in.cb104 = in.cb106 = true;
    const Result r = Aaghs::Calculate(in);
    EXPECT_DOUBLE_EQ(r.ed205, 1.80);
    EXPECT_DOUBLE_EQ(r.ed206, 0.25);
    EXPECT_DOUBLE_EQ(r.ed207, 0.60);
    EXPECT_DOUBLE_EQ(r.ed208, 1.10);
    EXPECT_DOUBLE_EQ(r.ed209, 1.30);
    EXPECT_DOUBLE_EQ(r.ed102 + r.ed104 + r.ed106, 0.90 + 0.90 + 0.50);
    // One position box at a time, each on a fresh Input.
    for (size_t i = 0; i < 4; ++i) {
        Input position;
        position.cb403[i] = true;
        EXPECT_DOUBLE_EQ(Aaghs::Calculate(position).ed403, (std::array{0.25, 0.10, 0.05, 0.10}[i]))
            << i;
    }
}

// Each box is rounded as it shows, and later lines read the rounded value; the basic value and
// the further-exploitation value go into line 101 unrounded.
TEST(AaghsCalc, BoxesRoundAsShownTheTotalTakesFullPrecision) {
    Input in;
    in.ed201 = in.ed202 = 1.12; // V = 1,2544
    in.ed402 = 4.48;
    in.cb403[0] = true; // 405I = 4,48 × 0,25 × 1,00 = 1,12
    in.ed401 = 1.12;    // ΑΔ = 1,2544
    const Result r = Aaghs::Calculate(in);
    EXPECT_DOUBLE_EQ(r.ed210, 1.25);
    // 4,48 m² is below 4.000, so band a gives 1,00 and 405I is 4,48 × 0,25 × 1,00.
    EXPECT_DOUBLE_EQ(r.ed405I, 1.12);
    EXPECT_DOUBLE_EQ(r.ed410, 1.25);
    EXPECT_DOUBLE_EQ(r.ed101, 2.51); // 2,5088, not 1,25 + 1,25
    in.ed202 = 1.115; // the box shows 1,12 (half away from zero): unrounded, 101 were 2,50
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed101, 2.51);
    in.ed405II = 0.004; // shows empty: no building
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed405III, 0);
    EXPECT_DOUBLE_EQ(Aaghs::Calculate(in).ed405, 1.12);
}

// Step 15 is the person slot's rule over the sheet's value: a share of 0 gives 0 and 0.
TEST(AaghsCalc, APersonsShareOfTheLandsValue) {
    // The whole sheet's value, 41.062,50.
    const double value = Aaghs::Calculate(WholeSheet()).ed110;
    const PersonRules::Values none = PersonRules::ShareValues(value, 0, 0, 0);
    EXPECT_DOUBLE_EQ(none.axia, 0);
    EXPECT_DOUBLE_EQ(none.axiaMeridioy, 0);
    // With a share of 50, axia carries the whole value and axiaMeridioy half of it, 20.531,25.
    const PersonRules::Values half = PersonRules::ShareValues(value, 50, 0, 0);
    EXPECT_DOUBLE_EQ(half.axia, 41062.50);
    EXPECT_DOUBLE_EQ(half.axiaMeridioy, 20531.25);
}
