/*
 * Checks K3::Calculate as a plain function from an Input of typed boxes to a Result of computed
 * boxes, with no window. Most tests copy Example(), change a few fields and read either the total
 * in ed340 or single result boxes, while a few start from a default Input to see what an empty or
 * bare sheet gives. The table-driven tests run each row under SCOPED_TRACE, so a failing row is
 * reported by its label or its inputs.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k3/K3Calc.h"

// The professional premises sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K3::Input;
using K3::Result;

namespace {

// Starting price 1000 and a case Α unit of 80 m² with its common spaces in a building without
// pilotis, in buildings of 250 m² in all, valued on 2021/03/01: 1.400,00 × 80,00 × 0,85 =
// 95.200,00.
Input Example() {
    // Only the fields the example needs are set and the rest keep Input's defaults, so a case
    // built on Example() differs from it only in what its change sets.
    Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed303 = 80;
    in.cb304 = true;
    in.edTotalSurf = 250;
    return in;
}

// One row of the table: its label, a change applied to a fresh copy of Example(), and the ed340 it
// must give.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K3Calc, WholeSheetsGiveTheirValue) {
    // Traced from 95.200,00: escalators × 1,20 = 114.240; 40 m² of mezzanines count a quarter, 90
    // m² × 1.400 × 0,85 = 107.100; 43 years × 0,50 = 47.600; frame stage × 0,30 = 28.560; 1 −
    // 2.000/8.000 = 0,75 gives 71.400; expropriated × 0,70 = 66.640. Without edTotalSurf the 80 m²
    // falls in the first band, 1.400 × 80 × 1,00 = 112.000.
    const Case cases[] = {
        {"1.400,00 × 80,00 × 0,85", [](Input&) {}, 95200.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the unit's own 80 m²: 1,00", [](Input& in) { in.edTotalSurf = 0; }, 112000.00},
        {"case Β alone: no size factor",
         [](Input& in) {
             // Case Α emptied, so case Β's 100 m² alone: 1.400 × 100 = 140.000, with no size
             // factor.
             in.ed303 = 0;
             in.ed312 = 100;
         },
         140000.00},
        {"both cases multiply", [](Input& in) { in.ed312 = 100; }, 9520000.00},
        {"mezzanines and storage: 80 + 40 × 0,25", [](Input& in) { in.ed308 = 40; },
         1400.00 * 90 * 0.85},
        {"escalators: × 1,20", [](Input& in) { in.cb308a = true; }, 114240.00},
        {"a permit of 43 years: 0,50", [](Input& in) { in.edAdeiaDate = u"01/03/1976"_s; },
         47600.00},
        {"the frame stage: 0,30 and no age",
         [](Input& in) {
             in.edAdeiaDate = u"01/03/1976"_s;
             in.cb318 = true;
         },
         28560.00},
        {"particular conditions: 1 - 2.000 / 8.000",
         [](Input& in) {
             in.ed337 = 2000;
             in.ed338 = 8000;
         },
         71400.00},
        {"expropriated: 0,70", [](Input& in) { in.cb322 = true; }, 66640.00},
        {"no area kind ticked: no area of case Α", [](Input& in) { in.cb304 = false; }, 1400.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        // A tolerance of half a cent, since the products of doubles need not come out exact.
        EXPECT_NEAR(K3::Calculate(in).ed340, c.value, 0.005);
    }
}

TEST(K3Calc, TheExampleFillsItsBoxes) {
    const Result r = K3::Calculate(Example());
    EXPECT_EQ(r.ed301, 1000.00);
    EXPECT_EQ(r.ed302, 1400.00);
    EXPECT_EQ(r.ed304, 1.00);
    EXPECT_EQ(r.ed305, 80.00);
    EXPECT_EQ(r.ed311, 80.00);
    // The 250 m² of edTotalSurf, larger than the unit's 80, choose the third band (cb306a, 0,85),
    // where 80 alone would give the first.
    EXPECT_TRUE(!r.cb305 && !r.cb306 && r.cb306a && !r.cb307);
    EXPECT_EQ(r.ed319, 0.85);
    EXPECT_TRUE(r.notice.isEmpty());

    // A default Input ticks no band and leaves the size factor and the value at 0.
    const Result empty = K3::Calculate(Input());
    EXPECT_TRUE(!empty.cb305 && !empty.cb306 && !empty.cb306a && !empty.cb307);
    EXPECT_EQ(empty.ed319, 0);
    EXPECT_EQ(empty.ed340, 0);
}

// The group keeps what its boxes hold (the boxes leave one ticked when the user ticks); a
// record holding two gives the last one's factor.
TEST(K3Calc, TheAreaKindIsTheLastTickedBox) {
    // The fifth row ticks cb301 and cb303 and expects cb303's 1,05; the last ticks none, so both
    // the factor and ed305 come out 0.
    const struct {
        bool cb301, cb302, cb303, cb304;
        double factor;
    } cases[] = {
        {true, false, false, false, 1.15}, {false, true, false, false, 1.10},
        {false, false, true, false, 1.05}, {false, false, false, true, 1.00},
        {true, false, true, false, 1.05},  {false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        Input in = Example();
        in.cb301 = c.cb301;
        in.cb302 = c.cb302;
        in.cb303 = c.cb303;
        in.cb304 = c.cb304;
        const Result r = K3::Calculate(in);
        EXPECT_EQ(r.ed304, c.factor);
        EXPECT_NEAR(r.ed305, 80 * c.factor, 0.005);
    }
}

// Case Α's area, or all the buildings' when larger, each bound in its band; case Β alone none.
TEST(K3Calc, TheSizeBandFollowsCaseA) {
    // Read from the rows: up to 100 m² is band 0, 100,01 to 200 band 1, up to 300 band 2, above
    // that band 3. A larger edTotalSurf moves 80 m² into band 2, while a larger ed312 leaves 150
    // m² in band 1.
    const struct {
        double unit, whole, all;
        int band; // -1 none
        double factor;
    } cases[] = {
        {100, 0, 0, 0, 1.00}, {100.01, 0, 0, 1, 0.90}, {200, 0, 0, 1, 0.90},
        {300, 0, 0, 2, 0.85}, {300.01, 0, 0, 3, 0.80}, {80, 0, 250, 2, 0.85},
        {0, 500, 500, -1, 0}, {150, 500, 0, 1, 0.90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " / " << c.whole << " / " << c.all);
        Input in;
        in.ed303 = c.unit;
        in.cb304 = true;
        in.ed312 = c.whole;
        in.edTotalSurf = c.all;
        const Result r = K3::Calculate(in);
        // The array follows band order, so at most the box of c.band may be ticked, and a band of
        // -1 expects none.
        const bool bands[] = {r.cb305, r.cb306, r.cb306a, r.cb307};
        for (int b = 0; b < K3::SizeBandCount; ++b)
            EXPECT_EQ(bands[b], b == c.band) << "band " << b;
        EXPECT_EQ(r.ed319, c.factor);
        // Only the row holding both a unit and a whole building, 150 and 500, expects the notice.
        EXPECT_EQ(r.notice.isEmpty(), c.unit == 0 || c.whole == 0) << "both cases: the notice";
    }
}

// The scale ends at 0,50 from 31 years; an unfinished stage clears the age, finished does not.
TEST(K3Calc, AgeByTheShorterScaleUnlessUnfinished) {
    // stage points at one of Input's bool members, so a row can tick any stage box, or none with
    // nullptr.
    const struct {
        const char* permit;
        bool Input::*stage;
        int age;
        double factor;
    } cases[] = {
        {"", nullptr, 0, 0},
        {"01/03/2018", nullptr, 1, 0.90},
        {"01/03/1991", nullptr, 28, 0.60},
        {"01/03/1988", nullptr, 31, 0.50},
        {"01/03/1960", nullptr, 59, 0.50},
        {"01/03/1976", &Input::cb317, 43, 0.50},
        {"01/03/1976", &Input::cb318, 0, 0},
        {"01/03/1976", &Input::cb321, 0, 0},
    };
    // Each expected age is two less than the whole years from the permit to 2021/03/01, e.g.
    // 01/03/1991 gives 30 − 2 = 28; from 31 years on the factor stays 0,50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permit);
        Input in = Example();
        in.edAdeiaDate = QString::fromLatin1(c.permit);
        // The null check is needed because a row without a stage has no member to set.
        if (c.stage)
            in.*c.stage = true;
        const Result r = K3::Calculate(in);
        EXPECT_EQ(r.ed334, c.age);
        EXPECT_EQ(r.ed335, c.factor);
    }
}
