/*
 * Every test fills a Fyaa4::Input, calls Fyaa4::Calculate and checks fields of the Result. The
 * final value ed423 is compared after formatting to two decimals, alongside the position lines,
 * the age and its coefficient, and the ordered list that Lines returns. Example() is the shared
 * base input, and each table case alters a copy of it through its change function.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"

// The storage room sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using Fyaa4::Input;
using Fyaa4::Result;

namespace {

// The whole sheet: zone price 1.500, on the ground floor at SE 2, 10 m², a permit of
// 31/12/2004 (12 years at the valuation date 2018/12/31), a concrete frame.
Input Example() {
    // 1.500 × 0,60 × 10 × 0,85 = 7.650,00. The 0,60 is the ground floor at SE 2, the 0,85 is the
    // age coefficient for 12 years, and the ticked cb418 adds a factor of 1,00.
    Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.calcDate = u"2018/12/31"_s;
    in.cbIsogeio = true;
    in.ed407 = 10;
    in.edAdeiaDate = u"31/12/2004"_s;
    in.cb418 = true;
    return in;
}

// Values are compared as two-decimal texts, so only rounding to cents matters; for example, the
// case with no zone price expects 0,60 × 10 × 0,85 = 5,10.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    double value;
};

} // namespace

// Each expected value traces from Example(). With no area, 1.500 × 0,60 × 0,85 = 765, because a
// zero line is left out rather than multiplied. With no floor, the 0,60 is dropped, giving 12.750.
// The two stages give 7.650 × 0,80 × 0,85 = 5.202.
TEST(Fyaa4Calc, WholeSheetsGiveTheirValue) {
    const Case cases[] = {
        {"1.500 × 0,60 × 10 × 0,85 × 1,00", [](Input&) {}, 7650.00},
        {"a new sheet", [](Input& in) { in = Input(); }, 0},
        {"only coefficients of 1",
         [](Input& in) {
             in = Input();
             // A reset Input with only two coefficients of 1 ticked still gives 0, not 1.
             in.cb413 = in.cb418 = true;
         },
         0},
        {"not placed yet: the other lines' product", [](Input& in) { in.edTZ = 0; }, 5.10},
        {"neither floor: no position factor", [](Input& in) { in.cbIsogeio = false; }, 12750.00},
        {"basement, from the street: 0,25 × 2",
         [](Input& in) {
             in.cbIsogeio = false;
             in.cbYpogeio = in.cbEis1 = true;
         },
         6375.00},
        {"basement, only from inside: 0,15 whatever the SE",
         [](Input& in) {
             in.cbIsogeio = false;
             in.cbYpogeio = in.cb406 = true;
             in.edSE = 3.7;
         },
         1912.50},
        {"an entrance on the ground floor counts nothing",
         [](Input& in) { in.cbEis2 = in.cb406 = true; }, 7650.00},
        {"two stages both multiply", [](Input& in) { in.cb414 = in.cb415 = true; }, 5202.00},
        {"walls, listed, expropriated, roof, co-owned",
         [](Input& in) { in.cb408 = in.cb410 = in.cb411 = in.cb421 = in.cb422 = true; }, 2974.32},
        {"damaged, coefficient 0,85",
         [](Input& in) {
             in.cb412 = true;
             in.ed412 = 0.85;
         },
         6502.50},
        {"the damage coefficient without its box", [](Input& in) { in.ed412 = 0.85; }, 7650.00},
        {"no area: line 407 is left out", [](Input& in) { in.ed407 = 0; }, 765.00},
    };
    // Each case starts from a fresh copy of Example(), so changes never accumulate across cases.
    for (const Case& c : cases) {
        Input in = Example();
        c.change(in);
        const Result r = Fyaa4::Calculate(in);
        EXPECT_EQ(FormatNumber(r.ed423, 2), FormatNumber(c.value, 2)) << c.what;
    }
}

TEST(Fyaa4Calc, ThePositionLinesAsTheirBoxesShowThem) {
    struct Position {
        const char* what;
        double se;
        bool ground, basement, eis1, eis2, eis3, inside;
        double se2, se3, l402, l403, l404, l405, l406;
    };
    const Position cases[] = {
        {"ground floor at SE 2", 2, true, false, false, false, false, false, 2, 0.6, 0.6, 0, 0, 0,
         0},
        {"ground floor at SE 1,25", 1.25, true, false, false, false, false, false, 1.25, 0.375,
         0.375, 0, 0, 0, 0},
        {"basement from the street", 2, false, true, true, false, false, false, 0, 0, 0, 0.5, 0, 0,
         0},
        {"basement from the yard", 2, false, true, false, true, false, false, 0, 0, 0, 0, 0.4, 0,
         0},
        {"basement from a shop", 2, false, true, false, false, true, false, 0, 0, 0, 0, 0, 0.3, 0},
        {"basement from inside", 2, false, true, false, false, false, true, 0, 0, 0, 0, 0, 0, 0.15},
        {"basement from inside at SE 0", 0, false, true, false, false, false, true, 0, 0, 0, 0, 0,
         0, 0.15},
        {"the inside entrance on the ground floor", 2, true, false, false, false, false, true, 2,
         0.6, 0.6, 0, 0, 0, 0},
        {"the street entrance without a floor", 2, false, false, true, false, false, false, 0, 0, 0,
         0, 0, 0, 0},
        // Not from a click: a record with both ticked computes as a basement.
        {"both floors in a record", 2, true, true, true, false, false, true, 0, 0, 0, 0, 0, 0,
         0.15},
    };
    for (const Position& c : cases) {
        SCOPED_TRACE(c.what);
        Input in;
        in.edSE = c.se;
        in.cbIsogeio = c.ground;
        in.cbYpogeio = c.basement;
        in.cbEis1 = c.eis1;
        in.cbEis2 = c.eis2;
        in.cbEis3 = c.eis3;
        in.cb406 = c.inside;
        const Result r = Fyaa4::Calculate(in);
        EXPECT_DOUBLE_EQ(r.edSE1, c.se);
        EXPECT_DOUBLE_EQ(r.edSE2, c.se2);
        EXPECT_DOUBLE_EQ(r.edSE3, c.se3);
        EXPECT_DOUBLE_EQ(r.ed402, c.l402);
        EXPECT_DOUBLE_EQ(r.ed403, c.l403);
        EXPECT_DOUBLE_EQ(r.ed404, c.l404);
        EXPECT_DOUBLE_EQ(r.ed405, c.l405);
        EXPECT_DOUBLE_EQ(r.ed406, c.l406);
        // Only a basement keeps its entrance from outside.
        const bool basement = c.basement && !c.ground;
        // A ground-floor tick clears all three outside entrances in the result, even when the
        // input ticked one.
        EXPECT_EQ(r.cbEis1, basement && c.eis1);
        EXPECT_EQ(r.cbEis2, basement && c.eis2);
        EXPECT_EQ(r.cbEis3, basement && c.eis3);
    }
}

// Against a valuation date of 2018/12/31, an empty or blank-masked permit date gives 0 years and a
// coefficient of 0. The sampled ages step the coefficient down: 1–5 years give 0,95, 6 give 0,90,
// 12 give 0,85, 20 give 0,80, 25 give 0,75, and 26 or more give 0,70.
TEST(Fyaa4Calc, AgeByTheBuildingsYears) {
    const struct {
        const char16_t* permit;
        int years;
        double coefficient;
    } cases[] = {
        {u"", 0, 0},
        {u"  /  /    ", 0, 0},
        {u"31/12/2016", 0, 0},
        {u"31/12/2015", 1, 0.95},
        {u"31/12/2011", 5, 0.95},
        {u"31/12/2010", 6, 0.90},
        {u"31/12/2004", 12, 0.85},
        {u"31/12/1996", 20, 0.80},
        {u"31/12/1991", 25, 0.75},
        {u"31/12/1990", 26, 0.70},
        {u"01/01/1900", 117, 0.70},
    };
    for (const auto& c : cases) {
        const QString permit = QString::fromUtf16(c.permit);
        SCOPED_TRACE(permit.toStdString());
        Input in;
        in.calcDate = u"2018/12/31"_s;
        in.edAdeiaDate = permit;
        const Result r = Fyaa4::Calculate(in);
        EXPECT_EQ(r.edPalaiotita, c.years);
        EXPECT_DOUBLE_EQ(r.ed409, c.coefficient);
    }
}

// Lines lists 401–416 at indices 0–15 and then 418 at index 16, because 417 is skipped. ed423
// follows the rounded area: 900 × 12,346 × 0,85 = 9.444,69, whereas 12,3456 would give 9.444,38.
TEST(Fyaa4Calc, EveryLineInOrderWithoutLine417) {
    Input in = Example();
    in.ed407 = 12.3456;
    const Result r = Fyaa4::Calculate(in);
    const auto lines = r.Lines(12.346);
    EXPECT_EQ(lines.size(), 21u) << "401 to 422, no 417";
    EXPECT_DOUBLE_EQ(lines[0], 1500);
    EXPECT_DOUBLE_EQ(lines[1], 0.6);
    EXPECT_DOUBLE_EQ(lines[6], 12.346) << "the area, as its box rounds it";
    EXPECT_DOUBLE_EQ(lines[16], 1.00) << "line 418";
    EXPECT_EQ(FormatNumber(r.ed423, 2), u"9.444,69"_s) << "1.500 × 0,6 × 12,346 × 0,85";
}
