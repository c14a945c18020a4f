/*
 * Tests the sports facility calculation by calling K8::Calculate on Input values and checking
 * fields of the returned Result. Each test starts from a fresh Example(), applies one change, and
 * compares the final value ed824, the intermediate boxes, the size band ticks with their factor,
 * the age and stage factors, or the particular-conditions factor. Tables of cases run in loops
 * under SCOPED_TRACE, so a failing row reports its own label.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k8/K8Calc.h"

// The sports facility sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K8::Input;
using K8::Result;

namespace {

// The default starting price and 100 m² of buildings, 50 of pools and 200 of courts, valued on
// 2021/03/01: 638,40 × 180,00 × 1,00 = 114.912,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = K8::kDefaultPrice;
    in.ed803 = 100;
    in.ed804 = 50;
    in.ed806 = 200;
    return in;
}

// One row of the whole-sheet table: a label for the failure trace, a change applied to a fresh
// Example(), and the ed824 expected after that change.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K8Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"638,40 × 180,00 × 1,00", [](Input&) {}, 114912.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the price emptied: the area and its band alone", [](Input& in) { in.edEkkinisi = 0; },
         180.00},
        {"the default price alone: ed802", [](Input& in) { in.ed803 = in.ed804 = in.ed806 = 0; },
         638.40},
        {"the whole facility's 1200 m² choose 0,90", [](Input& in) { in.edTotalSurf = 1200; },
         114912.00 * 0.90},
        {"a smaller whole facility changes nothing", [](Input& in) { in.edTotalSurf = 100; },
         114912.00},
        {"air conditioning and no heating", [](Input& in) { in.cb806 = in.cb807 = true; },
         114912.00 * 1.05 * 0.95},
        {"finished, age 5: 0,90",
         [](Input& in) {
             in.cb808 = true;
             in.edAdeiaDate = u"01/03/2014"_s;
         },
         114912.00 * 0.90},
        {"the frame and plaster stages both multiply, no age",
         [](Input& in) {
             // With both stage boxes ticked the factors multiply: 114.912 × 0,30 × 0,50 =
             // 17.236,80. The permit date here contributes no age factor.
             in.cb809 = in.cb811 = true;
             in.edAdeiaDate = u"01/03/2014"_s;
         },
         114912.00 * 0.30 * 0.50},
        {"expropriated", [](Input& in) { in.cb813 = true; }, 114912.00 * 0.70},
        {"particular conditions: 1 - 250 / 1000",
         [](Input& in) {
             in.ed821 = 250;
             in.ed822 = 1000;
         },
         114912.00 * 0.75},
        {"a repair cost above ed822: the negative factor is skipped",
         [](Input& in) {
             // This pair gives ed823 = 1 − 2000 / 1000 = −1,00 (see ParticularConditions), yet the
             // value stays 114.912,00, so a negative factor leaves the product untouched.
             in.ed821 = 2000;
             in.ed822 = 1000;
         },
         114912.00},
    };
    // Each row copies a new Example(), so one row's change never carries into the next. The 0,005
    // tolerance covers products such as 114.912 × 1,05 × 0,95, which are not exact in binary
    // floating point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K8::Calculate(in).ed824, c.value, 0.005);
    }
}

TEST(K8Calc, TheExampleFillsItsBoxes) {
    const Result r = K8::Calculate(Example());
    EXPECT_EQ(r.ed801, 570.00);
    EXPECT_EQ(r.ed802, 638.40) << "570 × 1,4 × 0,8";
    // ed808 is the equivalent area 100 + 40 + 40 = 180, with the 50 m² of pools and the 200 m² of
    // courts each counting as 40. Since 180 is no more than 500, only cb801 is ticked, with factor
    // 1,00.
    EXPECT_EQ(r.ed805, 40.00);
    EXPECT_EQ(r.ed807, 40.00);
    EXPECT_EQ(r.ed808, 180.00);
    EXPECT_EQ(r.ed809, 180.00);
    EXPECT_TRUE(r.cb801 && !r.cb802 && !r.cb803 && !r.cb804 && !r.cb805);
    EXPECT_EQ(r.ed810, 1.00);
    EXPECT_EQ(r.ed811, 0.0);
    EXPECT_EQ(r.ed813, 0.0);
}

// The band by the equivalent area and the whole facility's area, and its factor.
TEST(K8Calc, TheSizeBandFollowsTheLargerArea) {
    // band is the index of the single box expected ticked among cb801 to cb805, or −1 for none.
    // factor is the expected ed810.
    struct Band {
        double area, totalSurf;
        int band;
        double factor;
    };
    // The bounds are inclusive: 500 stays in the first band and 500,01 moves to the second, and
    // 2000 is still band 3 while 2000,01 is band 4. The larger of the two areas decides, so 800
    // with 1200 lands in band 2 and 800 with 300 stays in band 1. A zero equivalent area ticks
    // nothing and gives 0,0 even with 1200 typed.
    const Band bands[] = {
        {500, 0, 0, 1.00},   {500.01, 0, 1, 0.95},  {1000, 0, 1, 0.95},
        {2000, 0, 3, 0.85},  {2000.01, 0, 4, 0.80}, {800, 1200, 2, 0.90},
        {800, 300, 1, 0.95}, {0, 1200, -1, 0.0},    {800, 1500.001, 3, 0.85},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(testing::Message() << b.area << " with " << b.totalSurf);
        Input in;
        in.ed803 = b.area;
        in.edTotalSurf = b.totalSurf;
        const Result r = K8::Calculate(in);
        const bool ticks[] = {r.cb801, r.cb802, r.cb803, r.cb804, r.cb805};
        // Every band box is compared, so the expected one must be ticked and all the others clear.
        // For band −1, all must be clear.
        for (int i = 0; i < K8::SizeBandCount; ++i)
            EXPECT_EQ(ticks[i], i == b.band) << "band box " << i;
        EXPECT_EQ(r.ed810, b.factor);
    }
}

// The age from the permit date, its factor, and the stages that clear it.
TEST(K8Calc, TheAgeFactorAndTheStagesThatClearIt) {
    struct Age {
        const char* permit;
        bool finished, infill;
        int years;
        double factor;
    };
    // Adjacent rows mark the steps of the scale: 5 years give 0,90 and 6 give 0,80, while 40 give
    // 0,50 and 41 give 0,40. An empty date, or one with a blank day, yields no age and 0,0.
    // Ticking finished keeps the age; ticking infill clears it and sets ed815 to 0,35.
    const Age ages[] = {
        {"01/03/2014", false, false, 5, 0.90},
        {"01/03/2013", false, false, 6, 0.80},
        {"01/03/1979", false, false, 40, 0.50},
        {"01/03/1978", false, false, 41, 0.40},
        {"", false, false, 0, 0.0},
        {"  /03/1978", false, false, 0, 0.0},
        {"01/03/1978", true, false, 41, 0.40},
        {"01/03/1978", false, true, 0, 0.0},
    };
    for (const Age& a : ages) {
        SCOPED_TRACE(testing::Message()
                     << a.permit << " finished " << a.finished << " infill " << a.infill);
        Input in = Example();
        in.edAdeiaDate = QString::fromLatin1(a.permit);
        in.cb808 = a.finished;
        in.cb810 = a.infill;
        const Result r = K8::Calculate(in);
        EXPECT_EQ(r.ed818, a.years);
        EXPECT_EQ(r.ed819, a.factor);
        EXPECT_EQ(r.ed815, a.infill ? 0.35 : 0.0);
    }
}

// 1 - repair / area cost as its box shows it: a tie (0,875, 0,125) rounds away from zero.
TEST(K8Calc, ParticularConditions) {
    struct Cond {
        double repair, areaCost, factor;
    };
    // 1 − 1/3 shows as 0,67, 1 − 1/8 = 0,875 as 0,88, and 1 − 7/8 = 0,125 as 0,13. A zero area
    // cost yields 0,0 rather than dividing by zero, and a repair larger than the area cost goes
    // negative.
    for (const Cond& c : {Cond{0, 1000, 1.00}, Cond{2000, 1000, -1.00}, Cond{250, 0, 0.0},
                          Cond{1, 3, 0.67}, Cond{1, 8, 0.88}, Cond{7, 8, 0.13}}) {
        Input in = Example();
        in.ed821 = c.repair;
        in.ed822 = c.areaCost;
        EXPECT_EQ(K8::Calculate(in).ed823, c.factor) << c.repair << " / " << c.areaCost;
    }
}
