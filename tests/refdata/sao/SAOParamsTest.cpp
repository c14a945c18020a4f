/*
 * Checks SetEidikoSAOParams, which loads a case's numbers into an SAODialogState already
 * classified by ClassifySAOCase. These numbers are area limits and factors indexed from 1, single
 * and fixed values, alternative values, caption areas and the pending-notice flag. Loaded runs
 * both steps on a fresh state in that order. The last test reuses one state to show that each load
 * first clears whatever the earlier case left.
 */
#include <gtest/gtest.h>

#include "refdata/sao/CalcSAODParams.h"
#include "refdata/sao/CalcSAODRules.h"

namespace {

SAODialogState Loaded(qint32 dimos, const char* code) {
    SAODialogState s;
    ClassifySAOCase(s, dimos, QString::fromUtf8(code));
    SetEidikoSAOParams(s);
    return s;
}

} // namespace

// 16/D1 has limits 100, 200 and 300, then a zero at index 4 that closes the last band. Its four
// factors run from 1.6 down to 0.8.
TEST(SAOParams, BandsOfACase) {
    const SAODialogState s = Loaded(16, "D1");
    EXPECT_EQ(FactorCount(s), 4);
    EXPECT_EQ(s.SAOAreaLimits[1], 100);
    EXPECT_EQ(s.SAOAreaLimits[2], 200);
    EXPECT_EQ(s.SAOAreaLimits[3], 300);
    EXPECT_EQ(s.SAOAreaLimits[4], 0);
    EXPECT_DOUBLE_EQ(s.SAOFactors[1], 1.6);
    EXPECT_DOUBLE_EQ(s.SAOFactors[4], 0.8);
    EXPECT_TRUE(s.SAONoticePending);

    // Limits that start at L2, and factors with a gap at F8.
    const SAODialogState t = Loaded(154, "D1");
    EXPECT_EQ(t.SAOAreaLimits[1], 0);
    EXPECT_EQ(t.SAOAreaLimits[2], 100);
    EXPECT_EQ(t.SAOAreaLimits[7], 4000);
    const SAODialogState u = Loaded(57, "D1");
    EXPECT_DOUBLE_EQ(u.SAOFactors[7], 1.2);
    EXPECT_DOUBLE_EQ(u.SAOFactors[8], 0.0);
    EXPECT_DOUBLE_EQ(u.SAOFactors[10], 0.5);
    EXPECT_EQ(u.SAOCaptionArea, 240);
}

// All four rules of 10116 put −1 in F2; they differ only in L2 and F3.
TEST(SAOParams, TheFourRulesOf10116) {
    const struct {
        const char* code;
        qint32 second;
        double third;
    } rows[] = {{"D6", 125, 0.8}, {"D7", 250, 0.4}, {"D8", 3334, 0.03}, {"D9", 1000, 0.1}};
    for (const auto& r : rows) {
        const SAODialogState s = Loaded(10116, r.code);
        EXPECT_EQ(s.SAOAreaLimits[2], r.second) << r.code;
        EXPECT_DOUBLE_EQ(s.SAOFactors[2], -1.0) << r.code;
        EXPECT_DOUBLE_EQ(s.SAOFactors[3], r.third) << r.code;
    }
}

// Each case fills only the fields its rule reads, e.g. 281 sets an extra value 0.8 and a
// built-area ceiling of 400.
TEST(SAOParams, SingleValuesAndFixedValues) {
    EXPECT_DOUBLE_EQ(Loaded(303, "D1").EidikoSAOValue, 1.2);
    EXPECT_DOUBLE_EQ(Loaded(239, "D2").EidikoSAOValue, 0.5);
    const SAODialogState s281 = Loaded(281, "D1");
    EXPECT_DOUBLE_EQ(s281.SAOExtraValue, 0.8);
    EXPECT_DOUBLE_EQ(s281.SAOMaxBuiltArea, 400.0);
    const SAODialogState s48 = Loaded(48, "D3");
    EXPECT_DOUBLE_EQ(s48.SAOTickedValue, 1.2);
    EXPECT_DOUBLE_EQ(s48.SAODefaultValue, 0.8);
    // Kind 10: the named municipalities only the ceiling, every other pair the bands too.
    EXPECT_EQ(FactorCount(Loaded(1364, "D2")), 0);
    const SAODialogState s10314 = Loaded(10314, "D5");
    EXPECT_EQ(FactorCount(s10314), 6);
    EXPECT_DOUBLE_EQ(s10314.SAOMaxBuiltArea, 400.0);
    EXPECT_DOUBLE_EQ(Loaded(283, "D2").SAOGardenValue2, 1.5);
    EXPECT_DOUBLE_EQ(Loaded(277, "D1").SAOCaseValue3, 1.2);
    EXPECT_DOUBLE_EQ(Loaded(111, "D1").SAOHotelValue, 0.3);
    EXPECT_EQ(Loaded(190, "XXXVI").SAOCaptionArea, 300);
    EXPECT_DOUBLE_EQ(Loaded(187, "XXXV").SAOTickedValue, 1.5);
}

// Each load starts from nothing: an earlier case's numbers are not left for a rule to read.
TEST(SAOParams, ALoadClearsEveryValueOfTheEarlierCase) {
    SAODialogState s = Loaded(281, "D1");
    s.SAOCheckFlags[3] = true;
    s.SAOPlotArea = 250;
    ClassifySAOCase(s, 16201, QStringLiteral("XXXV")); // kind 19 loads nothing of its own
    SetEidikoSAOParams(s);
    // Compared whole with ==, so the flags and plot area set by hand above must be cleared as
    // well, leaving only municipality, kind and the notice flag.
    SAODialogState expected;
    expected.SAODimosCode = 16201;
    expected.SAOCaseKind = 19;
    expected.SAONoticePending = true;
    EXPECT_TRUE(s == expected);

    s = Loaded(101, "D1");
    ClassifySAOCase(s, 397, QStringLiteral("D3"));
    SetEidikoSAOParams(s);
    // 101/D1 set a ticked value and caption area; 397/D3 must bring both back to zero.
    EXPECT_EQ(s.SAOTickedValue, 0.0);
    EXPECT_EQ(s.SAOCaptionArea, 0);
}
