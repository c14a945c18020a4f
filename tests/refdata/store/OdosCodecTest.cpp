#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/OdosCodec.h"

namespace {

// A substitution unlike the identity: the alphabet reversed, the apostrophe stored as "~".
std::shared_ptr<AlphabetOdosCodec> ReversingCodec() {
    const QString plain = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ0123456789 .-()/");
    QString stored = plain;
    std::reverse(stored.begin(), stored.end());
    return std::make_shared<AlphabetOdosCodec>(plain, stored, QLatin1Char('~'));
}

} // namespace

TEST(OdosCodec, TheShippedDataKeepsNamesAsTheyAre) {
    ResetRefData();
    EXPECT_EQ(EncodeOdosName(QStringLiteral("Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ")),
              QStringLiteral("Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"));
    EXPECT_EQ(DecodeOdosName(QStringLiteral("ΑΝΘΕΩΝ")), QStringLiteral("ΑΝΘΕΩΝ"));
}

TEST(OdosCodec, SubstitutesCharacterByCharacterBothWays) {
    ResetRefData();
    RefData().OdosCodec = ReversingCodec();
    const QString plain = QStringLiteral("Δ' ΠΑΡΟΔΟΣ 12");
    const QString stored = EncodeOdosName(plain);
    EXPECT_EQ(stored.size(), plain.size());
    EXPECT_EQ(stored[0], QLatin1Char('-')); // Δ, 4th of the alphabet, takes the 4th from its end
    EXPECT_EQ(stored[1], QLatin1Char('~'));
    EXPECT_NE(stored, plain);
    EXPECT_EQ(DecodeOdosName(stored), plain);
    EXPECT_EQ(EncodeOdosName(QString()), QString());
    // Characters in neither alphabet pass unchanged.
    EXPECT_EQ(EncodeOdosName(QStringLiteral("ά@")), QStringLiteral("ά@"));
    EXPECT_EQ(DecodeOdosName(QStringLiteral("ά@")), QStringLiteral("ά@"));
    ResetRefData();
}
