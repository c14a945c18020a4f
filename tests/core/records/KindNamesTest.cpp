/*
 * Checks the ownership suffix chosen for a text or an integer code, and checks that the kind-name
 * tables are indexed by sheet kind, with empty strings just outside the kinds in use.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/KindNames.h"

TEST(KyriotitaSuffix, EmptyAndZeroAreFullOwnershipLegalPersonKindsPrintNothing) {
    // Only empty, 0, 1 and 2 give a suffix, and empty gives the same one as 0. The inputs 3, 4, -1
    // and 12 all give an empty string. SCOPED_TRACE labels any failure with its input text.
    const struct {
        const char* text;
        const char* suffix;
    } cases[] = {
        {"", "(Π.Κ.)"}, {"0", "(Π.Κ.)"}, {"1", "(Ψ.Κ.)"}, {"2", "(Επικαρπία)"},
        {"3", ""},      {"4", ""},       {"-1", ""},      {"12", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KyriotitaSuffix(QString::fromUtf8(c.text)), QString::fromUtf8(c.suffix));
    }
    EXPECT_EQ(KyriotitaSuffixOf(2), QStringLiteral("(Επικαρπία)"));
    EXPECT_TRUE(KyriotitaSuffixOf(4).isEmpty());
}

TEST(KindNames, AreIndexedBySheetKind) {
    EXPECT_EQ(FyaaKindNames[1], QStringLiteral("Κατοικία - Διαμέρισμα"));
    EXPECT_EQ(FyaaKindShortNames[5], QStringLiteral("Θέση σταθ."));
    EXPECT_EQ(KapaKindNames[11], QStringLiteral("Κατοικία πλήν Μονοκατοικίας"));
    EXPECT_EQ(KapaKindShortNames[19], QStringLiteral("Λοιπά Κτιρία"));
    EXPECT_EQ(KapaKindDescrNames[14], QStringLiteral("Βιομηχανικό κτήριο / Σταθμός αυτοκινήτων"));
    EXPECT_EQ(KapaKindArticleNames[18], QStringLiteral("Οι Αθλ. Εγκαταστάσεις"));
    // The Fyaa tables are filled for kinds 1 and 5 and the Κ tables for 11 and 19; these checks
    // probe the empty slots on both sides of each range.
    EXPECT_TRUE(FyaaKindNames[0].isEmpty());
    EXPECT_TRUE(FyaaKindNames[6].isEmpty());
    EXPECT_TRUE(KapaKindNames[10].isEmpty());
    EXPECT_TRUE(KapaKindNames[20].isEmpty());
}
