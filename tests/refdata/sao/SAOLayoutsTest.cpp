/*
 * Checks ConditionLayout, which turns a classified and parameterised SAODialogState into an
 * SAOLayout. The layout has Found, a Boxes bitmask, a PlotArea mode and optional label texts in
 * Lines. LayoutOf runs the three steps in the order the dialog needs: classify, load parameters,
 * lay out. Line turns an unset entry into the marker "<design>", so tests can tell it apart from
 * an empty string that clears a label.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/sao/CalcSAODLayouts.h"
#include "refdata/sao/CalcSAODParams.h"
#include "refdata/sao/CalcSAODRules.h"

namespace {

// resultLabel goes straight to ConditionLayout, and for some municipalities it picks the wording,
// as 1364 shows below.
SAOLayout LayoutOf(qint32 dimos, const char* code, const QString& resultLabel = {}) {
    SAODialogState s;
    ClassifySAOCase(s, dimos, QString::fromUtf8(code));
    SetEidikoSAOParams(s);
    return ConditionLayout(s, resultLabel);
}

QString Line(const SAOLayout& l, int lb) {
    // Lines[0] holds lb2, so label k is at k − 2 (lb9 → 7); k below 2 would wrap around through
    // size_t.
    return l.Lines[size_t(lb - 2)].value_or(QStringLiteral("<design>"));
}

} // namespace

// All five rules of 48 share one layout: a single box, no area row, three lines of text, and lb5
// to lb9 cleared.
TEST(SAOLayouts, TheLinesOfThe10382PlotsForEveryRuleOf48) {
    for (const char* code : {"D1", "D2", "D3", "D4", "D5"}) {
        const SAOLayout l = LayoutOf(48, code);
        ASSERT_TRUE(l.Found) << code;
        EXPECT_EQ(l.Boxes, 0b1) << code;
        EXPECT_EQ(l.PlotArea, SAOLayout::NoPlotArea) << code;
        EXPECT_EQ(Line(l, 2),
                  QStringLiteral("Το οικόπεδο υπήρχε την 10.3.82, έχει εμβαδό μικρότερο"));
        EXPECT_EQ(Line(l, 3),
                  QStringLiteral("των 150 τμ αφου αφαιρεθεί η εισφορά σε γή και συνολική"));
        EXPECT_EQ(Line(l, 4), QStringLiteral("επιφάνεια ορόφου μικρότερη των 120 τμ (Ν. 1337/83)"));
        for (int lb = 5; lb <= 9; ++lb)
            EXPECT_EQ(Line(l, lb), QString()) << code << " lb" << lb;
    }
}

// 667 leaves lb2 unset but fills lb3 and lb4. 145 combines box mask 0b1101 with cb10 on lb9's row.
TEST(SAOLayouts, LinesAsStoredWithTheirBoxes) {
    const SAOLayout l667 = LayoutOf(667, "D3");
    EXPECT_EQ(Line(l667, 2), QStringLiteral("<design>"));
    EXPECT_EQ(Line(l667, 3), QStringLiteral("Το οικόπεδο είναι :"));
    EXPECT_EQ(Line(l667, 4),
              QStringLiteral("α)μικρότερο των 150 τμ και επιφ. ορόφων μικρότερη 120 τμ  ή"));

    const SAOLayout l145 = LayoutOf(145, "D2");
    EXPECT_EQ(l145.Boxes, 0b1101);
    EXPECT_TRUE(l145.Cb10OnLb9);
    EXPECT_EQ(Line(l145, 2), QStringLiteral("1. ΠΥΚΝΟΔΟΜΗΜΕΝΑ"));
    EXPECT_EQ(Line(l145, 6), QStringLiteral("2. ΑΡΑΙΟΔΟΜΗΜΕΝΑ ΚΑΙ ΑΔΟΜΗΤΑ"));
    EXPECT_EQ(Line(l145, 7), QStringLiteral("Το οικόπεδο έχει εμβαδό μέχρι 250 τμ και η συνολική"));
    EXPECT_EQ(Line(l145, 9),
              QStringLiteral("Το οικόπεδο δεν ανήκει σε καμμία από τις παραπάνω περιπτώσεις"));

    EXPECT_EQ(LayoutOf(229, "D1").Boxes, 0b11111);
    EXPECT_EQ(Line(LayoutOf(57, "D1"), 6),
              QStringLiteral("Το οικόπεδο έχει εμβαδό μέχρι 240 τμ και η συνολική"));
    EXPECT_EQ(Line(LayoutOf(101, "D2"), 4),
              QStringLiteral("επιφάνεια ορόφων μικρότερη των  120 τμ (Ν. 1337/83)"));
    EXPECT_EQ(Line(LayoutOf(78, "D2"), 7),
              QStringLiteral("επιφάνεια των ορόφων δεν ξεπερνά τα 120 τμ.ή ανήκει στον Τομέα Δ"));
    // Slips and Latin letters stay as the law's text has them.
    EXPECT_EQ(Line(LayoutOf(214, "D1"), 4), QStringLiteral("Το οικόπεδο ανήκει στον Τομέα B"));
    EXPECT_EQ(Line(LayoutOf(1433, "D1"), 2),
              QStringLiteral("ΤΟΜΕΑΣ Α (Παλσιός Οικισμός Ασπροχώματος)"));
    EXPECT_EQ(Line(LayoutOf(10075, "D9"), 6),
              QStringLiteral("Το οικόπεδο βρίσκεται στον ΤΟΜΕΑ IΙI"));
}

// 226 and 111 differ only in the caption mode of the area row. 75/D4 is found with an area row and
// no boxes.
TEST(SAOLayouts, PlotAreaRows) {
    EXPECT_EQ(LayoutOf(226, "D2").PlotArea, SAOLayout::PlotAreaDesignCaption);
    EXPECT_EQ(LayoutOf(111, "D1").PlotArea, SAOLayout::PlotAreaCaption);
    const SAOLayout l75 = LayoutOf(75, "D4");
    EXPECT_TRUE(l75.Found);
    EXPECT_EQ(l75.PlotArea, SAOLayout::PlotAreaCaption);
    EXPECT_EQ(l75.Boxes, 0);
    EXPECT_EQ(LayoutOf(359, "D3").Boxes, 0);
    EXPECT_EQ(Line(LayoutOf(370, "D4"), 2),
              QStringLiteral("Χώρος Πολιτιστικού κέντρου - καταστημάτων"));
    EXPECT_EQ(Line(LayoutOf(709, "D3"), 2),
              QStringLiteral("Τουριστικές Εγκαταστάσεις ή κτίρια κοινής ωφέλειας"));
    EXPECT_FALSE(LayoutOf(25, "D1").Found); // kind 5 asks the area only
}

// For 1364 the label passed in decides, whatever the code: "D1" gives the first wording and "D2"
// the other. With no label, 224 gets the first wording and 10314 the other.
TEST(SAOLayouts, PublicUseWordingFollowsTheMunicipalityAndTheChosenCode) {
    const QString first = QStringLiteral("κτιρίου κοινής οφελείας.");
    const QString other = QStringLiteral("κτίριο κοινής οφελείας επιφανείας πέραν των 300 τμ.");
    EXPECT_EQ(Line(LayoutOf(1364, "D1", QStringLiteral("D1")), 3), first);
    EXPECT_EQ(Line(LayoutOf(1364, "D2", QStringLiteral("D2")), 3), other);
    EXPECT_EQ(Line(LayoutOf(1364, "D1", QStringLiteral("D2")), 3), other);
    EXPECT_EQ(Line(LayoutOf(224, "D2"), 3), first);
    EXPECT_EQ(Line(LayoutOf(10314, "D4"), 3), other);
    const SAOLayout l851 = LayoutOf(851, "D2");
    EXPECT_EQ(l851.Boxes, 0b111);
    EXPECT_EQ(Line(l851, 6),
              QStringLiteral("Το οικόπεδο προέρχεται από διανομή του Υπουργείου Γεωργίας"));
    // The neighbouring municipalities 851 and 852 differ in their third box.
    EXPECT_EQ(LayoutOf(852, "D2").Boxes, 0b011);
}
