#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/fyaa3/FYAA3Calc.h"

// The plot sheet's arithmetic, without a window.

using namespace Qt::StringLiterals;
using Fyaa3::Input;
using Fyaa3::Result;

namespace {

// The worked example: SO 1, TO 500, SE 1, one street, frontage length 10 (criterion 300),
// 250 m².
Input Example() {
    Input in;
    in.edSO = 1;
    in.edTO = 500;
    in.edSE = 1;
    in.cb303 = true;
    in.edKB = 10;
    in.edEpifania = 250;
    return in;
}

// A built area of a quarter of what the plot allows: 125 m² over 250 m² at a typed SAO of 2.
void QuarterBuilt(Input& in) {
    in.edTEp = 125;
    in.edSAO3 = 2;
}

} // namespace

TEST(Fyaa3Calc, WorkedExamplesGiveTheSheetsValue) {
    struct Case {
        const char* what;
        std::function<void(Input&)> change;
        double ed302, value;
    };
    // Each case changes a fresh Example(), so no change carries into the next case; the unchanged
    // example gives 500 × 250 = 125.000.
    const Case cases[] = {
        {"1 × 500 × 1 × 250", [](Input&) {}, 500, 125000.00},
        {"empty", [](Input& in) { in = Input(); }, 0, 0},
        {"SE 1,20, TO 100, SAO 0,8, K 0,50: 100 + 12,5",
         [](Input& in) {
             // The increase is TO × (SE − 1) ÷ SAO × K: 100 × 0,2 ÷ 0,8 × 0,5 = 12,5, so ed302 is
             // 112,5 and the value is 112,5 × 250 = 28.125.
             in.edSE = 1.20;
             in.edTO = 100;
             in.edTSAO = 0.8;
             in.edK = 0.50;
         },
         112.5, 28125.00},
        {"the working coefficients SE 1,20, TO 1080, SAO 1,20, K 0,54",
         [](Input& in) {
             // 1080 × 0,2 ÷ 1,2 × 0,54 = 97,2, so ed302 is 1.177,20 and the value is 1.177,20 ×
             // 250 = 294.300.
             in.edSE = 1.20;
             in.edTO = 1080;
             in.edTSAO = 1.20;
             in.edK = 0.54;
         },
         1177.20, 294300.00},
        {"SE above 1 without a SAO has no increase",
         [](Input& in) {
             // With edTSAO left at 0 the increase is left out, and ed302 stays at the TO of 500.
             in.edSE = 1.20;
             in.edK = 0.50;
         },
         500, 125000.00},
        {"Δ.Τ.Ο. kept with 3 decimals",
         [](Input& in) {
             // 100 × 0,2 ÷ 0,3 × 0,5 = 33,333…, kept as 133,333 before the area is applied:
             // 133,333 × 250 = 33.333,25 rather than 33.333,33.
             in.edSE = 1.20;
             in.edTO = 100;
             in.edTSAO = 0.3;
             in.edK = 0.50;
         },
         133.333, 33333.25},
        {"500 m² above the criterion of 300 counts 400", [](Input& in) { in.edEpifania = 500; },
         500, 200000.00},
        {"300 m², the criterion itself, counts whole", [](Input& in) { in.edEpifania = 300; }, 500,
         150000.00},
        {"two streets with narrow building lines",
         [](Input& in) {
             in.cb303 = false;
             in.cb304 = in.cb305 = true;
         },
         500, 108000.00},
        {"through a servitude of passage", [](Input& in) { in.cb306 = true; }, 500, 87500.00},
        {"particular conditions", [](Input& in) { in.cb309 = in.cb311 = in.cb313 = true; }, 500,
         125000.00 * 0.60 * 0.80 * 0.70},
        {"not buildable but can be regularised, permits suspended",
         [](Input& in) { in.cb310 = in.cb312 = true; }, 500, 125000.00 * 0.80 * 0.90},
        {"a quarter of the plot for a given building area",
         [](Input& in) {
             QuarterBuilt(in);
             in.cb314 = true;
         },
         500, 31250.00},
        {"the unbuilt three quarters",
         [](Input& in) {
             QuarterBuilt(in);
             in.cb315 = true;
         },
         500, 93750.00},
        {"co-ownership", [](Input& in) { in.cb316 = true; }, 500, 112500.00},
        {"a vertical ownership of 100 m² of 250", [](Input& in) { in.edEpifVertIdiokt = 100; }, 500,
         50000.00},
        {"future building use alone", [](Input& in) { in.cb318 = true; }, 500, 18750.00},
        {"250 thousandths", [](Input& in) { in.ed319 = 250; }, 500, 31250.00},
        {"thousandths below 0 are left out", [](Input& in) { in.ed319 = -250; }, 500, 125000.00},
    };
    for (const Case& c : cases) {
        Input in = Example();
        c.change(in);
        const Result r = Fyaa3::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed302, c.ed302) << c.what;
        EXPECT_NEAR(r.ed320, c.value, 0.005) << c.what;
        EXPECT_TRUE(r.notice.isEmpty()) << c.what;
    }
}

TEST(Fyaa3Calc, EmptySheetLeavesEveryLineEmpty) {
    const Result r = Fyaa3::Calculate(Input());
    for (const double line : r.Lines(0))
        EXPECT_EQ(line, 0);
    EXPECT_EQ(r.ed320, 0);
    EXPECT_EQ(r.edSEMeionEna1, -1) << "SE − 1 with no SE";
}

TEST(Fyaa3Calc, FirstTabCopiesTheZoneAndTheStartingPrice) {
    Input in = Example();
    // 1499,6 is expected as the whole 1.500 in edTZ1, while the other first-tab boxes copy their
    // inputs as typed.
    in.edTZ = 1499.6;
    in.edSE = 1.20;
    in.edTO = 1080;
    in.edTSAO = 1.20;
    in.edK = 0.54;
    in.edSO = 1.25;
    const Result r = Fyaa3::Calculate(in);
    const std::pair<double, double> boxes[] = {
        {r.edTZ1, 1500},      {r.edSAO1, 1.20},        {r.edTO1, 1080},
        {r.edSE1, 1.20},      {r.edK1, 0.54},          {r.ed301, 1.25},
        {r.edTO2, 0},         {r.edTO3, 1080},         {r.edTO4, 1080},
        {r.edSAO2, 1.20},     {r.edK2, 0.54},          {r.edSEMeionEna, 0.20},
        {r.edTO5, 97.20},     {r.edDTO, 1177.20},      {r.ed302, 1177.20},
        {r.edKB1, 10},        {r.edTotalKB, 300},      {r.edEpifania1, 250},
        {r.ed307, 250},       {r.edEpifania6, 250},    {r.edSE3, 1.20},
        {r.edSE4, 1.20},      {r.edSEMeionEna1, 0.20}, {r.edSEMeionEna2, 0.20},
        {r.edSAO3, 1.20},     {r.edSAO4, 1.20},        {r.edEpifania4, 250},
        {r.edEpifania5, 250},
    };
    for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_DOUBLE_EQ(boxes[i].first, boxes[i].second) << "box " << i << " of the list";

    // At SE 1 the plot price goes straight into edTO2 and the increase chain stays 0; above 1,
    // edTO2 is 0 and edTO3 and edTO4 carry the price instead.
    in.edSE = 1;
    const Result flat = Fyaa3::Calculate(in);
    EXPECT_EQ(flat.edTO2, 1080) << "SE 1: the plot price itself";
    EXPECT_EQ(flat.edTO3 + flat.edTO4 + flat.edTO5 + flat.edSAO2 + flat.edK2 + flat.edDTO, 0);
    EXPECT_EQ(flat.edSEMeionEna, 0);
}

TEST(Fyaa3Calc, AreaByTheDepthCriterion) {
    struct Row {
        double kb, e;
        double totalKB, ed307, ed308;
    };
    // The rows fit a criterion of 3 × KB²: 3 × 10² = 300 and 3 × 4,5² = 60,75. Up to the criterion
    // the whole area goes to ed307. Beyond it ed308 counts the criterion plus half the excess, as
    // 300 + 200 ÷ 2 = 400 and 60,75 + 39,25 ÷ 2 = 80,375. A frontage of 0 gives a criterion of 0
    // and the area whole in ed307.
    const Row rows[] = {
        {10, 500, 300, 0, 400}, {10, 300, 300, 300, 0},       {10, 300.001, 300, 0, 300.001},
        {0, 500, 0, 500, 0},    {4.5, 100, 60.75, 0, 80.375},
    };
    for (const Row& w : rows) {
        Input in = Example();
        in.edKB = w.kb;
        in.edEpifania = w.e;
        const Result r = Fyaa3::Calculate(in);
        const std::string what =
            "frontage " + std::to_string(w.kb) + ", " + std::to_string(w.e) + " m²";
        EXPECT_DOUBLE_EQ(r.edTotalKB, w.totalKB) << what;
        EXPECT_DOUBLE_EQ(r.ed307, w.ed307) << what;
        EXPECT_DOUBLE_EQ(r.edEpifania1, w.ed307) << what;
        EXPECT_DOUBLE_EQ(r.ed308, w.ed308) << what;
        EXPECT_DOUBLE_EQ(r.edEpifania3, w.ed308) << what;
        EXPECT_DOUBLE_EQ(r.edEpifania2, w.ed308 > 0 ? w.e : 0) << what;
        EXPECT_DOUBLE_EQ(r.edKB2, w.ed308 > 0 ? w.totalKB : 0) << what;
        EXPECT_DOUBLE_EQ(r.edKB3, w.ed308 > 0 ? w.totalKB : 0) << what;
    }
}

TEST(Fyaa3Calc, PlotFraction) {
    struct Row {
        const char* what;
        std::function<void(Input&)> change;
        double ed314, ed315;
        bool cb315, nothingLeft;
    };
    const Row rows[] = {
        {"314 alone", [](Input& in) { in.cb314 = true; }, 0.25, 0, false, false},
        {"315 alone at 0,25", [](Input& in) { in.cb315 = true; }, 0, 0.75, true, false},
        {"314 wins over 315", [](Input& in) { in.cb314 = in.cb315 = true; }, 0.25, 0, false, false},
        {"315 with the plot built whole",
         [](Input& in) {
             in.cb315 = true;
             in.edTEp = 500;
         },
         0, 0, true, true},
        {"315 with more built than the plot allows",
         [](Input& in) {
             in.cb315 = true;
             in.edTEp = 600;
         },
         0, 0, true, true},
        {"315 with a remainder too small to show",
         [](Input& in) {
             // 500 − 499,99 leaves 0,01 m², a fraction of 0,00002, which is too small to show and
             // counts as no remainder.
             in.cb315 = true;
             in.edTEp = 499.99;
         },
         0, 0, true, true},
        {"315 with nothing built values the plot whole",
         [](Input& in) {
             in.cb315 = true;
             in.edTEp = 0;
         },
         0, 0, true, false},
        // Ground floor weighed by the SE, basement by half: (100 × 1,2 + 100 × 0,5) over
        // 250 × (1 + 0,50 × 0,2).
        {"ground floor and basement",
         [](Input& in) {
             in.cb314 = true;
             in.edSE = 1.2;
             in.edTEp = 0;
             in.edIsog = 100;
             in.edTE = 100;
             in.edSAO3 = 1;
             in.edK3 = 0.5;
         },
         0.6182, 0, false, false},
        {"a vertical ownership's area replaces the plot's",
         [](Input& in) {
             // The vertical ownership's area replaces the plot's: 125 ÷ (125 × 2) = 0,5.
             in.cb314 = true;
             in.edEpifVertIdiokt = 125;
         },
         0.5, 0, false, false},
        {"no SAO: no fraction",
         [](Input& in) {
             in.cb314 = true;
             in.edSAO3 = 0;
         },
         0, 0, false, false},
    };
    // Every row starts from the quarter-built example, so each row states only what it changes.
    for (const Row& w : rows) {
        Input in = Example();
        QuarterBuilt(in);
        w.change(in);
        const Result r = Fyaa3::Calculate(in);
        EXPECT_DOUBLE_EQ(r.ed314, w.ed314) << w.what;
        EXPECT_DOUBLE_EQ(r.ed315, w.ed315) << w.what;
        EXPECT_EQ(r.cb315, w.cb315) << w.what;
        EXPECT_EQ(!r.notice.isEmpty(), w.nothingLeft) << w.what;
        if (w.nothingLeft)
            EXPECT_EQ(r.ed320, 0) << w.what << ": nothing negative or whole";
        else
            EXPECT_GT(r.ed320, 0) << w.what;
    }
}

TEST(Fyaa3Calc, ParticularSaoAndItsReload) {
    Input in = Example();
    in.edTSAO = 0.8;
    Result r = Fyaa3::Calculate(in);
    EXPECT_EQ(r.edSAO3, 0.8) << "the working SAO by default";
    EXPECT_EQ(r.edSAO4, 0.8);
    // A typed edSAO3 replaces the working SAO in the fraction rows only; edSAO1 still copies
    // edTSAO.
    in.edSAO3 = 1.15;
    r = Fyaa3::Calculate(in);
    EXPECT_EQ(r.edSAO3, 1.15) << "a particular SAO stays";
    EXPECT_EQ(r.edSAO4, 1.15);
    EXPECT_EQ(r.edSAO1, 0.8) << "the first tab keeps the working SAO";

    struct Reload {
        double stored, storedTsao, taken;
    };
    // ReloadedSao3 gives back a stored SAO only when it differs from the stored working SAO. An
    // equal value, a 0, or 0,80001 against 0,8 all come back as 0, so the working SAO is taken
    // again by default.
    const Reload reloads[] = {{0.8, 0.8, 0}, {1.15, 0.8, 1.15}, {0, 0.8, 0}, {0.80001, 0.8, 0}};
    for (const Reload& w : reloads)
        EXPECT_EQ(Fyaa3::ReloadedSao3(w.stored, w.storedTsao), w.taken)
            << w.stored << " stored with " << w.storedTsao;
}
