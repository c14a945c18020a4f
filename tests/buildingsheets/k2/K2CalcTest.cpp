/*
 * Checks K2::Calculate as a pure function from an Input of typed boxes to a Result of computed
 * boxes. Each table-driven test starts from a fixed Input, changes it per case and compares Result
 * fields, with SCOPED_TRACE naming the failing case. The cases cover the final value ed232 under
 * each factor, the example's area lines, the size band's edges with its rule of the larger area,
 * and the age factor against the completion stage.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k2/K2Calc.h"

// The detached house sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K2::Input;
using K2::Result;

namespace {

// Starting price 1000, a house of 150 m² with 20 m² of ground-floor storage, 30 m² of
// auxiliary spaces and a 40 m² pool, valued on 2021/03/01: 150 + 12 + 7,50 + 16 = 185,50 m²,
// 1.200,00 × 185,50 × 1,00 = 222.600,00.
Input Example() {
    Input in;
    // The example carries its calculation date, so every permit age in the later cases is measured
    // against 2021/03/01.
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed203 = 150;
    in.ed204 = 20;
    in.ed206 = 30;
    in.ed208 = 40;
    return in;
}

// One variation of the example: a label for the trace, a change applied to a fresh copy, and the
// expected ed232.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K2Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"1.200,00 × 185,50 × 1,00", [](Input&) {}, 222600.00},
        {"central air conditioning: × 1,05", [](Input& in) { in.cb207 = true; }, 233730.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the price alone: ed202", [](Input& in) { in.ed203 = in.ed204 = in.ed206 = in.ed208 = 0; },
         1200.00},
        {"150 m² with all the buildings' 650 m²: 1,50, the house's area multiplies",
         [](Input& in) {
             // Only the house's 150 m² remain, yet the buildings' 650 m² choose the 1,50 band:
             // 1.200 × 150 × 1,50 = 270.000.
             in.ed204 = in.ed206 = in.ed208 = 0;
             in.edTotalSurf = 650;
         },
         270000.00},
        {"two construction boxes both enter", [](Input& in) { in.cb207 = in.cb208 = true; },
         222600.00 * 1.05 * 0.95},
        {"the frame stage with an old permit: 0,30 and no age",
         [](Input& in) {
             // With cb216, the stage's 0,30 replaces the age factor: 222.600 × 0,30 = 66.780.
             in.cb216 = true;
             in.edAdeiaDate = u"01/03/1991"_s;
         },
         66780.00},
        {"a permit of 28 years: 0,60", [](Input& in) { in.edAdeiaDate = u"01/03/1991"_s; },
         133560.00},
        {"expropriated: 0,70", [](Input& in) { in.cb220 = true; }, 155820.00},
        {"particular conditions: 1 - 1.000 / 10.000",
         [](Input& in) {
             in.ed229 = 1000;
             in.ed230 = 10000;
         },
         200340.00},
        {"a repair cost without ed230: no reduction", [](Input& in) { in.ed229 = 1000; },
         222600.00},
        {"a repair cost above ed230: the negative factor is skipped",
         [](Input& in) {
             in.ed229 = 2000;
             in.ed230 = 1000;
         },
         222600.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh Example so changes never pile up, and the 0.005 tolerance
        // is half a cent. For example, expropriated gives 222.600 × 0,70 = 155.820, and particular
        // conditions give 1 - 1.000/10.000 = 0,90, so 222.600 × 0,90 = 200.340.
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K2::Calculate(in).ed232, c.value, 0.005);
    }
}

// The example's lines: the price is raised 1000 → 1200 (× 1,20), storage 20 × 0,60 = 12, auxiliary
// spaces 30 × 0,25 = 7,50 and pool 40 × 0,40 = 16. With no permit date, age and age factor stay 0.
TEST(K2Calc, TheExampleFillsItsBoxes) {
    const Result r = K2::Calculate(Example());
    EXPECT_EQ(r.ed201, 1000.00);
    EXPECT_EQ(r.ed202, 1200.00);
    EXPECT_EQ(r.ed205, 12.00);
    EXPECT_EQ(r.ed207, 7.50);
    EXPECT_EQ(r.ed209, 16.00);
    EXPECT_EQ(r.ed210, 185.50);
    EXPECT_EQ(r.ed211, 185.50);
    EXPECT_TRUE(r.cb201 && !r.cb202 && !r.cb203 && !r.cb204 && !r.cb205 && !r.cb206);
    EXPECT_EQ(r.ed212, 1.00);
    EXPECT_EQ(r.ed226, 0);
    EXPECT_EQ(r.ed227, 0);

    // An empty sheet: no band, every box empty, value 0 (not the product's 1).
    const Result empty = K2::Calculate(Input());
    EXPECT_TRUE(!empty.cb201 && !empty.cb206);
    EXPECT_EQ(empty.ed212, 0);
    EXPECT_EQ(empty.ed211, 0);
    EXPECT_EQ(empty.ed232, 0);
}

// The band by the larger of the house's area and all the buildings', each bound in its band;
// none without an area of the house.
TEST(K2Calc, TheSizeBandFollowsTheLargerArea) {
    // band is the index of the single ticked box among cb201 to cb206, and factor is the expected
    // ed212.
    const struct {
        double house, all;
        int band; // -1 none
        double factor;
    } cases[] = {
        {0, 450, -1, 0},      {200, 0, 0, 1.00},       {200.01, 0, 1, 1.10}, {300, 0, 1, 1.10},
        {300.01, 0, 2, 1.20}, {400.01, 0, 3, 1.30},    {600, 0, 4, 1.40},    {600.01, 0, 5, 1.50},
        {150, 650, 5, 1.50},  {150, 200.001, 1, 1.10}, {450, 100, 3, 1.30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.house << " / " << c.all);
        Input in;
        in.ed203 = c.house;
        in.edTotalSurf = c.all;
        const Result r = K2::Calculate(in);
        // The six band boxes in band order, so each one's index can be compared with the case's
        // band.
        const bool bands[] = {r.cb201, r.cb202, r.cb203, r.cb204, r.cb205, r.cb206};
        for (int b = 0; b < K2::SizeBandCount; ++b)
            EXPECT_EQ(bands[b], b == c.band) << "band " << b;
        EXPECT_EQ(r.ed212, c.factor);
        // SizeBand bands any area. The "none" for a missing house area comes from Calculate, so
        // the two agree only when house > 0. For 0 / 450, SizeBand(450) is not -1, yet Calculate
        // ticks nothing.
        EXPECT_EQ(K2::SizeBand(std::max(c.house, c.all)) == c.band, c.house > 0);
    }
}

// The shared scale to its last band (0,30 from 51 years); an unfinished stage clears the age,
// finished alone keeps it.
TEST(K2Calc, AgeByTheFullScaleUnlessUnfinished) {
    // stage points at one completion box to tick, or is null for none; age and factor are the
    // expected ed226 and ed227.
    const struct {
        const char* permit;
        bool Input::*stage;
        int age;
        double factor;
    } cases[] = {
        {"", nullptr, 0, 0},
        {"01/03/2020", nullptr, 0, 0},
        {"01/03/1991", nullptr, 28, 0.60},
        {"01/03/1968", nullptr, 51, 0.30},
        {"01/03/1991", &Input::cb215, 28, 0.60},
        {"01/03/1991", &Input::cb216, 0, 0},
        {"01/03/1991", &Input::cb217, 0, 0},
        {"01/03/1991", &Input::cb218, 0, 0},
        {"01/03/1991", &Input::cb219, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permit);
        Input in = Example();
        in.edAdeiaDate = QString::fromLatin1(c.permit);
        // Only cb215 keeps the age. cb216 to cb219 zero both age and factor, and a 2020 permit
        // also leaves both at 0.
        if (c.stage)
            in.*c.stage = true;
        const Result r = K2::Calculate(in);
        EXPECT_EQ(r.ed226, c.age);
        EXPECT_EQ(r.ed227, c.factor);
    }
}
