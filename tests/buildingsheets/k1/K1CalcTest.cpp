#include <functional>
#include <gtest/gtest.h>

#include "buildingsheets/k1/K1Calc.h"
#include "core/sheets/PersonRules.h"

// The residence sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using K1::Input;
using K1::Result;

namespace {

// Starting price 1000 and a case Α property of 100 m² in a building with pilotis, valued on
// 2021/03/01: 1.400,00 × 115,00 × 1,00 = 161.000,00.
Input Example() {
    Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed103 = 100;
    in.cb101 = true;
    return in;
}

struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(K1Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"1.400,00 × 115,00 × 1,00", [](Input&) {}, 161000.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"the price alone: ed102", [](Input& in) { in.ed103 = 0; }, 1400.00},
        {"the whole building's 250 m² choose 1,10", [](Input& in) { in.edTotalSurf = 250; },
         177100.00},
        {"the whole building's area alone chooses no band",
         [](Input& in) {
             in.ed103 = 0;
             in.edTotalSurf = 250;
         },
         1400.00},
        {"case Β without case Α: no size factor",
         [](Input& in) {
             in.ed103 = 0;
             in.ed112 = 100;
         },
         140000.00},
        {"no pilotis, finished, expropriated: 1.400 × 110 × 1 × 1 × 0,70",
         [](Input& in) {
             in.cb101 = false;
             in.cb102 = in.cb117 = in.cb122 = true;
         },
         107800.00},
        {"both cases multiply", [](Input& in) { in.ed112 = 100; }, 16100000.00},
        {"storage and accessory spaces: 115,00 + 6,00 + 2,50",
         [](Input& in) {
             in.ed106 = 10;
             in.ed108 = 10;
         },
         172900.00},
        {"age 43: 0,40", [](Input& in) { in.edAdeiaDate = u"15/09/1975"_s; }, 64400.00},
        {"age 51: 0,30", [](Input& in) { in.edAdeiaDate = u"01/03/1968"_s; }, 48300.00},
        {"the frame stage: 0,30 and no age",
         [](Input& in) {
             in.edAdeiaDate = u"15/09/1975"_s;
             in.cb118 = true;
         },
         48300.00},
        {"every equipment box and the floors stage",
         [](Input& in) {
             in.cb108 = in.cb109 = in.cb110 = in.cb111 = in.cb112 = true;
             in.cb113 = in.cb114 = in.cb115 = in.cb116 = in.cb121 = true;
         },
         161000.00 * 1.05 * 0.95 * 0.90 * 0.90 * 0.80 * 0.40 * 0.30 * 0.20 * 0.75},
        {"particular conditions: 1 - 250 / 1000",
         [](Input& in) {
             in.ed137 = 250;
             in.ed138 = 1000;
         },
         120750.00},
        {"a repair cost above ed138: the negative factor is skipped",
         [](Input& in) {
             in.ed137 = 2000;
             in.ed138 = 1000;
         },
         161000.00},
        {"ed102 rounded before it multiplies: 466,66 × 100",
         [](Input& in) {
             in.edEkkinisi = 333.33;
             in.cb101 = false;
             in.cb104 = true;
         },
         46666.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in = Example();
        c.change(in);
        EXPECT_NEAR(K1::Calculate(in).ed140, c.value, 0.005);
    }
}

// The boxes of the example and of its size band, as the form shows them.
TEST(K1Calc, TheExampleFillsItsBoxes) {
    Input in = Example();
    Result r = K1::Calculate(in);
    EXPECT_EQ(r.ed101, 1000.00);
    EXPECT_EQ(r.ed102, 1400.00);
    EXPECT_EQ(r.ed104, 1.15);
    EXPECT_EQ(r.ed105, 115.00);
    EXPECT_EQ(r.ed111, 115.00);
    EXPECT_TRUE(r.cb105 && !r.cb106 && !r.cb107);
    EXPECT_EQ(r.ed119, 1.00);
    EXPECT_TRUE(r.notice.isEmpty());

    // A band ticked by hand is overridden; the whole building's area, when larger, chooses.
    in.edTotalSurf = 300.001;
    r = K1::Calculate(in);
    EXPECT_TRUE(!r.cb105 && !r.cb106 && r.cb107);
    EXPECT_EQ(r.ed119, 1.20);

    in = Example();
    in.cb101 = false;
    in.cb102 = in.cb117 = in.cb122 = true;
    r = K1::Calculate(in);
    EXPECT_EQ(r.ed105, 110.00);
    EXPECT_EQ(r.ed129, 1.00);
    EXPECT_EQ(r.ed136, 0.70);
    EXPECT_EQ(r.ed140, 107800.00);
}

// One choice among cb101 to cb104: the focused box, when ticked, stays alone; without the
// focus on a ticked box the ticks stay, and the last one gives the factor.
TEST(K1Calc, TheAreaKindKeepsTheFocusedBox) {
    Input in = Example();
    in.cb103 = true;
    in.focusedAreaKind = 2;
    Result r = K1::Calculate(in);
    EXPECT_TRUE(!r.cb101 && !r.cb102 && r.cb103 && !r.cb104);
    EXPECT_EQ(r.ed104, 1.05);

    in.focusedAreaKind = 1; // focused, not ticked
    r = K1::Calculate(in);
    EXPECT_TRUE(r.cb101 && r.cb103);
    EXPECT_EQ(r.ed104, 1.05);

    in.cb101 = in.cb103 = false;
    r = K1::Calculate(in);
    EXPECT_EQ(r.ed104, 0);
    EXPECT_EQ(r.ed105, 0);
}

TEST(K1Calc, AgeByBandsUnlessUnfinished) {
    const struct {
        const char* permit;
        int age;
        double factor;
    } cases[] = {
        {"", 0, 0},
        {"01/03/2020", 0, 0},
        {"01/03/2018", 1, 0.90},
        {"01/03/2012", 7, 0.80},
        {"01/03/1999", 20, 0.70},
        {"01/03/1993", 26, 0.60},
        {"01/03/1983", 36, 0.50},
        {"15/09/1975", 43, 0.40},
        {"01/03/1969", 50, 0.40},
        {"01/03/1968", 51, 0.30},
        {"  /  /    ", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permit);
        Input in = Example();
        in.edAdeiaDate = QString::fromLatin1(c.permit);
        const Result r = K1::Calculate(in);
        EXPECT_EQ(r.ed134, c.age);
        EXPECT_EQ(r.ed135, c.factor);
    }

    // Each unfinished stage clears the age; finished alone keeps it, and so does unticking.
    Input in = Example();
    in.edAdeiaDate = u"15/09/1975"_s;
    in.cb117 = true;
    EXPECT_EQ(K1::Calculate(in).ed134, 43);
    for (bool Input::*stage : {&Input::cb118, &Input::cb119, &Input::cb120, &Input::cb121}) {
        in.*stage = true;
        const Result r = K1::Calculate(in);
        EXPECT_EQ(r.ed134, 0);
        EXPECT_EQ(r.ed135, 0);
        in.*stage = false;
        EXPECT_EQ(K1::Calculate(in).ed135, 0.40);
    }
}

// Both cases filled: both multiply, and the notice says so; one case alone gives none.
TEST(K1Calc, BothCasesGiveTheNotice) {
    Input in = Example();
    in.ed112 = 100;
    Result r = K1::Calculate(in);
    EXPECT_EQ(r.ed118, 100.00);
    EXPECT_EQ(r.ed140, 16100000.00);
    EXPECT_EQ(r.notice, u"Έχουν συμπληρωθεί και οι δύο περιπτώσεις Α και Β"_s);

    in.ed112 = 0;
    in.ed115 = 40; // an accessory space is case Β too
    r = K1::Calculate(in);
    EXPECT_EQ(r.ed116, 10.00);
    EXPECT_FALSE(r.notice.isEmpty());

    in.ed103 = 0;
    EXPECT_TRUE(K1::Calculate(in).notice.isEmpty());
}

// The persons' values come from the total: none without a share, half for half.
TEST(K1Calc, SharesOfTheTotal) {
    const double total = K1::Calculate(Example()).ed140;
    const auto none = PersonRules::ShareValues(total, 0, 0, 0);
    EXPECT_EQ(none.axia, 0);
    EXPECT_EQ(none.axiaMeridioy, 0);
    const auto half = PersonRules::ShareValues(total, 50, 0, 0);
    EXPECT_EQ(half.axia, 161000.00);
    EXPECT_EQ(half.axiaMeridioy, 80500.00);
    const auto nothing = PersonRules::ShareValues(K1::Calculate(Input()).ed140, 50, 0, 0);
    EXPECT_EQ(nothing.axia, 0);
}
