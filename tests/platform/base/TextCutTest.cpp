#include <gtest/gtest.h>

#include "platform/base/TextCut.h"

using namespace Qt::StringLiterals;

// A character written with two places stays whole or goes whole; any other cut is the text's
// first places.
TEST(CutToLength, NeverPartsACharacterWrittenWithTwoPlaces) {
    const QString text = u"ΑΒ😀Γ"_s; // Α Β, the emoji's two halves, Γ
    const struct {
        qsizetype length;
        QString cut;
    } cases[] = {
        {-1, QString()}, {0, QString()}, {2, u"ΑΒ"_s}, {3, u"ΑΒ"_s},
        {4, u"ΑΒ😀"_s},   {5, text},      {9, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(CutToLength(text, c.length), c.cut);
    }
    EXPECT_EQ(CutToLength(u"😀😀"_s, 1), QString())
        << "nothing of a first character that does not fit";
}
