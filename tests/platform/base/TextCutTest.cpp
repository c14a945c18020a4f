#include <gtest/gtest.h>

#include "platform/base/TextCut.h"

using namespace Qt::StringLiterals;

// A character as the eye sees it stays whole or goes whole; any other cut is the text's first
// places.
TEST(CutToLength, NeverPartsACharacterAsTheEyeSeesIt) {
    const QString text = u"ΑΒ😀Γ"_s;          // Α Β, the emoji's two halves, Γ
    const QString thumb = u"ΑΒ👍🏽"_s; // the thumb and its skin tone, two places each
    const QString accent = u"Εα\u0301Β"_s;   // α with its accent as a mark of its own
    const QString flag = u"🇬🇷Α"_s;           // two letters of a region, two places each
    const struct {
        QString text;
        qsizetype length;
        QString cut;
    } cases[] = {
        {text, -1, QString()},
        {text, 0, QString()},
        {text, 2, u"ΑΒ"_s},
        {text, 3, u"ΑΒ"_s},
        {text, 4, u"ΑΒ😀"_s},
        {text, 5, text},
        {text, 9, text},
        {u"😀😀"_s, 1, QString()}, // nothing of a first character that does not fit
        {thumb, 3, u"ΑΒ"_s},
        {thumb, 4, u"ΑΒ"_s}, // the thumb without its tone would be another character
        {thumb, 5, u"ΑΒ"_s},
        {thumb, 6, thumb},
        {accent, 2, u"Ε"_s},
        {accent, 3, u"Εα\u0301"_s},
        {flag, 2, QString()},
        {flag, 4, u"🇬🇷"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " to " + std::to_string(c.length));
        EXPECT_EQ(CutToLength(c.text, c.length), c.cut);
    }
}
