/*
 * Each case starts from Example, applies its change through a std::function and checks only the
 * final value ed725 from K7::Calculate, within half a cent. A second test ticks most options on
 * the same example and checks every intermediate box, then confirms that each unfinished stage
 * zeroes the age box and its factor. Nearly every expected value is kExample times one factor, so
 * a wrong factor shows on its own case.
 */
#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k7/K7Calc.h"

// The school buildings' sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K7::Input;
using K7::Result;

namespace {

// The default starting price, 200 m² of main areas, 50 of accessory spaces, 10 of pools and
// 100 of courts, valued on 2021/03/01: 798,00 × 242,00.
Input Example() {
    // With this input ed701 = 570, ed702 = 570 × 1,40 = 798, and ed711 = 200 + 50 × 0,40 + 10 ×
    // 0,60 + 100 × 0,16 = 200 + 20 + 6 + 16 = 242; TheExampleFillsItsBoxes asserts these boxes.
    Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 570;
    in.ed703 = 200;
    in.ed704 = 50;
    in.ed706 = 10;
    in.ed708 = 100;
    return in;
}

// 798 × 242 = 193.116,00; most cases below expect this times a single factor.
constexpr double kExample = 193116.00;

// what names the case in the failure trace, change is applied to a fresh Example, and value is the
// expected ed725.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K7Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"798,00 × 242,00", [](Input&) {}, kExample},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the default price alone: ed702",
         [](Input& in) { in.ed703 = in.ed704 = in.ed706 = in.ed708 = 0; }, 798.00},
        {"air conditioning", [](Input& in) { in.cb701 = true; }, 202771.80},
        {"no central heating", [](Input& in) { in.cb702 = true; }, kExample * 0.95},
        {"the frame stage: 0,30 and no age however old",
         [](Input& in) {
             // Ticking cb704 gives 0,30 and drops the age factor, so a 1975 permit date changes
             // nothing.
             in.cb704 = true;
             in.edAdeiaDate = u"15/09/1975"_s;
         },
         kExample * 0.30},
        {"finished and 41 years: 0,40",
         [](Input& in) {
             // The expected age of 41 and its factor 0,40 are what Calculate is asserted to give
             // for this date; the sheet test expects the same 41 in ed719.
             in.cb703 = true;
             in.edAdeiaDate = u"01/03/1978"_s;
         },
         kExample * 0.40},
        {"an age of 0 is left out", [](Input& in) { in.edAdeiaDate = u"01/03/2020"_s; }, kExample},
        {"to be expropriated: 0,70", [](Input& in) { in.cb708 = true; }, kExample * 0.70},
        {"a repair above ed723: the negative factor is skipped",
         [](Input& in) {
             // ed722 above ed723 would make 1 − ed722 / ed723 negative; the case expects that
             // factor to be skipped, leaving the value unchanged.
             in.ed722 = 2000;
             in.ed723 = 1000;
         },
         kExample},
        {"a repair without ed723: no factor", [](Input& in) { in.ed722 = 100; }, kExample},
        {"no repair with ed723: 1,00", [](Input& in) { in.ed723 = 1000; }, kExample},
        {"particular conditions 1 - 100 / 1000",
         [](Input& in) {
             // 1 − 100 / 1000 = 0,90.
             in.ed722 = 100;
             in.ed723 = 1000;
         },
         kExample * 0.90},
        {"the tie: 798,00 × 0,15 × 1,05 = 125,685 held as a 6-byte real",
         [](Input& in) {
             // 798 × 0,15 × 1,05 = 125,685 exactly on paper; the expected 125,68 rather than
             // 125,69 pins how the tie comes out.
             in.ed703 = 0.15;
             in.ed704 = in.ed706 = in.ed708 = 0;
             in.cb701 = true;
         },
         125.68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        // A tolerance of 0,005 lets binary rounding pass but fails an answer that is a cent off.
        EXPECT_NEAR(K7::Calculate(in).ed725, c.value, 0.005);
    }
}

TEST(K7Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    // cb701 gives 1,05, cb702 gives 0,95, cb703 gives 1,00 and cb708 gives 0,70, all asserted
    // below.
    in.cb701 = in.cb702 = in.cb703 = in.cb708 = true;
    in.edAdeiaDate = u"01/03/2013"_s;
    in.ed722 = 100;
    in.ed723 = 1000;
    Result r = K7::Calculate(in);
    EXPECT_EQ(r.ed701, 570.00);
    EXPECT_EQ(r.ed702, 798.00);
    EXPECT_EQ(r.ed705, 20.00);
    EXPECT_EQ(r.ed707, 6.00);
    EXPECT_EQ(r.ed709, 16.00);
    EXPECT_EQ(r.ed710, 242.00);
    EXPECT_EQ(r.ed711, 242.00);
    EXPECT_EQ(r.ed712, 1.05);
    EXPECT_EQ(r.ed713, 0.95);
    EXPECT_EQ(r.ed714, 1.00);
    EXPECT_EQ(r.ed715, 0);
    EXPECT_EQ(r.ed719, 6);
    EXPECT_EQ(r.ed720, 0.80);
    EXPECT_EQ(r.ed721, 0.70);
    EXPECT_EQ(r.ed724, 0.90);

    // Each stage clears the age and its factor.
    for (bool Input::*stage : {&Input::cb704, &Input::cb705, &Input::cb706, &Input::cb707}) {
        // The copy keeps all the other ticks and dates; the member pointer sets just one stage, so
        // any change to ed719 and ed720 comes from that stage alone.
        Input unfinished = in;
        unfinished.*stage = true;
        r = K7::Calculate(unfinished);
        EXPECT_EQ(r.ed719, 0);
        EXPECT_EQ(r.ed720, 0);
    }
}
