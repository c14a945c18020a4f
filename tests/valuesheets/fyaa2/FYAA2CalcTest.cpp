/*
 * Runs Fyaa2::Calculate on Input values, usually the worked example with one change per case, and
 * checks the Result. That covers the final value ed236, the depth-criterion area lines, the area
 * band ticks, the floor, age and completion lines, and which ticks survive. AgeCoefficient is also
 * called directly with a number of years and a ground-floor flag. No window is involved, so each
 * case is a plain input-to-result check.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"

// The professional-premises sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using Fyaa2::Input;
using Fyaa2::Result;

namespace {

// The worked example: zone price 1.000, one street, 100 m², nothing else.
Input Example() {
    Input in;
    // With zone price 1.000, street coefficient 1,00 and area 100, the value is 1.000 × 1,00 × 100
    // = 100.000.
    in.edTZ = 1000;
    in.cb202 = true;
    in.edEpifania = 100;
    in.calcDate = u"2018/12/31"_s;
    return in;
}

struct Case {
    const char* what;
    // The change is applied to a fresh example, so cases do not affect one another.
    std::function<void(Input&)> change;
    double value;
};

} // namespace

TEST(Fyaa2Calc, WorkedExamplesGiveTheSheetsValue) {
    const Case cases[] = {
        {"1.000 × 1,00 × 100 × 1,00", [](Input&) {}, 100000.00},
        {"nothing entered", [](Input& in) { in = Input(); }, 0},
        {"only coefficients of 1",
         [](Input& in) {
             in = Input();
             // Coefficients of 1 without a zone price or an area still give 0.
             in.cb202 = in.cb226 = in.cb228 = true;
         },
         0},
        {"two streets with narrow building lines",
         [](Input& in) {
             // Dropping the single-street tick for two narrow-line streets scales 100.000 to
             // 86.400, a factor of 0,864.
             in.cb202 = false;
             in.cb203 = in.cb204 = true;
         },
         86400.00},
        {"only on the yard, ground floor", [](Input& in) { in.cb205 = true; }, 70000.00},
        {"blind arcade on another floor", [](Input& in) { in.cb208 = true; }, 70000.00},
        {"gross area 100 m² gives 90 m²", [](Input& in) { in.edMikti = 100; }, 90000.00},
        {"unit of 350 m² takes the band above 300 m²", [](Input& in) { in.edTotalSurf = 350; },
         80000.00},
        {"ground floor at SE 2, entered from inside",
         [](Input& in) {
             // On the ground floor SE 2 enters the product. The inside entrance adds 0,80: 1.000 ×
             // 100 × 2 × 0,80 = 160.000.
             in.edSE = 2;
             in.cbIsogeio = in.cb210 = true;
         },
         160000.00},
        {"inside entrance without the ground floor counts nothing",
         [](Input& in) { in.cb210 = true; }, 100000.00},
        {"walls of 0,50 m", [](Input& in) { in.cb215 = true; }, 90000.00},
        {"listed and to be expropriated", [](Input& in) { in.cb223 = in.cb224 = true; }, 60000.00},
        {"damaged, coefficient 0,85",
         [](Input& in) {
             in.cb225 = true;
             // The damage coefficient applies only with cb225 ticked; the next case drops the tick
             // and the value stays 100.000.
             in.ed225 = 0.85;
         },
         85000.00},
        {"damage coefficient without its box", [](Input& in) { in.ed225 = 0.85; }, 100000.00},
        {"ground floor aged 12 years",
         [](Input& in) {
             in.cbIsogeio = true;
             // The result reads 12 years at the 2018/12/31 valuation, which is the ground floor's
             // 0,85.
             in.edAdeiaDate = u"31/12/2004"_s;
         },
         85000.00},
        {"frame stage at SAO 0,41: no age",
         [](Input& in) {
             in.edAdeiaDate = u"31/12/2004"_s;
             in.edTSAO = 0.41;
             // With a stage, the age line is 0, so only the 0,60 of SAO 0,41 applies: 60.000.
             in.cbApop2 = true;
         },
         60000.00},
        {"completed overrides the stages",
         [](Input& in) {
             in.edTSAO = 0.41;
             // cb226 clears the stage, so neither a stage nor an age coefficient is left and the
             // value returns to 100.000.
             in.cbApop2 = in.cb226 = true;
         },
         100000.00},
        {"the rest of the lines",
         [](Input& in) { in.cb229 = in.cb231 = in.cb232 = in.cb233 = in.cb234 = in.cb235 = true; },
         100000.00 * 0.95 * 0.80 * 0.95 * 0.90 * 1.10 * 0.90},
    };
    for (const Case& c : cases) {
        Input in = Example();
        c.change(in);
        // Half a cent of tolerance absorbs floating-point error in the long products.
        EXPECT_NEAR(Fyaa2::Calculate(in).ed236, c.value, 0.005) << c.what;
    }
}

TEST(Fyaa2Calc, NothingEnteredLeavesEveryBoxEmpty) {
    Input in;
    // Each of these ticks depends on a floor or a SAO that is absent, so the result must clear
    // them all.
    in.cbStatmKato = in.cb210 = in.cb212 = in.cbBOr = in.cbApop2 = true; // without their floor
    const Result r = Fyaa2::Calculate(in);
    for (const double line : r.Lines())
        EXPECT_EQ(line, 0);
    EXPECT_EQ(r.ed236, 0);
    EXPECT_FALSE(r.cbStatmKato || r.cb210 || r.cb212 || r.cbBOr || r.cbApop2)
        << "ticks that no floor or SAO carries are cleared";
    EXPECT_FALSE(r.cb216 || r.cb217 || r.cb218 || r.cb219 || r.cb220 || r.cb221);
}

TEST(Fyaa2Calc, AreaByTheDepthCriterion) {
    struct Row {
        const char* what;
        double kb, e, patari, mikti;
        double totalKB, epifania2, epifania5, patari1, ed214;
    };
    // Each row gives, from the left, the frontage, E, mezzanine and gross area, then the expected
    // criterion and the parts within and beyond it. Above the criterion E counts the criterion
    // plus half the excess: with frontage 5 the criterion is 50, so E 150 gives 50 + 100 / 2 =
    // 100. A 20 m² mezzanine adds 6, giving 106.
    const Row rows[] = {
        {"E 150, frontage 5: 50 + (150 − 50) / 2", 5, 150, 0, 0, 50, 0, 100, 0, 100},
        {"with a mezzanine of 20 m²", 5, 150, 20, 0, 50, 0, 100, 6, 106},
        {"E within the criterion counts whole", 5, 40, 0, 0, 50, 40, 0, 0, 40},
        {"E equal to the criterion", 5, 50, 0, 0, 50, 50, 0, 0, 50},
        {"no frontage length: E whole", 0, 150, 0, 0, 0, 150, 0, 0, 150},
        {"gross area replaces E", 5, 150, 0, 100, 50, 0, 70, 0, 70},
        // Without an area E nothing of an area stays, not even the mezzanine's share.
        {"no E", 5, 0, 20, 0, 50, 0, 0, 0, 0},
        {"the steps keep 3 decimals", 3.333, 100, 0, 0, 22.218, 0, 61.109, 0, 61.109},
    };
    for (const Row& w : rows) {
        Input in = Example();
        in.edKB = w.kb;
        in.edEpifania = w.e;
        in.edPatari = w.patari;
        in.edMikti = w.mikti;
        const Result r = Fyaa2::Calculate(in);
        EXPECT_DOUBLE_EQ(r.edTotalKB, w.totalKB) << w.what;
        EXPECT_DOUBLE_EQ(r.edEpifania2, w.epifania2) << w.what;
        // edEpifania1 must copy edEpifania2, and edEpifania4 must copy edEpifania5.
        EXPECT_DOUBLE_EQ(r.edEpifania1, w.epifania2) << w.what;
        EXPECT_DOUBLE_EQ(r.edEpifania5, w.epifania5) << w.what;
        EXPECT_DOUBLE_EQ(r.edEpifania4, w.epifania5) << w.what;
        EXPECT_DOUBLE_EQ(r.edPatari1, w.patari1) << w.what;
        EXPECT_DOUBLE_EQ(r.ed214, w.ed214) << w.what;
        // The frontage and E columns of the excess part are filled only when E goes beyond the
        // criterion.
        const bool above = w.epifania5 > 0;
        EXPECT_DOUBLE_EQ(r.edKB2, above ? w.totalKB : 0) << w.what;
        EXPECT_DOUBLE_EQ(r.edKB3, above ? w.totalKB : 0) << w.what;
        EXPECT_DOUBLE_EQ(r.edEpifania3, above ? r.edEpifania : 0) << w.what;
        const double band = r.ed216 + r.ed217 + r.ed218 + r.ed219 + r.ed220 + r.ed221;
        // With an area the value is 1.000 × area × band coefficient. With none, the test expects
        // 1.000, the example without its area factor.
        EXPECT_NEAR(r.ed236, w.ed214 > 0 ? 1000 * w.ed214 * band : 1000, 0.005)
            << w.what << ": the area in the product";
    }
}

TEST(Fyaa2Calc, AreaBandsFollowTheAreaNotTheUser) {
    struct Row {
        double e, total;
        int band; // 0 to 5 for 216 to 221; -1 none
    };
    // Bounds are inclusive from above: 25 is still band 0 and 25,001 moves to band 1. A positive
    // total area of the unit overrides E, while zero area gives no band.
    const Row rows[] = {
        {25, 0, 0},
        {25.001, 0, 1},
        {50, 0, 1},
        {50.001, 0, 2},
        {100, 0, 2},
        {200, 0, 3},
        {300, 0, 4},
        {300.001, 0, 5},
        {0, 0, -1},
        {100, 350, 5}, // a unit's total area decides
                       // when given
        {400, -5, -1}, // a negative total area is given, and has no band
    };
    const double coefficients[] = {1.10, 1.05, 1.00, 0.90, 0.85, 0.80};
    for (const Row& w : rows) {
        Input in = Example();
        in.edEpifania = w.e;
        in.edTotalSurf = w.total;
        const Result r = Fyaa2::Calculate(in);
        const bool ticks[] = {r.cb216, r.cb217, r.cb218, r.cb219, r.cb220, r.cb221};
        const double values[] = {r.ed216, r.ed217, r.ed218, r.ed219, r.ed220, r.ed221};
        for (int b = 0; b < Fyaa2::BandCount; ++b) {
            // Exactly one band is ticked and carries its coefficient. All the others must be
            // unticked and 0.
            EXPECT_EQ(ticks[b], b == w.band) << "area " << w.e << " total " << w.total;
            EXPECT_EQ(values[b], b == w.band ? coefficients[b] : 0.0) << "area " << w.e;
        }
    }
}

TEST(Fyaa2Calc, FloorLines) {
    enum Place { Ground, Basement, Upper };
    struct Row {
        const char* what;
        Place place;
        double se;
        std::function<void(Input&)> ticks;
        double ed209, ed211, ed213;
    };
    const auto second = [](Input& in) { in.cbBOr = true; };
    // On upper floors the coefficient depends on the SE band and the floor: floor 2 gives 1,25 at
    // SE 1,49 and 1,30 at 1,5. A basement takes 1,20 or 0,80 from its ceiling box and 0 without
    // one.
    const Row rows[] = {
        {"ground floor: 1 × SE", Ground, 2.5, [](Input&) {}, 2.5, 0, 0},
        {"upper floor 2 at SE 1,5", Upper, 1.5, second, 0, 0, 1.30},
        {"upper floor 2 at SE 1,49", Upper, 1.49, second, 0, 0, 1.25},
        {"upper floor 2 at SE 5", Upper, 5, second, 0, 0, 1.40},
        {"upper floor 1 at SE 4,999", Upper, 4.999, [](Input& in) { in.cbAOr = true; }, 0, 0, 1.40},
        {"5th and above without an SE", Upper, 0, [](Input& in) { in.cbEOr = true; }, 0, 0, 1.35},
        {"the last ticked floor counts", Upper, 1, [](Input& in) { in.cbAOr = in.cbDOr = true; }, 0,
         0, 1.30},
        {"SE shown with 3 decimals: 1,4996 is 1,500", Upper, 1.4996, second, 0, 0, 1.30},
        {"basement at SE 2, ceiling above ground", Basement, 2,
         [](Input& in) { in.cbStatmPano = true; }, 0, 1.20, 0},
        {"basement at SE 2, ceiling at ground level", Basement, 2,
         [](Input& in) { in.cbStatmKato = true; }, 0, 0.80, 0},
        {"basement without a ceiling box", Basement, 2, [](Input&) {}, 0, 0, 0},
    };
    for (const Row& w : rows) {
        Input in = Example();
        in.edSE = w.se;
        in.cbIsogeio = w.place == Ground;
        in.cbYpogeio = w.place == Basement;
        in.cbOrofos = w.place == Upper;
        // Ticks are applied after the place flags, so a case can add extra floor or ceiling boxes.
        w.ticks(in);
        const Result r = Fyaa2::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed209, w.ed209) << w.what;
        EXPECT_DOUBLE_EQ(r.ed211, w.ed211) << w.what;
        EXPECT_DOUBLE_EQ(r.ed213, w.ed213) << w.what;
        // Each place shows the SE on its own row only.
        const double se = RoundTo(w.se, 3);
        EXPECT_EQ(r.edSE1, w.place == Ground ? se : 0) << w.what;
        EXPECT_EQ(r.edSE2, w.place == Basement ? se : 0) << w.what;
        EXPECT_EQ(r.edSE5, w.place == Upper ? se : 0) << w.what;
        // edSE3 and edSE4 repeat the basement coefficient in the row of whichever ceiling box is
        // ticked.
        EXPECT_EQ(r.edSE3, in.cbStatmKato ? r.ed211 : 0) << w.what;
        EXPECT_EQ(r.edSE4, in.cbStatmPano ? r.ed211 : 0) << w.what;
    }
}

TEST(Fyaa2Calc, FloorBoxesWithoutTheirFloorAreCleared) {
    Input in = Example();
    in.cbYpogeio = true;
    in.cbStatmPano = in.cb212 = true;
    Result r = Fyaa2::Calculate(in);
    EXPECT_TRUE(r.cbStatmPano) << "without an SE the ceiling box keeps its tick";
    EXPECT_EQ(r.ed211, 0);
    EXPECT_EQ(r.ed212, 0.80);
    EXPECT_TRUE(r.cb212);

    in = Example();
    in.cbIsogeio = true;
    in.cb210 = in.cb212 = in.cbStatmKato = in.cbCOr = true;
    r = Fyaa2::Calculate(in);
    EXPECT_TRUE(r.cb210);
    EXPECT_EQ(r.ed210, 0.80);
    // On the ground floor only its own cb210 survives. The basement's ceiling box, cb212 and an
    // upper floor's tick are cleared, and their lines read 0.
    EXPECT_FALSE(r.cb212 || r.cbStatmKato || r.cbCOr) << "boxes of the other floors";
    EXPECT_EQ(r.ed212, 0);
    EXPECT_EQ(r.ed213, 0);
}

TEST(Fyaa2Calc, AgeByFloorAndCompletion) {
    struct Age {
        int years;
        double upper, ground;
    };
    // Each entry gives years, then the upper-floor and ground-floor coefficients. Zero or negative
    // years give 0, and from 26 years on the coefficients stay at 0,60 and 0,80.
    const Age ages[] = {{0, 0, 0},        {-2, 0, 0},       {1, 0.90, 0.95},  {5, 0.90, 0.95},
                        {6, 0.80, 0.90},  {11, 0.75, 0.85}, {16, 0.70, 0.80}, {25, 0.65, 0.80},
                        {26, 0.60, 0.80}, {70, 0.60, 0.80}};
    for (const Age& a : ages) {
        EXPECT_EQ(Fyaa2::AgeCoefficient(a.years, false), a.upper) << a.years << " years";
        EXPECT_EQ(Fyaa2::AgeCoefficient(a.years, true), a.ground) << a.years << " years";
    }

    // The permit date against the valuation date; a basement takes the upper floors' row.
    Input in = Example();
    in.edAdeiaDate = u"31/12/2004"_s;
    in.cbYpogeio = true;
    Result r = Fyaa2::Calculate(in);
    EXPECT_EQ(r.edPalaiotita, 12);
    // The basement at 12 years takes the upper-floor 0,75, not the ground-floor 0,85.
    EXPECT_EQ(r.ed222, 0.75);
    in.edAdeiaDate = u"  /  /    "_s;
    EXPECT_EQ(Fyaa2::Calculate(in).ed222, 0) << "no permit date";

    struct Stage {
        double tsao, ed227;
    };
    // SAO ≤ 0,40 gives 0,75, SAO from 0,41 to 1,00 gives 0,60 and SAO above 1,00 gives 0,50. A SAO
    // of 0 gives no stage and clears the tick.
    const Stage stages[] = {{0.4, 0.75}, {0.41, 0.60}, {1.0, 0.60}, {1.01, 0.50}, {0, 0}};
    for (const Stage& s : stages) {
        in = Example();
        in.edAdeiaDate = u"31/12/2004"_s;
        in.edTSAO = s.tsao;
        in.cbApop2 = true;
        r = Fyaa2::Calculate(in);
        EXPECT_EQ(r.ed227, s.ed227) << "SAO " << s.tsao;
        EXPECT_EQ(r.cbApop2, s.tsao > 0) << "SAO " << s.tsao << ": without a SAO no stage";
        EXPECT_EQ(r.edPalaiotita, s.ed227 > 0 ? 0 : 12) << "SAO " << s.tsao;
        // A stage zeroes both the age and its line. Without one, 12 years gives 0,85 here, where
        // no floor is ticked.
        EXPECT_EQ(r.ed222, s.ed227 > 0 ? 0 : 0.85) << "SAO " << s.tsao;
    }
    in.edTSAO = 0.41;
    in.cbApop1 = in.cbApop4 = true;
    in.cbApop2 = false;
    // With stages 1 and 4 both ticked at SAO 0,41 the result is 0,75, not the 0,60 that stage 2
    // gave.
    EXPECT_EQ(Fyaa2::Calculate(in).ed227, 0.75) << "the last ticked stage counts";
    in.cb226 = true;
    r = Fyaa2::Calculate(in);
    EXPECT_EQ(r.ed227, 0);
    EXPECT_FALSE(r.cbApop1 || r.cbApop4) << "a completed building has no stage";
}
