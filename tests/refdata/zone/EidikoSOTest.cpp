/*
 * Checks CalcEidikoSO, which turns the result SO left by the zone choice into a final SO, with
 * negative codes selecting rules by municipality. RunRules writes a Given into the working record
 * image, ticks frontage 1 and runs CollectProsops before CalcEidikoSO. Check then compares the
 * result SO, the two EidikoSO flags and, when one is expected, TSO. A negative expected SO means
 * the code stays in place, which Check confirms through SOUnresolved. The tables cover general
 * codes, table B's TSO by zone, and table A's SO by zone and TSAO, by TSAO alone, by SAO code and
 * by street.
 */
#include <gtest/gtest.h>

#include "refdata/zone/EidikoSOCalc.h"
#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneTestHost.h"

using namespace Qt::StringLiterals;
using namespace zonetest;

namespace {

// The results as the zone choice and the SAO step leave them, one property frontage ticked.
struct Given {
    // Selects which municipality's rules apply.
    int municipality;
    double so; // the winning zone's SO, or a rule's code
    QString zone = u"Α"_s;
    double tsao = 0;
    QString sao = {};
    // Written to MainCode after narrowing to qint16.
    int street = 0;
    // Written to SqrBlock after narrowing to qint16.
    int block = 0;
    // The zone's own TSO. When table B has no case for the zone, the cases expect it back as TSO
    // and, divided by 100, as SO.
    double tso = 0;
};

struct Outcome {
    // Expected SO; a negative value also makes Check expect SOUnresolved.
    double so;
    // Expected TSO, compared only when nonzero.
    double tso = 0;
    // Expected EidikoSOFlag1 and EidikoSOFlag2 of the reference data, 0 unless a case names them.
    int flag1 = 0;
    int flag2 = 0;
};

// Resets first so flags from an earlier case cannot leak in; the image fields are written before
// Tick and CollectProsops so that the rules read this Given.
void RunRules(const Given& g) {
    ResetRefData();
    SetMunicipality(g.municipality);
    RecordImage& w = Work().Image;
    w.Set(LocationLayout::ResSO, g.so);
    w.Set(LocationLayout::ResZone, g.zone);
    w.Set(LocationLayout::ResTSAO, g.tsao);
    w.Set(LocationLayout::ResSAO, g.sao);
    w.Set(LocationLayout::MainCode, qint16(g.street));
    w.Set(LocationLayout::SqrBlock, qint16(g.block));
    w.Set(LocationLayout::ResTSO, g.tso);
    // A ticked frontage is required, since the last test shows the rules skip when none is ticked.
    Tick({1}, {});
    CollectProsops();
    CalcEidikoSO();
}

// Text for SCOPED_TRACE so a failure names the whole Given; TSO is not included.
std::string Describe(const Given& g) {
    return (QString::number(g.municipality) + u" code "_s + QString::number(g.so) + u" zone "_s +
            g.zone + u" TSAO "_s + QString::number(g.tsao) + u" SAO "_s + g.sao + u" street "_s +
            QString::number(g.street) + u" block "_s + QString::number(g.block))
        .toStdString();
}

void Check(const Given& g, const Outcome& o) {
    SCOPED_TRACE(Describe(g));
    RunRules(g);
    const ZoneResults r = ReadZoneResults();
    EXPECT_NEAR(r.SO, o.so, 1e-9);
    EXPECT_EQ(RefData().EidikoSOFlag1, o.flag1);
    EXPECT_EQ(RefData().EidikoSOFlag2, o.flag2);
    // True exactly when the expected SO is negative, that is when the code was left as it came.
    EXPECT_EQ(r.SOUnresolved, o.so < 0);
    // A zero expected TSO skips the check, so cases that ignore TSO can leave it out.
    if (o.tso != 0) {
        EXPECT_NEAR(r.TSO, o.tso, 1e-9);
    }
}

struct Case {
    Given given;
    Outcome outcome;
};

using EidikoSOTest = ZoneTest;

} // namespace

TEST_F(EidikoSOTest, GeneralCodes) {
    // At 94, code 0 becomes 0.7. Code -5 at 186, 145 and 277 clears SO and sets flag 2, while 187
    // keeps -5. Code -9 at 1315 picks by block (1, 9 and 42 give 0.4; 10 and 45 give 0.3; 24 and
    // 43 give 0.2; 25 gives 0.15) and stays at 1316. Codes -2 and -3 at 768, 769, 770 and 10331
    // set flag 1 with SO 0.
    const Case cases[] = {
        {{94, 0}, {0.7}},          // a zone without a coefficient
        {{94, 0.85}, {0.85}},      // a coefficient stays
        {{186, -5}, {0, 0, 0, 1}}, // the particular SO dialog's municipalities
        {{145, -5}, {0, 0, 0, 1}},
        {{277, -5}, {0, 0, 0, 1}},
        {{187, -5}, {-5}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 42}, {0.4}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 1}, {0.4}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 9}, {0.4}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 10}, {0.3}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 45}, {0.3}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 24}, {0.2}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 43}, {0.2}},
        {{1315, -9, u"Α"_s, 0, {}, 0, 25}, {0.15}},
        {{1316, -9}, {-9}},
        {{94, -7}, {-7}}, // a code without rules
        {{99, -1}, {-1}}, // listed, but its values are not built in
        {{769, -3, u"Α"_s, 0, {}, 0, 0, 35}, {0, 0, 1, 0}},
        {{768, -2, u"Β"_s, 0, {}, 0, 0, 60}, {0, 0, 1, 0}},
        {{770, -2}, {0, 0, 1, 0}},
        {{10331, -3}, {0, 0, 1, 0}},
        {{94, -2, u"Α"_s, 0, {}, 0, 0, 40}, {0.40, 40}}, // no row: the zone's own TSO
    };
    for (const Case& c : cases)
        Check(c.given, c.outcome);
}

TEST_F(EidikoSOTest, TableB) {
    struct Zones {
        int municipality;
        std::vector<std::pair<QString, double>> tso;
    };
    // The TSO each zone name maps to under codes -2 and -3; SO is that value over 100, so 1440
    // zone Γ gives TSO 30 and SO 0.30.
    const Zones rows[] = {
        {1440, {{u"Α"_s, 55}, {u"Β"_s, 55}, {u"Γ"_s, 30}, {u"Δ"_s, 30}}},
        {1446,
         {{u"Α"_s, 85}, {u"Β"_s, 50}, {u"Γ"_s, 55}, {u"Δ"_s, 50}, {u"Ε"_s, 60}, {u"ΣΤ"_s, 55}}},
        {20004, {{u"Α"_s, 60}, {u"Β"_s, 55}, {u"Γ"_s, 45}, {u"Δ"_s, 50}}},
        {20005,
         {{u"Α"_s, 100},
          {u"Β"_s, 100},
          {u"Γ"_s, 70},
          {u"Δ"_s, 45},
          {u"Ε"_s, 35},
          {u"ΣΤ Γραμμική"_s, 40},
          {u"Ζ"_s, 40},
          {u"Η"_s, 40}}},
        {20006, {{u"Α"_s, 70}, {u"Β"_s, 50}, {u"Γ"_s, 40}, {u"Δ"_s, 30}}},
        {20008, {{u"Α"_s, 25}, {u"Β"_s, 25}, {u"Γ"_s, 25}}},
        {20009, {{u"Α"_s, 35}, {u"Β"_s, 25}}},
        {20031, {{u"Α"_s, 15}, {u"Β"_s, 10}}},
    };
    for (const Zones& row : rows) {
        for (const auto& [zone, tso] : row.tso) {
            // Both codes use the same table, and the zone's own TSO is set to 12, so a wrong
            // fallback would show up as 12 rather than the table value.
            for (const double code : {-2.0, -3.0})
                Check({row.municipality, code, zone, 0, {}, 0, 0, 12}, {tso / 100, tso});
        }
        // A zone without a case: the zone's own TSO.
        Check({row.municipality, -2, u"Θ"_s, 0, {}, 0, 0, 12}, {0.12, 12});
    }
    // 10117 picks by street: 1 gives 20 and 2 gives 10. 10315 picks by TSAO: 0 gives 30, 0.41
    // gives 60, 0.42 to 0.61 give 50, and 0.62 gives 30.
    const Case cases[] = {
        {{10117, -2, u"Α"_s, 0, {}, 1}, {0.20, 20}}, {{10117, -2, u"Α"_s, 0, {}, 2}, {0.10, 10}},
        {{10315, -3, u"Α"_s, 0}, {0.30, 30}},        {{10315, -3, u"Α"_s, 0.41}, {0.60, 60}},
        {{10315, -3, u"Α"_s, 0.42}, {0.50, 50}},     {{10315, -3, u"Α"_s, 0.61}, {0.50, 50}},
        {{10315, -3, u"Α"_s, 0.62}, {0.30, 30}},
    };
    for (const Case& c : cases)
        Check(c.given, c.outcome);
}

TEST_F(EidikoSOTest, TableAByZoneAndTSAO) {
    // Most pairs bracket a TSAO boundary for code -1. At 24 zone Θ, 0.41 gives 1.2 and 0.42 gives
    // 1.0. A zone without a rule, such as 24's Α, keeps -1. At 951 zone Α exactly 1.41 stays
    // unresolved, while 1.4 and 1.42 both resolve.
    const Case cases[] = {
        {{24, -1, u"Θ"_s, 0.41}, {1.2}},     {{24, -1, u"Θ"_s, 0.42}, {1.0}},
        {{24, -1, u"Ι"_s, 0.41}, {1.2}},     {{24, -1, u"Ι"_s, 0.5}, {1.0}},
        {{24, -1, u"Α"_s, 0.5}, {-1}},       {{206, -1, u"Α"_s, 0.21}, {1.35}},
        {{206, -1, u"Α"_s, 0.31}, {1.2}},    {{206, -1, u"Α"_s, 0.32}, {0.6}},
        {{116, -1, u"ΣΤ"_s, 1.01}, {1.15}},  {{116, -1, u"ΣΤ"_s, 1.02}, {1.0}},
        {{116, -1, u"Η"_s, 1.01}, {0.95}},   {{116, -1, u"Η"_s, 1.5}, {0.8}},
        {{116, -1, u"ΙΑ"_s, 1.01}, {0.95}},  {{116, -1, u"ΙΑ"_s, 1.5}, {0.8}},
        {{116, -1, u"Ι"_s, 1.01}, {1.0}},    {{116, -1, u"Ι"_s, 1.5}, {0.8}},
        {{437, -1, u"Β"_s, 0.61}, {0.55}},   {{437, -1, u"Β"_s, 1.21}, {0.6}},
        {{437, -1, u"Β"_s, 1.22}, {0.7}},    {{437, -1, u"Γ"_s, 0.6}, {1.1}},
        {{437, -1, u"Γ"_s, 1.0}, {0.6}},     {{437, -1, u"Γ"_s, 2.0}, {0.5}},
        {{437, -1, u"Δ"_s, 0.61}, {0.8}},    {{437, -1, u"Δ"_s, 1.21}, {0.5}},
        {{437, -1, u"Δ"_s, 1.3}, {0.4}},     {{158, -1, u"Β"_s, 1.71}, {2.5}},
        {{158, -1, u"Β"_s, 1.72}, {2.0}},    {{158, -1, u"Γ"_s, 1.71}, {1.5}},
        {{158, -1, u"Γ"_s, 1.8}, {1.6}},     {{158, -1, u"Ε"_s, 1.21}, {1.6}},
        {{158, -1, u"Ε"_s, 1.22}, {1.9}},    {{127, -1, u"Β"_s, 2.11}, {0.9}},
        {{127, -1, u"Β"_s, 2.12}, {0.8}},    {{127, -1, u"Γ1"_s, 1.61}, {0.9}},
        {{127, -1, u"Γ1"_s, 1.62}, {0.8}},   {{127, -1, u"Γ"_s, 1.0}, {-1}},
        {{127, -1, u"Η"_s, 0.81}, {0.85}},   {{127, -1, u"Η"_s, 1.0}, {-1}},
        {{127, -1, u"Η"_s, 1.81}, {-1}},     {{127, -1, u"Η"_s, 1.82}, {0.75}},
        {{951, -1, u"Α"_s, 1.4}, {0.4}},     {{951, -1, u"Α"_s, 1.41}, {-1}},
        {{951, -1, u"Α"_s, 1.42}, {0.3}},    {{951, -1, u"Β"_s, 1.41}, {0.3}},
        {{951, -1, u"Β"_s, 1.42}, {0.25}},   {{951, -1, u"Γ"_s, 1.41}, {0.3}},
        {{951, -1, u"Γ"_s, 1.5}, {0.25}},    {{951, -1, u"Δ"_s, 3.0}, {0.2}},
        {{10341, -1, u"Α"_s}, {0.3}},        {{10341, -1, u"ΑΝ Γραμμική"_s}, {0.3}},
        {{10341, -1, u"Β"_s}, {0.35}},       {{10341, -1, u"Γ"_s}, {0.25}},
        {{10344, -1, u"Α"_s}, {0.6}},        {{10344, -1, u"Β"_s}, {0.6}},
        {{10344, -1, u"Ε"_s}, {0.3}},        {{20002, -1, u"Α"_s}, {0.85}},
        {{20002, -1, u"Β"_s, 0.61}, {0.8}},  {{20002, -1, u"Β"_s, 0.62}, {0.65}},
        {{20002, -1, u"Δ"_s}, {0.8}},        {{20002, -1, u"Ε"_s}, {0.5}},
        {{20002, -1, u"ΣΤ"_s}, {0.5}},       {{20002, -1, u"Ζ"_s}, {-1}},
        {{20028, -1, u"Α"_s, 0.8}, {0.2}},   {{20028, -1, u"Β"_s, 0.79}, {0.15}},
        {{20028, -1, u"Β"_s, 0.81}, {0.15}}, {{20028, -1, u"Β"_s, 0.82}, {0.2}},
        {{20028, -1, u"Β"_s, 0.78}, {0.2}},
    };
    for (const Case& c : cases)
        Check(c.given, c.outcome);
}

TEST_F(EidikoSOTest, TableAByTSAOAloneSAOCodeAndStreet) {
    // 10104, 10097 and 10077 pick by TSAO, 10084 by street, and 20002 zone Γ, 866 and 1051 by SAO
    // code. XII stays unresolved at 866 but gives 0 at 1051.
    const Case cases[] = {
        {{10104, -1, u"Α"_s, 0.47}, {0.75}},        {{10104, -1, u"Α"_s, 0.5}, {0.6}},
        {{10104, -1, u"Α"_s, 0.67}, {0.55}},        {{10104, -1, u"Α"_s, 0.72}, {0.55}},
        {{10104, -1, u"Α"_s, 0.54}, {0.65}},        {{10104, -1, u"Α"_s, 0.56}, {0.65}},
        {{10104, -1, u"Α"_s, 0.46}, {0.75}},        {{10104, -1, u"Α"_s, 0.48}, {0.75}},
        {{10104, -1, u"Α"_s, 0.86}, {0.5}},         {{10104, -1, u"Α"_s, 0.88}, {0.5}},
        {{10104, -1, u"Α"_s, 0.95}, {0.45}},        {{10104, -1, u"Α"_s, 0.97}, {0.45}},
        {{10104, -1, u"Α"_s, 0.98}, {0.6}},         {{10097, -1, u"Α"_s, 2.39}, {0.2}},
        {{10097, -1, u"Α"_s, 2.41}, {0.2}},         {{10097, -1, u"Α"_s, 2.0}, {0.15}},
        {{10097, -1, u"Α"_s, 2.2}, {0.25}},         {{10077, -1, u"Α"_s, 0.05}, {0.3}},
        {{10077, -1, u"Α"_s, 0.6}, {0.3}},          {{10077, -1, u"Α"_s, 0.07}, {0.25}},
        {{10084, -1, u"Α"_s, 0, {}, 1}, {0.5}},     {{10084, -1, u"Α"_s, 0, {}, 2}, {0.7}},
        {{10084, -1, u"Α"_s, 0, {}, 3}, {0.6}},     {{20002, -1, u"Γ"_s, 0, u"D1"_s}, {0.75}},
        {{20002, -1, u"Γ"_s, 0, u"D2"_s}, {0.65}},  {{866, -1, u"Α"_s, 0, u"D3"_s}, {0.2}},
        {{866, -1, u"Α"_s, 0, u"XXVI"_s}, {0.2}},   {{866, -1, u"Α"_s, 0, u"XXXII"_s}, {0.25}},
        {{866, -1, u"Α"_s, 0, u"XXXV"_s}, {0.35}},  {{866, -1, u"Α"_s, 0, u"XII"_s}, {-1}},
        {{1051, -1, u"Α"_s, 0, u"XXXIV"_s}, {0.8}}, {{1051, -1, u"Α"_s, 0, u"XII"_s}, {0}},
    };
    for (const Case& c : cases)
        Check(c.given, c.outcome);
    // Each of these gives SO 0 for code -1 in zone Β with TSAO 0.8.
    for (const int municipality : {706, 1049, 1209, 1210, 1211, 1212, 1227, 1228, 1236, 1237, 1241,
                                   1484, 1485, 1486, 1487, 1488, 1490, 1494, 1495})
        Check({municipality, -1, u"Β"_s, 0.8}, {0});
}

TEST_F(EidikoSOTest, TheRulesRunOnlyWithAFrontageAndKeepTheirLastSO) {
    // Flags set by an earlier block stay when no frontage is ticked and D6 is not set.
    RunRules({186, -5});
    ASSERT_EQ(RefData().EidikoSOFlag2, 1);
    // If the rules ran, SO 0 at 186 would become 0.7, as the run with 6 ticked shows, so an
    // unchanged 0 proves they were skipped.
    Work().Image.Set(LocationLayout::ResSO, 0.0);
    Tick({}, {});
    CollectProsops();
    CalcEidikoSO();
    EXPECT_EQ(Work().Image.Get(LocationLayout::ResSO), 0.0);
    EXPECT_EQ(RefData().EidikoSOFlag2, 1);
    // Ticking 6 alone, without another CollectProsops, lets the rules run; they then clear flag 2.
    Tick({6}, {});
    CalcEidikoSO(); // D6 alone lets them run
    EXPECT_NEAR(Work().Image.Get(LocationLayout::ResSO), 0.7, 1e-9);
    EXPECT_EQ(RefData().EidikoSOFlag2, 0);

    // The particular-rules SO is written by codes -1 to -3 and other codes, not by -5, -9 or a
    // coefficient.
    RunRules({24, -1, u"Θ"_s, 0.3});
    // Code -1 at 24, zone Θ, TSAO 0.3 writes 1.2 to the particular-rules SO.
    EXPECT_NEAR(Work().Image.Get(ZoneWorkLayout::EidikoSO), 1.2, 1e-9);
    // With a coefficient of 0.9 in ResSO, a second run must leave the particular-rules SO at 1.2.
    Work().Image.Set(LocationLayout::ResSO, 0.9);
    CalcEidikoSO();
    EXPECT_NEAR(Work().Image.Get(ZoneWorkLayout::EidikoSO), 1.2, 1e-9);
}
