/*
 * Checks K4::Calculate on plain Input values with no window: a table of whole-sheet cases, the
 * boxes of one example, the size bands of the normal and auction tables, and how completion stages
 * treat the age. Each case starts from Example(), applies its own change and compares the building
 * value ed432 and the final value ed434 to within half a cent. SCOPED_TRACE names the failing case
 * or area.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/k1/K1Calc.h"
#include "buildingsheets/k4/K4Calc.h"

// The car park and industrial building sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K4::Input;
using K4::Result;

namespace {

// A new sheet's starting price, valued on 2021/03/01, with a car park of 1000 m² of floors and
// 100 m² of deep basements: 504,00 × 1.120,00 × 0,90 = 508.032,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    // The starting price of 360,00 is raised to 504,00 in ed402, the 360,00 × 1,40 that the window
    // test also shows.
    in.edEkkinisi = 360;
    in.ed403 = 1000;
    // The 100 m² of deep basements count as 120,00 in ed405, so the area ed407 is 1.120,00. That
    // area falls in band cb403, whose factor is 0,90.
    in.ed404 = 100;
    return in;
}

// One row holds the change applied to the example, then the expected ed432 and ed434. In these
// rows the two differ only by the machinery typed in ed433.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double building; // ed432
    double value;    // ed434
};

} // namespace

TEST(K4Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"504,00 × 1.120,00 × 0,90", [](Input&) {}, 508032.00, 508032.00},
        {"the machinery is added", [](Input& in) { in.ed433 = 10000; }, 508032.00, 518032.00},
        {"an auction: 0,80",
         [](Input& in) {
             in.ed433 = 10000;
             // The auction switches to its own table, where band cb403's factor is 0,80. That
             // gives 504 × 1.120 × 0,80 = 451.584,00, and the 10.000 of machinery is added after.
             in.cbPleist = true;
         },
         451584.00, 461584.00},
        {"a new sheet: the price and the first band", [](Input& in) { in.ed403 = in.ed404 = 0; },
         504.00, 504.00},
        {"every factor skipped: 0, not 1",
         [](Input& in) {
             // With the price also zero, the test expects 0 rather than an empty product of 1,
             // even though the first band's factor is 1,00.
             in.edEkkinisi = 0;
             in.ed403 = in.ed404 = 0;
         },
         0, 0},
        {"both sections multiply: 504 × 100 × 100 × 1,00",
         [](Input& in) {
             in.ed403 = 100;
             in.ed404 = 0;
             // Areas in both ed403 and ed408 multiply each other instead of adding. The same input
             // raises the both-cases notice checked below.
             in.ed408 = 100;
         },
         5040000.00, 5040000.00},
        {"section Β with its annexes: 504 × (100 + 10 × 1,40)",
         [](Input& in) {
             in.ed403 = in.ed404 = 0;
             in.ed408 = 100;
             // Annexes enter section Β's area at 1,40: 100 + 10 × 1,40 = 114, and 504 × 114 =
             // 57.456,00.
             in.ed409 = 10;
         },
         57456.00, 57456.00},
        {"a larger total area chooses the band and stays out of the product",
         [](Input& in) {
             in.ed403 = 100;
             in.ed404 = 0;
             // 1.200 m² falls in band cb403 at 0,90, so the value is 504 × 100 × 0,90 = 45.360,00.
             // The total area itself is not a factor.
             in.edTotalSurf = 1200;
         },
         45360.00, 45360.00},
        {"a smaller total area is ignored",
         [](Input& in) {
             in.ed403 = 100;
             in.ed404 = 0;
             // 50 m² is below the 100 m² typed, so the band comes from ed403: cb401 at 1,00,
             // giving 504 × 100 = 50.400,00.
             in.edTotalSurf = 50;
         },
         50400.00, 50400.00},
        {"equipment, construction and finished all multiply",
         [](Input& in) { in.cb406 = in.cb407 = in.cb408 = in.cb409 = in.cb413 = true; },
         508032.00 * 1.05 * 1.05 * 1.00 * 0.90, 504094.75},
        {"age 31: 0,50", [](Input& in) { in.edAdeiaDate = u"01/03/1988"_s; }, 254016.00, 254016.00},
        {"age 5: 0,90", [](Input& in) { in.edAdeiaDate = u"01/03/2014"_s; }, 457228.80, 457228.80},
        {"age 0: no factor", [](Input& in) { in.edAdeiaDate = u"01/03/2020"_s; }, 508032.00,
         508032.00},
        {"expropriated and 1 - 3000 / 10000",
         [](Input& in) {
             in.cb418 = true;
             in.ed429 = 3000;
             // Expropriation gives 0,70, and the repair ratio 1 − 3.000 / 10.000 gives another
             // 0,70: 508.032 × 0,49 = 248.935,68.
             in.ed430 = 10000;
         },
         508032.00 * 0.70 * 0.70, 248935.68},
        {"a repair cost above the area's cost is skipped",
         [](Input& in) {
             in.ed429 = 20000;
             // Here 1 − 20.000 / 10.000 would be negative. The test expects that factor to be left
             // out, so the value stays at 508.032,00.
             in.ed430 = 10000;
         },
         508032.00, 508032.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        const Result r = K4::Calculate(in);
        EXPECT_NEAR(r.ed432, c.building, 0.005);
        EXPECT_NEAR(r.ed434, c.value, 0.005);
    }
}

TEST(K4Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    Result r = K4::Calculate(in);
    // ed401 repeats the starting price and ed402 holds the raised one. ed412 stays 0 because
    // section Β is empty.
    EXPECT_EQ(r.ed401, 360.00);
    EXPECT_EQ(r.ed402, 504.00);
    EXPECT_EQ(r.ed405, 120.00);
    EXPECT_EQ(r.ed406, 1120.00);
    EXPECT_EQ(r.ed407, 1120.00);
    EXPECT_EQ(r.ed412, 0);
    // Only cb403 is ticked, since 1.120 m² lies above 1.000 and at most 1.500.
    EXPECT_TRUE(!r.cb401 && !r.cb402 && r.cb403 && !r.cb404 && !r.cb405 && !r.cb405a);
    EXPECT_EQ(r.ed413, 0.90);
    EXPECT_TRUE(r.notice.isEmpty());

    // Any area in section Β beside section Α's raises the notice shared with K1.
    in.ed408 = 10;
    EXPECT_EQ(K4::Calculate(in).notice, QString::fromUtf16(K1::kBothCasesNotice))
        << "both sections hold an area";
}

// The band of an area S: each bound falls in the lower band; without the auction everything
// above 2000 m² is cb405.
TEST(K4Calc, TheSizeBandsOfBothTables) {
    struct Band {
        double area;
        int normal, auction;
        double normalFactor, auctionFactor;
    };
    // The bounds 500, 1000 and so on fall in the lower band, while 500,01 already moves up. The
    // normal table stops at index 4, so 3.500 m² stays cb405 there but reaches cb405a at 0,50 on
    // the auction table.
    const Band bands[] = {
        {0, 0, 0, 1.00, 1.00},    {500, 0, 0, 1.00, 1.00},  {500.01, 1, 1, 0.95, 0.90},
        {1000, 1, 1, 0.95, 0.90}, {1500, 2, 2, 0.90, 0.80}, {2000, 3, 3, 0.85, 0.70},
        {2500, 4, 4, 0.80, 0.60}, {3000, 4, 4, 0.80, 0.60}, {3500, 4, 5, 0.80, 0.50},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.area);
        for (bool auction : {false, true}) {
            Input in;
            in.ed403 = b.area;
            in.cbPleist = auction;
            const Result r = K4::Calculate(in);
            // The ticks are listed in band order, so index i must be set exactly when i is the
            // expected band.
            const bool ticks[] = {r.cb401, r.cb402, r.cb403, r.cb404, r.cb405, r.cb405a};
            const int band = auction ? b.auction : b.normal;
            for (int i = 0; i < K4::SizeBandCount; ++i)
                EXPECT_EQ(ticks[i], i == band) << "band " << i << " auction " << auction;
            EXPECT_EQ(r.ed413, auction ? b.auctionFactor : b.normalFactor);
        }
    }
}

// A completion stage makes the building unfinished: no age, no age factor; finished keeps them.
TEST(K4Calc, AStageClearsTheAge) {
    Input in = Example();
    in.edAdeiaDate = u"01/03/1988"_s;
    EXPECT_EQ(K4::Calculate(in).ed426, 31);
    in.cb413 = true;
    EXPECT_EQ(K4::Calculate(in).ed427, 0.50) << "finished keeps the age";
    // A pointer to member walks the four stage boxes. Each one is ticked on a copy, so only one
    // stage is set at a time.
    for (bool Input::*stage : {&Input::cb414, &Input::cb415, &Input::cb416, &Input::cb417}) {
        Input unfinished = in;
        unfinished.*stage = true;
        const Result r = K4::Calculate(unfinished);
        EXPECT_EQ(r.ed426, 0);
        EXPECT_EQ(r.ed427, 0);
    }
    // cb417 beside cb413 gives a completion factor of 0,85 and drops the age's 0,50, so the
    // building is 508.032 × 0,85.
    in.cb417 = true;
    const Result floors = K4::Calculate(in);
    EXPECT_EQ(floors.ed425, 0.85);
    EXPECT_NEAR(floors.ed432, 508032.00 * 0.85, 0.005);
}
