/*
 * Checks the special coefficient of a plot case, computed in three steps on one SAODialogState.
 * ClassifySAOCase picks the case kind from a municipality number and a code, and
 * SetEidikoSAOParams loads that kind's parameters. CalcEidikoSAO then computes from the ticked
 * boxes, the chosen box and the plot area. It returns the shown text and may write back into the
 * boxes, the state and the TZoneWorkRec image. RunCase makes the three calls in that order, and
 * CheckRows runs a table of cases, each with a fresh zone record. Other tests cover text rounding,
 * which box decides when several are ticked, and the Σ.Ο. values written to the zone record.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/TestSupport.h"
#include "refdata/sao/CalcSAODCalc.h"
#include "refdata/sao/CalcSAODParams.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/zonework/ZoneWork.h"

namespace {

// All that one run leaves: the state as classified and computed, the boxes as the calculation left
// them, and the returned text.
struct Outcome {
    SAODialogState state;
    SAOBoxes boxes;
    QString text;
};

// A case decided and loaded, its boxes as given, computed once.
Outcome RunCase(qint32 dimos, const char* code, double area, std::initializer_list<int> ticked,
                TZoneWorkRec& zw, int chosen = 0) {
    Outcome o;
    // ClassifySAOCase gives an empty string on success. A non-empty one fails this check, naming
    // the municipality and code, but the run still goes on.
    EXPECT_TRUE(ClassifySAOCase(o.state, dimos, QString::fromUtf8(code)).isEmpty())
        << dimos << " " << code;
    SetEidikoSAOParams(o.state);
    o.boxes.PlotArea = area;
    // Box numbers index Ticked directly, so {3, 5} ticks boxes 3 and 5.
    for (int k : ticked)
        o.boxes.Ticked[size_t(k)] = true;
    // The default 0 is the "none chosen" case; the BandChoice test passes a box number here.
    o.boxes.Chosen = chosen;
    o.text = CalcEidikoSAO(o.state, o.boxes, zw);
    return o;
}

// One table row: the case inputs, the value expected within 1e-9, and the text expected exactly.
struct Row {
    qint32 dimos;
    const char* code;
    double area;
    std::initializer_list<int> ticked;
    double value;
    const char* text;
};

void CheckRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        // A fresh zone record for each row, so no row reads what an earlier one wrote back.
        TZoneWorkRec zw;
        const Outcome o = RunCase(r.dimos, r.code, r.area, r.ticked, zw);
        const std::string what =
            std::to_string(r.dimos) + " " + r.code + " area " + std::to_string(r.area);
        // The value and the text are checked apart because the text rounds on its own: 0.725 shows
        // three decimals, while 0.5 shows as 0.50.
        EXPECT_NEAR(o.state.EidikoSAOValue, r.value, 1e-9) << what;
        EXPECT_EQ(o.text, QString::fromUtf8(r.text)) << what;
    }
}

// The Σ.Ο. that the calculation may write into the zone record's ResSO field.
double SO(const TZoneWorkRec& zw) {
    return zw.Image.Get(LocationLayout::ResSO);
}

} // namespace

TEST(SAOCalc, ResultText) {
    const struct {
        double v;
        const char* text;
    } rows[] = {{0.8, "0.80"}, {1.2, "1.20"},        {0.667, "0.667"}, {1.25, "1.25"},
                {0.0, "0.00"}, {0.5333333, "0.533"}, {1.0, "1.00"}};
    // The text keeps at least two and at most three decimals: 0.8 gives 0.80, 0.667 stays 0.667,
    // and 0.5333333 gives 0.533.
    for (const auto& r : rows)
        EXPECT_EQ(SAOResultText(r.v), QString::fromUtf8(r.text)) << r.v;
}

TEST(SAOCalc, GeneralKinds) {
    // Each group is one case kind, reached by its municipality and code. The expressions show how
    // banded areas add up. For 25 at 400, the first 200 plus 0.6 × 150 = 90 makes 290, and 290 /
    // 400 = 0.725.
    CheckRows({
        // kind 19
        {16201, "XXXV", 800, {}, 0.5, "0.50"},
        {16201, "XXXV", 1000, {}, 0.4, "0.40"},
        {16201, "XXXV", 1600, {}, 0.25, "0.25"},
        {16201, "XXXV", 0, {}, 0, "0.00"},
        // kind 3: the first ticked box of the two with none chosen; both kept when cb1 is not
        {16, "D1", 0, {3, 5}, 1.0, "1.00"},
        {16, "D1", 0, {}, 0, "0.00"},
        {10116, "D6", 250, {2}, 0.4, "0.40"},
        // kind 4
        {48, "D1", 0, {7}, 1.2, "1.20"},
        {48, "D1", 0, {}, 0.8, "0.80"},
        // kind 5: the banded built area
        {25, "D1", 200, {}, 0.8, "0.80"},
        {25, "D1", 400, {}, (200 + 0.6 * 150) / 400.0, "0.725"},
        {25, "D1", 1000, {}, RoundSAO3((200 + 150 + 0.4 * 500) / 1000.0), "0.55"},
        {251, "D1", 2000, {}, 0.2, "0.20"}, // 100+80+60+0.4×1700 = 920 > 400
        {281, "D1", 50, {}, 1.6, "1.60"},
        {281, "D1", 2000, {}, 0.2, "0.20"},
        // kind 7
        {22, "D1", 1000, {}, RoundSAO3((480 + 20) / 1000.0), "0.50"},
        {22, "D1", 500, {7}, 1.4, "1.40"},
        // kind 8
        {154, "D1", 150, {}, 1.2, "1.20"},
        {154, "D1", 1000, {}, 0.4, "0.40"},
        // kind 11
        {276, "D1", 0, {7}, 1.0, "1.00"},
        {276, "D1", 0, {8}, 1.2, "1.20"},
        {276, "D1", 0, {}, 0.8, "0.80"},
        {1625, "D3", 0, {}, 0, "0.00"},
        // kind 12
        {283, "D2", 0, {1}, 1.2, "1.20"},
        {283, "D2", 0, {}, 1.5, "1.50"},
        // kind 13 keeps its preset value
        {303, "D1", 0, {}, 1.2, "1.20"},
        // kind 14
        {419, "D3", 250, {}, 0.72, "0.72"},
        {419, "D3", 225, {}, 0.8, "0.80"},
        {419, "D3", 500, {}, 0.6, "0.60"},
        {419, "D3", 1000, {}, 0.4, "0.40"},
        // kind 15
        {413, "D3", 500, {7}, (240 + 0.6 * 200) / 500.0, "0.72"},
        {413, "D3", 500, {}, (240 + 0.4 * 200) / 500.0, "0.64"},
        {413, "D3", 1000, {7}, 0.4, "0.40"}, // 660 built, above the ceiling
        {413, "D4", 1000, {7}, 0.4, "0.40"},
        // kind 18
        {9560, "D3", 1700, {7}, 0.471, "0.471"},
        {9560, "D3", 2000, {7}, 0.4, "0.40"},
        {9620, "D3", 1900, {7}, 0.463, "0.463"},
        {10069, "D9", 1000, {7}, RoundSAO3((100 + 80 + 60 + 0.5 * 700) / 1000.0), "0.59"},
    });
}

// When several deciding boxes are ticked, the chosen one wins and the rest are unticked. With none
// chosen, the first ticked box counts, and a chosen box that is not ticked is ignored. For 16 D1,
// box 1 gives 1.6 and box 3 gives 1.0.
TEST(SAOCalc, BandChoiceFollowsTheChosenBox) {
    TZoneWorkRec zw;
    // Preset and none chosen: cb1 counts as the deciding box.
    Outcome o = RunCase(16, "D1", 0, {1, 3}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.6);
    // The losing box is cleared in the returned boxes, not merely skipped.
    EXPECT_FALSE(o.boxes.Ticked[3]);
    // cb1 clicked, then cb3: cb3 decides and cb1 goes.
    o = RunCase(16, "D1", 0, {1, 3}, zw, 3);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.0);
    EXPECT_FALSE(o.boxes.Ticked[1]);
    EXPECT_TRUE(o.boxes.Ticked[3]);
    // A chosen box that is not ticked changes nothing: the first ticked one counts.
    o = RunCase(16, "D1", 0, {3, 4}, zw, 2);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.0);
    EXPECT_TRUE(o.boxes.Ticked[3] && o.boxes.Ticked[4]);
    // Kind 9 towns use the same rule on their condition boxes.
    o = RunCase(57, "D1", 0, {7, 10}, zw, 10);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 0.5);
    EXPECT_FALSE(o.boxes.Ticked[7]);
}

TEST(SAOCalc, MissingAreaFor10116SaysSo) {
    test::ScriptedPrompts prompts;
    // The prompt's answer is set in advance, so the run does not wait on it.
    prompts.Answer(PromptResult::Ok);
    TZoneWorkRec zw;
    const Outcome o = RunCase(10116, "D6", 0, {2}, zw);
    EXPECT_EQ(o.state.EidikoSAOValue, 0.0);
    EXPECT_EQ(prompts.texts(), QStringList{kNoPlotAreaText});
}

TEST(SAOCalc, BandChoiceSetsSOFor10108) {
    TZoneWorkRec zw;
    zw.SetSAOKey({10108, QStringLiteral("D9"), 1, 0});
    zw.Image.Set(LocationLayout::ResSO, 0.7);
    RunCase(10108, "D9", 0, {2}, zw); // 1.0
    EXPECT_NEAR(SO(zw), 0.30, 1e-9);
    RunCase(10108, "D9", 0, {1}, zw); // 0.8
    EXPECT_NEAR(SO(zw), 0.20, 1e-9);

    // Built by hand without ClassifySAOCase, so only the kind and factor 1 are set.
    SAODialogState s;
    s.SAOCaseKind = AreaBandChoice;
    s.SAOFactors[1] = 0.85;
    SAOBoxes boxes;
    boxes.Ticked[1] = true;
    zw.Image.Set(LocationLayout::ResSO, 0.7);
    CalcEidikoSAO(s, boxes, zw);
    EXPECT_NEAR(SO(zw), 0.7, 1e-9);

    zw.SetSAOKey({1446, QString(), 1, 0});
    zw.Image.Set(LocationLayout::ResZone, QStringLiteral("ΣΤ"));
    CalcEidikoSAO(s, boxes, zw);
    EXPECT_NEAR(SO(zw), 0.55, 1e-9);
}

// For 281, box 7 gives 0.8 and empties the plot area in both the boxes and the state. For 1672 D4,
// boxes 8 and 9 untick 9 and band 1500 as 400 plus 0.3 × 500; with no box the value is 0. 1049 D2
// writes ResSO 0.40 at 800 and 0.70 at 1200.
TEST(SAOCalc, KindFiveWritesBack) {
    TZoneWorkRec zw;
    Outcome o = RunCase(281, "D1", 350, {7}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 0.8);
    EXPECT_TRUE(o.boxes.PlotAreaEmptied);
    EXPECT_EQ(o.state.SAOPlotArea, 0.0);

    o = RunCase(1672, "D4", 1500, {8, 9}, zw);
    EXPECT_FALSE(o.boxes.Ticked[9]);
    EXPECT_TRUE(o.boxes.Ticked[8]);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, RoundSAO3((400 + 0.3 * 500) / 1500.0));
    o = RunCase(1672, "D4", 1500, {}, zw);
    EXPECT_EQ(o.state.EidikoSAOValue, 0.0);

    zw.Image.Set(LocationLayout::ResSO, 0.1);
    RunCase(1049, "D2", 800, {}, zw);
    EXPECT_NEAR(SO(zw), 0.40, 1e-9);
    RunCase(1049, "D2", 1200, {}, zw);
    EXPECT_NEAR(SO(zw), 0.70, 1e-9);
}

// At 5000, kind 8 gives 550 / 5000 and shows its notice. The second run leaves the prompt count at
// 1 with SAONoticePending cleared.
TEST(SAOCalc, KindEightNoticeShowsOncePerOpening) {
    test::ScriptedPrompts prompts;
    prompts.Answer(PromptResult::Ok);
    TZoneWorkRec zw;
    Outcome o = RunCase(154, "D1", 5000, {}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, RoundSAO3(550.0 / 5000));
    CalcEidikoSAO(o.state, o.boxes, zw); // the run at OK
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_FALSE(o.state.SAONoticePending);
}

TEST(SAOCalc, SettlementRules) {
    // Rules set for single settlements. For 111 at 600, 100 + 75 + 0.2 × 100 = 195, and 195 / 600
    // = 0.325.
    CheckRows({
        {75, "D2", 100, {}, 1.2, "1.20"},
        {75, "D2", 300, {}, 0.6, "0.60"},
        {214, "D1", 0, {7, 8}, 0.6, "0.60"},
        {214, "D2", 0, {7, 10}, 0.8, "0.80"},
        {222, "D1", 0, {8, 9}, 1.4, "1.40"},
        {223, "D2", 0, {}, 0, "0.00"},
        {229, "D1", 0, {9, 11}, 0.6, "0.60"},
        {1433, "D1", 0, {8, 9}, 0.6, "0.60"},
        {1433, "D1", 0, {}, 0, "0.00"},
        {1441, "D3", 0, {7, 8}, 0.8, "0.80"},
        {305, "D1", 1500, {7}, 800 / 1500.0, "0.533"},
        {305, "D1", 1500, {}, 400 / 1500.0, "0.267"},
        {305, "D1", 300, {}, 0.8, "0.80"},
        {10276, "D9", 100, {8}, 1.0, "1.00"},
        {10276, "D9", 200, {8}, 0.5, "0.50"},
        {10276, "D9", 250, {8}, 0.4, "0.40"},
        {10276, "D9", 200, {}, 0, "0.00"},
        {163, "D1", 0, {7}, 1.75, "1.75"},
        {101, "D1", 0, {7}, 1.4, "1.40"},
        {190, "XXXVI", 0, {}, 0.4, "0.40"},
        {187, "XXXV", 0, {7}, 1.5, "1.50"},
        {111, "D1", 900, {9}, 0.3, "0.30"},
        {111, "D1", 600, {}, RoundSAO3((100 + 75 + 0.2 * 100) / 600.0), "0.325"},
        {226, "D1", 1000, {8}, 0.8, "0.80"},
        {226, "D1", 1000, {}, RoundSAO3((360 + 0.4 * 400) / 1000.0), "0.52"},
        {10075, "D9", 2000, {7}, RoundSAO3((150 + 0.1 * 1250) / 2000.0), "0.138"},
        {10075, "D9", 2000, {8, 10}, 0.3, "0.30"},
        {10084, "D8", 900, {}, RoundSAO3(430 / 900.0), "0.478"},
        {10084, "D9", 500, {}, RoundSAO3(270 / 500.0), "0.54"},
        {20036, "D9", 90, {}, RoundSAO3(120 / 90.0), "1.333"},
        {20036, "D9", 170, {}, RoundSAO3(200 / 170.0), "1.176"},
        {20036, "D9", 400, {7}, 0.6, "0.60"},
        {106, "D4", 0, {}, 0.6, "0.60"},
    });
}

// Rules that exclude each other apply in box order, not in the order ticked. For 104, ticking 9
// then 7 applies box 7 (1.2) and clears 8 and 9. For 706 in zone ΙΑ, boxes 8 and 7 give 0.8 with 8
// cleared and ResSO 0.6, while 8 alone gives ResSO 0.8.
TEST(SAOCalc, ExclusiveRulesInBoxOrderUntickTheOthers) {
    TZoneWorkRec zw;
    Outcome o = RunCase(104, "D1", 0, {9, 7}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.2);
    EXPECT_FALSE(o.boxes.Ticked[8] || o.boxes.Ticked[9]);
    o = RunCase(342, "D3", 0, {8, 9}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.2);
    EXPECT_FALSE(o.boxes.Ticked[9]);

    zw.Image.Set(LocationLayout::ResZone, QStringLiteral("ΙΑ"));
    o = RunCase(706, "D3", 0, {8, 7}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 0.8);
    EXPECT_FALSE(o.boxes.Ticked[8]);
    EXPECT_NEAR(SO(zw), 0.6, 1e-9);
    o = RunCase(706, "D3", 0, {8}, zw);
    EXPECT_NEAR(SO(zw), 0.8, 1e-9);
}

TEST(SAOCalc, PublicUseByTableAndByBands) {
    TZoneWorkRec zw;
    // The EidikoSO in the zone record is the base that the growing Σ.Ο. below starts from: 0.5
    // grows to 0.70 without box 7 and stays 0.5 with it.
    zw.Image.Set(ZoneWorkLayout::EidikoSO, 0.5);
    // Table path, rule 1, no box: the small-plot rule and the growing Σ.Ο.
    Outcome o = RunCase(43, "D1", 1000, {}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 0.4);
    EXPECT_NEAR(SO(zw), 0.70, 1e-9);
    o = RunCase(43, "D1", 1000, {7}, zw); // large plot, no growth
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 0.8);
    EXPECT_NEAR(SO(zw), 0.5, 1e-9);

    // Band path, neither box.
    o = RunCase(86, "D2", 699, {}, zw);
    EXPECT_EQ(o.text, QStringLiteral("0.343"));
    // At 699: 0.5 × (1 + 0.4 × 149 / 550) ≈ 0.554, which rounds to 0.55 at two places.
    EXPECT_NEAR(SO(zw), RoundSAO2(0.5 * (1 + 0.4 * 149 / 550)), 1e-9);
    o = RunCase(86, "D2", 700, {}, zw);
    // One square metre more changes the text from 0.343 to 0.571.
    EXPECT_EQ(o.text, QStringLiteral("0.571"));

    // 779 with the tourism box and a small plot: the first band, no Σ.Ο. step.
    zw.Image.Set(LocationLayout::ResSO, 0.33);
    o = RunCase(779, "D2", 200, {8}, zw);
    EXPECT_DOUBLE_EQ(o.state.EidikoSAOValue, 1.6);
    EXPECT_NEAR(SO(zw), 0.33, 1e-9);

    // 1364 takes the table path only when the chosen code is "D1".
    zw.Image.Set(LocationLayout::ResSAO, QStringLiteral("D1"));
    EXPECT_EQ(RunCase(1364, "D1", 250, {}, zw).text, QStringLiteral("1.00"));
    zw.Image.Set(LocationLayout::ResSAO, QStringLiteral("D2"));
    EXPECT_EQ(RunCase(1364, "D1", 250, {}, zw).text, QStringLiteral("0.96"));

    // The particular Σ.Ο. table: 221 by zone and value.
    zw.Image.Set(LocationLayout::ResZone, QStringLiteral("ΣΤ"));
    RunCase(221, "D1", 300, {}, zw); // 1.0 ≤ 1.81
    EXPECT_NEAR(SO(zw), 0.82, 1e-9);
    zw.Image.Set(LocationLayout::ResZone, QStringLiteral("Ε"));
    RunCase(224, "D2", 3000, {}, zw); // band path, rule 2
    // This case's Σ.Ο. is read back from EidikoSO, not ResSO.
    EXPECT_NEAR(zw.Image.Get(ZoneWorkLayout::EidikoSO), 0.48, 1e-9);
}

TEST(SAOCalc, AreaStepsWithPublicUse) {
    // For 709 D3 the value is 0.7 until 0.7 × area passes 400. At 571 it is 0.7, but at 572 it is
    // 400 / 572 = 0.699, and box 7 doubles the 400 to 800.
    CheckRows({
        {709, "D3", 571, {}, 0.7, "0.70"},
        {709, "D3", 572, {}, 400 / 572.0, "0.699"},
        {709, "D3", 572, {7}, 800 / 572.0, "1.399"},
        {370, "D3", 200, {}, 1.0, "1.00"},
        {370, "D3", 280, {}, 0.857, "0.857"},
        {370, "D3", 400, {}, 0.8, "0.80"},
        {370, "D3", 250, {7}, 1.8, "1.80"},
        {359, "D4", 400, {}, 0.8, "0.80"},
        {410, "D3", 230, {}, RoundSAO3(200 / 230.0), "0.87"},
        {410, "D3", 1000, {7}, 0.7, "0.70"},
        {410, "D3", 1000, {}, 0.4, "0.40"},
        {415, "D3", 1000, {7}, 0.5, "0.50"},
        {415, "D4", 1000, {}, 0.4, "0.40"},
    });
    TZoneWorkRec zw;
    // The Σ.Ο. these runs write, read from ResSO; the result for 1485 is taken with zone Β set.
    RunCase(1212, "D3", 800, {}, zw);
    EXPECT_NEAR(SO(zw), 0.50, 1e-9);
    zw.Image.Set(LocationLayout::ResZone, QStringLiteral("Β"));
    RunCase(1485, "D3", 700, {}, zw);
    EXPECT_NEAR(SO(zw), 1.05, 1e-9);
}

// One case after another with the same state, as the run keeps it: the second case computes
// from its own numbers only.
TEST(SAOCalc, CaseAThenCaseB) {
    SAODialogState s;
    TZoneWorkRec zw;
    ClassifySAOCase(s, 101, QStringLiteral("D1"));
    SetEidikoSAOParams(s);
    SAOBoxes a;
    a.Ticked[7] = true;
    EXPECT_EQ(CalcEidikoSAO(s, a, zw), QStringLiteral("1.40"));

    // Classifying again on the same state replaces what case 101 set: with no box, 41 gives 0.00,
    // not 101's 1.40.
    ClassifySAOCase(s, 41, QStringLiteral("XXXV*"));
    SetEidikoSAOParams(s);
    SAOBoxes b;
    EXPECT_EQ(CalcEidikoSAO(s, b, zw), QStringLiteral("0.00"));
    // This kind leaves SAOCaptionArea at 0.
    EXPECT_EQ(s.SAOCaptionArea, 0);
    b.Ticked[7] = true;
    EXPECT_EQ(CalcEidikoSAO(s, b, zw), QStringLiteral("0.50"));

    // Back to 16 D1, box 4 alone gives 0.80, untouched by the two cases run before it.
    ClassifySAOCase(s, 16, QStringLiteral("D1"));
    SetEidikoSAOParams(s);
    SAOBoxes c;
    c.Ticked[4] = true;
    EXPECT_EQ(CalcEidikoSAO(s, c, zw), QStringLiteral("0.80"));
}
