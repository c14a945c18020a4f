/*
 * Checks K5::Calculate directly on Input values: whole-sheet values from a shared example, the
 * boxes one example fills, and the size bands of the normal and auction tables. Unlike K4, the
 * first size band here carries 0,70, so a sheet without an area still gets that factor.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k5/K5Calc.h"

// The farm building and warehouse sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K5::Input;
using K5::Result;

namespace {

// A new sheet's starting price, valued on 2021/03/01, with 100 m² closed and 50 m² open:
// 260,00 × 130,00 × 1,00 = 33.800,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    // A price of 200,00 becomes 260,00 in ed502.
    in.edEkkinisi = 200;
    in.ed503 = 100;
    // The 50 m² of open area count as 30,00 in ed506, so ed507 is 130 m². That lies in band cb502,
    // whose factor is 1,00.
    in.ed505 = 50;
    return in;
}

struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K5Calc, WholeSheetsGiveTheirValue) {
    // One case resets everything with Input(), the date included. Its expected 0,70 shows that the
    // first band's factor survives even with no price.
    const Case cases[] = {
        {"260,00 × 130,00 × 1,00", [](Input&) {}, 33800.00},
        {"a new sheet: 260 × 0,70, the area dropped", [](Input& in) { in.ed503 = in.ed505 = 0; },
         182.00},
        {"no price and no area: the first band's 0,70 is still a factor",
         [](Input& in) { in = Input(); }, 0.70},
        {"a larger total area chooses the band, out of the product",
         [](Input& in) { in.edTotalSurf = 1200; }, 260 * 130 * 0.90},
        {"a smaller total area is ignored", [](Input& in) { in.edTotalSurf = 100; }, 33800.00},
        {"two construction boxes both enter", [](Input& in) { in.cb507 = in.cb508 = true; },
         33800 * 1.00 * 0.90},
        {"age 5: 0,90", [](Input& in) { in.edAdeiaDate = u"01/03/2014"_s; }, 33800 * 0.90},
        {"age 31: 0,50", [](Input& in) { in.edAdeiaDate = u"01/03/1988"_s; }, 33800 * 0.50},
        {"no permit: no age factor", [](Input& in) { in.edAdeiaDate.clear(); }, 33800.00},
        {"the frame stage: 0,50 and no age",
         [](Input& in) {
             in.edAdeiaDate = u"01/03/1988"_s;
             // The frame stage's 0,50 replaces the age's 0,50, so only one half enters the value.
             in.cb513 = true;
         },
         33800 * 0.50},
        {"finished keeps the age",
         [](Input& in) {
             in.edAdeiaDate = u"01/03/1988"_s;
             // cb512, finished, keeps the age factor of 31 years.
             in.cb512 = true;
         },
         33800 * 0.50},
        {"expropriated, and damage 100 over 1000",
         [](Input& in) {
             in.cb517 = true;
             in.ed523 = 100;
             // Expropriation gives 0,70, and the damage factor is 1 − 100 / 1.000 = 0,90.
             in.ed524 = 1000;
         },
         33800 * 0.70 * 0.90},
        {"damage above the area's cost is skipped",
         [](Input& in) {
             in.ed523 = 2000;
             // 2.000 over 1.000 would make the damage factor negative. The test expects it to be
             // skipped.
             in.ed524 = 1000;
         },
         33800.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K5::Calculate(in).ed526, c.value, 0.005);
    }
}

TEST(K5Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    // The frame stage, an old permit and damage of 100 over 1.000 give 33.800 × 0,50 × 0,90 =
    // 15.210,00.
    in.cb513 = true;
    in.edAdeiaDate = u"01/03/1988"_s;
    in.ed523 = 100;
    in.ed524 = 1000;
    const Result r = K5::Calculate(in);
    EXPECT_EQ(r.ed501, 200.00);
    EXPECT_EQ(r.ed502, 260.00);
    EXPECT_EQ(r.ed504, 100.00);
    EXPECT_EQ(r.ed506, 30.00);
    EXPECT_EQ(r.ed507, 130.00);
    EXPECT_EQ(r.ed508, 130.00);
    // Only cb502 is ticked, since 130 m² lies above 60 and at most 500.
    EXPECT_TRUE(!r.cb501 && r.cb502 && !r.cb503 && !r.cb506 && !r.cb506a);
    EXPECT_EQ(r.ed509, 1.00);
    EXPECT_EQ(r.ed516, 0.50);
    EXPECT_EQ(r.ed520, 0) << "the frame stage clears the age";
    EXPECT_EQ(r.ed521, 0);
    EXPECT_EQ(r.ed525, 0.90);
    EXPECT_EQ(r.ed526, 33800 * 0.50 * 0.90);
}

// The band of an area: each bound falls in the lower band; without the auction everything
// above 2000 m² is cb506.
TEST(K5Calc, TheSizeBandsOfBothTables) {
    struct Band {
        double area;
        int normal, auction;
        double normalFactor, auctionFactor;
    };
    // 60 m² stays in band 0 at 0,70, and 60,01 moves to band 1. From 1.000 m² up the auction
    // table's factors fall faster, and only that table reaches cb506a at 3.500 m².
    const Band bands[] = {
        {0, 0, 0, 0.70, 0.70},    {60, 0, 0, 0.70, 0.70},   {60.01, 1, 1, 1.00, 1.00},
        {500, 1, 1, 1.00, 1.00},  {1000, 2, 2, 0.95, 0.90}, {1500, 3, 3, 0.90, 0.80},
        {2000, 4, 4, 0.85, 0.70}, {2500, 5, 5, 0.80, 0.60}, {3000, 5, 5, 0.80, 0.60},
        {3500, 5, 6, 0.80, 0.50},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.area);
        for (bool auction : {false, true}) {
            Input in;
            in.ed503 = b.area;
            in.cbPleist = auction;
            const Result r = K5::Calculate(in);
            // There are seven ticks in band order, one more than K4 has, with cb506a last.
            const bool ticks[] = {r.cb501, r.cb502, r.cb503, r.cb504, r.cb505, r.cb506, r.cb506a};
            const int band = auction ? b.auction : b.normal;
            for (int i = 0; i < K5::SizeBandCount; ++i)
                EXPECT_EQ(ticks[i], i == band) << "band " << i << " auction " << auction;
            EXPECT_EQ(r.ed509, auction ? b.auctionFactor : b.normalFactor);
        }
    }
}
