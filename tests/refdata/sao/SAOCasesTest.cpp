/*
 * Checks how ClassifySAOCase sorts municipality and code pairs, and also covers SAOButtonShows,
 * FirstZeroIndex and the rounding helpers. Every classification runs on an SAODialogState and
 * writes its kind, rule number and municipality into it, and returns a message. The message is
 * kNoSAOCaseText for kind 0, a notice for kind 1, and empty for every other kind. The tests also
 * show that one call's result never survives into the next call on the same state, and that the
 * button check and the classification can disagree.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/sao/CalcSAODRules.h"

namespace {

// The notice that 12/D1 and 262 with an empty code both return; other kind-1 municipalities, such
// as 75 and 155, return their own texts.
const QString kGeneralNotice =
    QStringLiteral("Απαιτείται βεβαίωση της Αρμόδιας Πολεοδομικής Υπηρεσίας για τον επιτρεπόμενο "
                   "συντελεστή δόμησης (ΣΑΟ)");

// One expected classification: the inputs are dimos and code, and the expected SAORuleNo and
// SAOCaseKind are in rule and kind.
struct CaseRow {
    qint32 dimos;
    const char* code;
    // Not always the digit after D: 10314 gives rule 2 for D0, D9 and D1, and the roman codes of
    // 190 give rules 1 to 3.
    int rule;
    int kind; // 0: no case
};

// Labels a failed expectation with its row, e.g. "42 D2".
std::string Describe(const CaseRow& r) {
    return std::to_string(r.dimos) + " " + r.code;
}

} // namespace

TEST(SAOCases, ClassificationByMunicipalityAndCode) {
    // Malformed D codes ("D", "DX", "D ", and "D0" for 12) give kind 0, and roman codes must be
    // upper case. 41 takes only "XXXV*", while 187 takes only "XXXV". 262 gives kind 1 for any
    // non-D code but kind 0 for D1.
    const CaseRow rows[] = {
        {12, "D1", 1, 1},      {12, "D17", 1, 1},      {42, "D1", 1, 1},
        {42, "D2", 2, 4},      {42, "D3", 3, 7},       {42, "D4", 4, 0},
        {16, "D1", 1, 3},      {16, "D3", 3, 1},       {48, "D5", 5, 4},
        {10116, "D6", 6, 3},   {61, "D1", 1, 6},       {283, "D2", 2, 12},
        {303, "D1", 1, 13},    {1364, "D1", 1, 16},    {8500, "D1", 1, 16},
        {8194, "D1", 1, 0},    {8194, "D2", 2, 10},    {20031, "D2", 2, 10},
        {10101, "D9", 9, 5},   {10069, "D9", 9, 18},   {9560, "D3", 3, 18},
        {10314, "D0", 2, 10},  {10314, "D9", 2, 10},   {10314, "D1", 2, 10},
        {12, "D0", 0, 0},      {12, "D", 0, 0},        {12, "DX", 0, 0},
        {12, "D ", 0, 0},      {10314, "D", 0, 0},     {10314, "DX", 0, 0},
        {10314, "D ", 0, 0},   {190, "XXXII", 1, 9},   {190, "XXXIV", 2, 9},
        {190, "XXXVI", 3, 9},  {190, "XXXV", 0, 0},    {190, "xxxiv", 0, 0},
        {41, "XXXV*", 0, 9},   {41, "XXXV", 0, 0},     {41, "xxxv*", 0, 0},
        {187, "XXXV", 0, 9},   {187, "XXXV*", 0, 0},   {187, "xxxv", 0, 0},
        {262, "", 0, 1},       {262, "A", 0, 1},       {262, "D1", 1, 0},
        {16200, "XXXV", 0, 0}, {16201, "XXXV", 0, 19}, {16400, "XXXV", 0, 19},
        {16401, "XXXV", 0, 0}, {16401, "D3", 3, 14},   {189, "XXXII", 0, 0},
        {500, "XXXV", 0, 0},   {500, "", 0, 0},
    };
    for (const CaseRow& r : rows) {
        SAODialogState s;
        s.EidikoSAOValue = 0.7; // an earlier case's value goes
        const QString message = ClassifySAOCase(s, r.dimos, QString::fromUtf8(r.code));
        EXPECT_EQ(s.SAOCaseKind, r.kind) << Describe(r);
        EXPECT_EQ(s.SAORuleNo, r.rule) << Describe(r);
        EXPECT_EQ(s.SAODimosCode, r.dimos) << Describe(r);
        // Every row, kind 0 included, must clear the 0.7 set before the call.
        EXPECT_EQ(s.EidikoSAOValue, 0.0) << Describe(r);
        // The message depends only on the kind: the fixed no-case text, a non-empty notice, or
        // nothing when the dialog takes over.
        if (r.kind == 0)
            EXPECT_EQ(message, kNoSAOCaseText) << Describe(r);
        else if (r.kind == 1)
            EXPECT_FALSE(message.isEmpty()) << Describe(r);
        else
            EXPECT_TRUE(message.isEmpty()) << Describe(r);
    }
}

// One state is reused for all three calls, so each notice comes from the municipality alone.
TEST(SAOCases, NoticesOfKindOne) {
    SAODialogState s;
    EXPECT_EQ(ClassifySAOCase(s, 12, QStringLiteral("D1")), kGeneralNotice);
    EXPECT_EQ(ClassifySAOCase(s, 262, QString()), kGeneralNotice);
    EXPECT_EQ(ClassifySAOCase(s, 75, QStringLiteral("D1")),
              QStringLiteral("Η τιμή ΣΑΟ είναι 1,00 εκτός αν υπάρχει βεβαίωση της Πολεοδομίας "
                             "που να επιτρέπει μικρότερο ΣΑΟ"));
    EXPECT_EQ(ClassifySAOCase(s, 155, QStringLiteral("D1")),
              QStringLiteral("Απαιτείται η προσκόμιση του παραχωρητηρίου, η προσυμφώνου από τον "
                             "ΟΕΚ ή από την Δ/νση Κοινων. Πρόνοιας."));
}

// After 42/D2 leaves kind 4 and rule 2, the unmatched 190/XXXV must reset both to 0 rather than
// keep them.
TEST(SAOCases, ARomanCodeRightAfterADCodeOfAnotherTown) {
    SAODialogState s;
    ClassifySAOCase(s, 42, QStringLiteral("D2"));
    ASSERT_EQ(s.SAOCaseKind, 4);
    EXPECT_EQ(ClassifySAOCase(s, 190, QStringLiteral("XXXV")), kNoSAOCaseText);
    EXPECT_EQ(s.SAOCaseKind, 0);
    EXPECT_EQ(s.SAORuleNo, 0);
}

// The block dialog's button and the classification differ on purpose for these three.
TEST(SAOCases, ButtonTestAndClassificationKeepTheirDifference) {
    // button is the expected SAOButtonShows result, and caseFound says whether the classification
    // returned an empty message (a kind other than 0 or 1).
    struct Row {
        qint32 dimos;
        const char* code;
        bool button;
        bool caseFound;
    } rows[] = {
        {189, "XXXII", true, false}, {16200, "XXXV", true, false}, {16400, "XXXV", false, true},
        {16201, "XXXV", true, true}, {190, "XXXIV", true, true},   {41, "XXXV*", true, true},
        {187, "XXXV", true, true},   {12, "D7", true, false},      {12, "", false, false},
        {262, "A", false, false},
    };
    for (const Row& r : rows) {
        const QString code = QString::fromUtf8(r.code);
        SAODialogState s;
        const QString message = ClassifySAOCase(s, r.dimos, code);
        // SAOButtonShows takes no state, so running the classification just before it cannot
        // change its answer.
        EXPECT_EQ(SAOButtonShows(r.dimos, code), r.button) << r.dimos << " " << r.code;
        EXPECT_EQ(message.isEmpty(), r.caseFound) << r.dimos << " " << r.code;
    }
}

TEST(SAOCases, FirstZeroIndexCountsTheFactorsSetFromTheFirst) {
    std::array<double, 10> factors{1.0, 0.8, 0.6, 0.4};
    EXPECT_EQ(FirstZeroIndex(factors), 4);
    std::array<double, 10> zeros{};
    EXPECT_EQ(FirstZeroIndex(zeros), 0);
    std::array<double, 10> full;
    full.fill(0.5);
    EXPECT_EQ(FirstZeroIndex(full), 0);
    std::array<double, 10> gap{1.0, 0, 0.8};
    EXPECT_EQ(FirstZeroIndex(gap), 1);
}

// Halves round up: 0.125 gives 0.13 at two decimals, and 0.0005 gives 0.001 at three.
// RoundEidikoSAO applies the three-decimal rounding to the state in place.
TEST(SAOCases, RoundingToThreeAndTwoDecimals) {
    const struct {
        double in, three, two;
    } rows[] = {
        {0.66666, 0.667, 0.67}, {0.1234, 0.123, 0.12}, {0.0005, 0.001, 0.0},
        {1.2345, 1.235, 1.23},  {0.125, 0.125, 0.13},  {0.0, 0.0, 0.0},
    };
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(RoundSAO3(r.in), r.three) << r.in;
        EXPECT_DOUBLE_EQ(RoundSAO2(r.in), r.two) << r.in;
    }
    SAODialogState s;
    s.EidikoSAOValue = 0.66666;
    RoundEidikoSAO(s);
    EXPECT_DOUBLE_EQ(s.EidikoSAOValue, 0.667);
}
