/*
 * Tests the helpers that decide which characters a record or a box may keep, and that word the
 * messages for a refused character or a text too long. For each character, Cp1253Holds,
 * FirstRefused and Cp1253Kept must agree: a held character passes and survives a round trip, while
 * an unheld one is reported and comes back as question marks. BoxTakes and FirstRefused accept
 * options for line breaks and for any letter. Controls, the replacement character and lone
 * surrogate halves are refused under every option, and only CR and LF pass when line breaks are
 * kept.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/common/CodePage.h"
#include "platform/record/Cp1253.h"

using namespace Qt::StringLiterals;

namespace {

// A character, whether the records' code page holds it (asked of the converter, never of a
// table of ours), and the plain form a message suggests for it.
struct CharCase {
    const char* what;
    char32_t c;
    bool held;
    QString plain;
};

} // namespace

TEST(CodePage, EachCharacterIsHeldOrRefusedWithItsPlainForm) {
    const CharCase cases[] = {
        {"Greek capital iota with dialytika", U'Ϊ', true, {}},
        {"Greek small upsilon with dialytika and tonos", U'ΰ', true, {}},
        {"Greek small alpha with tonos", U'ά', true, {}},
        {"final sigma", U'ς', true, {}},
        {"euro sign", U'€', true, {}},
        {"question mark", U'?', true, {}},
        {"Latin U with diaeresis", U'Ü', false, u"U"_s},
        {"Latin small e with acute", U'é', false, u"e"_s},
        {"Latin E with acute", U'É', false, u"E"_s},
        {"Latin L with stroke", U'Ł', false, u"L"_s},
        {"sharp s", U'ß', false, u"ss"_s},
        {"ligature fi", U'ﬁ', false, u"fi"_s},
        {"Greek iota with dialytika and perispomeni keeps the dialytika", U'ῗ', false, u"ϊ"_s},
        {"Greek alpha with psili", U'ἀ', false, u"α"_s},
        {"emoji", U'😀', false, {}},
        {"CJK ideograph", U'中', false, {}},
    };
    for (const CharCase& k : cases) {
        SCOPED_TRACE(k.what);
        // fromUcs4 yields the UTF-16 form, which is two units for the emoji.
        const QString one = QString::fromUcs4(&k.c, 1);
        EXPECT_EQ(Cp1253Holds(k.c), k.held);
        // The character sits between held Greek letters, so it is the only candidate for refusal.
        EXPECT_EQ(FirstRefused(u"ΑΒ"_s + one + u"Γ"_s),
                  k.held ? std::nullopt : std::optional<char32_t>(k.c));
        // An unheld character returns as one question mark per UTF-16 unit, so the emoji becomes
        // two.
        EXPECT_EQ(Cp1253Kept(one), k.held ? one : QString(one.size(), u'?'))
            << "stored and read back";
        if (k.held)
            continue;
        EXPECT_EQ(PlainForm(k.c), k.plain);
        const QString message = RefusedCharMessage(k.c);
        EXPECT_TRUE(message.contains(u"«"_s + one + u"»"_s)) << message.toStdString();
        // The message suggests a replacement only when a plain form exists.
        EXPECT_EQ(message.contains(u"Γράψτε «%1» στη θέση του"_s.arg(k.plain)), !k.plain.isEmpty())
            << message.toStdString();
    }
}

TEST(CodePage, ACharacterThatShowsNothingIsNamedByItsNumberAndTheLostOnesAreListedOnce) {
    // A character that displays nothing is also given its code point; a visible one is only
    // quoted.
    EXPECT_EQ(CharName(U'\u200B'), u"«\u200B» (U+200B)"_s);
    EXPECT_EQ(CharName(U'Ü'), u"«Ü»"_s);
    // Each unheld character is listed once, in the order it first appears.
    EXPECT_EQ(UnheldChars(u"MÜLLER JOSÉ MÜLLER"_s), u"ÜÉ"_s);
    EXPECT_EQ(FirstRefused(QString(QChar(0xFFFF))), 0xFFFFu) << "a noncharacter is not held";
    EXPECT_EQ(FirstRefused(u"ΑΒΓ ΔΕ 12,5"_s), std::nullopt);
    // An empty text has nothing to refuse.
    EXPECT_EQ(FirstRefused(QString()), std::nullopt);
}

// What a damaged byte reads as, half a character, and the characters that are no letters: the
// code page holds the controls but a record's text keeps none, nor does a box that keeps any
// letter, and a memo keeps only its line breaks.
TEST(CodePage, ControlCharactersTheReplacementCharacterAndLoneHalvesAreRefusedAndNamed) {
    const struct {
        const char* what;
        char32_t c;
        bool memoKeeps;
        QString name;
    } cases[] = {
        {"NUL", 0x00, false, u"U+0000"_s},
        {"0x01", 0x01, false, u"U+0001"_s},
        {"TAB", 0x09, false, u"U+0009 (στηλοθέτης)"_s},
        {"LF", 0x0A, true, u"U+000A (αλλαγή γραμμής)"_s},
        {"CR", 0x0D, true, u"U+000D (αλλαγή γραμμής)"_s},
        {"ESC", 0x1B, false, u"U+001B"_s},
        {"DEL", 0x7F, false, u"U+007F"_s},
        {"C1 next line", 0x85, false, u"U+0085"_s},
        {"replacement character", 0xFFFD, false, u"«\uFFFD»"_s},
        {"first half alone", 0xD83D, false, u"U+D83D (μισός χαρακτήρας)"_s},
        {"second half alone", 0xDE00, false, u"U+DE00 (μισός χαρακτήρας)"_s},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Every case is at most 0xFFFF, so one char16_t carries it, and each half of a surrogate
        // pair is placed alone.
        const QString text = u"ΑΒ"_s + QChar(char16_t(k.c)) + u"ΓΔ"_s;
        EXPECT_FALSE(BoxTakes(k.c));
        // Keeping line breaks lets CR and LF through and nothing else in this table; allowing any
        // letter changes nothing for these characters.
        EXPECT_EQ(BoxTakes(k.c, LineBreaks::Kept), k.memoKeeps);
        EXPECT_FALSE(BoxTakes(k.c, LineBreaks::Refused, Letters::Any));
        EXPECT_EQ(BoxTakes(k.c, LineBreaks::Kept, Letters::Any), k.memoKeeps);
        EXPECT_EQ(FirstRefused(text), k.c);
        EXPECT_EQ(FirstRefused(text, LineBreaks::Kept),
                  k.memoKeeps ? std::nullopt : std::optional<char32_t>(k.c));
        EXPECT_EQ(CharName(k.c), k.name);
        const QString message = RefusedCharMessage(k.c);
        EXPECT_TRUE(message.startsWith(u"Ο χαρακτήρας "_s + k.name + u" δεν μπορεί"_s))
            << message.toStdString();
        // The wording for control characters appears exactly when IsControlChar is true.
        EXPECT_EQ(message.contains(u"χαρακτήρας ελέγχου"_s), IsControlChar(k.c))
            << "a control character is not stored as «?»: " << message.toStdString();
        EXPECT_FALSE(message.contains(u"1253"_s))
            << "refused whatever letters the box keeps: " << message.toStdString();
        EXPECT_EQ(PlainForm(k.c), QString());
    }
    // CR LF passes when line breaks are kept, so the tab is the first refusal.
    EXPECT_EQ(FirstRefused(u"ΑΒ\r\nΓΔ\tΕ"_s, LineBreaks::Kept), U'\t');
    // Allowing any letter lets Ü and the emoji through, so the replacement character is refused
    // first.
    EXPECT_EQ(FirstRefused(u"MÜLLER 😀 Α\uFFFDΒ"_s, LineBreaks::Refused, Letters::Any), 0xFFFDu);
    EXPECT_EQ(FirstRefused(u"MÜLLER 😀 ŁÓDŹ\r\n"_s, LineBreaks::Kept, Letters::Any), std::nullopt);
    // left(1) of the emoji keeps only its first surrogate, 0xD83D, which is refused even under the
    // loosest options.
    EXPECT_EQ(FirstRefused(u"😀"_s.left(1) + u"ΑΒ"_s, LineBreaks::Kept, Letters::Any), 0xD83Du);
    EXPECT_TRUE(RefusedCharMessage(0xD83D).contains(u"το μισό ενός χαρακτήρα"_s));
    // Control characters and the replacement character count as unheld, each listed once in order
    // of first appearance.
    EXPECT_EQ(UnheldChars(u"Α\uFFFDΒ\tΓ\uFFFD\r\n"_s), u"\uFFFD\t\r\n"_s);
}

// A register's text handed to a record's box: a space for each control character, a CR LF one.
TEST(CodePage, AControlCharacterBecomesASpaceAndACrLfOne) {
    const struct {
        QString text, spaced;
    } cases[] = {
        {u"ΟΔΟΣ\tΠΡΩΤΗ"_s, u"ΟΔΟΣ ΠΡΩΤΗ"_s},
        {u"ΟΔΟΣ\r\nΠΡΩΤΗ"_s, u"ΟΔΟΣ ΠΡΩΤΗ"_s},
        {u"Α\rΒ\nΓ"_s, u"Α Β Γ"_s},
        {u"Α\n\rΒ"_s, u"Α  Β"_s},
        {u"Α\r\n\r\nΒ"_s, u"Α  Β"_s},
        {u"Α"_s + QChar(0) + u"\x1b\x7f\u0085Β"_s, u"Α    Β"_s},
        {u"\r"_s, u" "_s},
        {u"MÜLLER Α\uFFFDΒ"_s, u"MÜLLER Α\uFFFDΒ"_s},
        {QString(), QString()},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ControlsSpaced(k.text), k.spaced) << k.text.toStdString();
}

// A text that does not fit is named whole when short, by its start when long, a character at
// the cut left out whole; the box's places are counted in the message.
TEST(CodePage, ATextThatDoesNotFitIsNamedByItsStartWhenLong) {
    const QString thumbs = QString(23, u'Α') + u"👍🏽ΒΓ"_s; // the 24th place inside the thumb
    // Up to 24 characters are named whole. A longer text shows its first 24 and an ellipsis, but a
    // character the cut would split is dropped whole: the thumbs case shows only 23. A capacity of
    // 1 uses the singular wording.
    const struct {
        QString text;
        qsizetype capacity;
        QString named, places;
    } cases[] = {
        {u"12345678901"_s, 9, u"«12345678901»"_s, u"κρατά 9 θέσεις."_s},
        {u"2-"_s, 1, u"«2-»"_s, u"κρατά μία θέση."_s},
        {QString(24, u'Α'), 20, u"«"_s + QString(24, u'Α') + u"»"_s, u"20 θέσεις"_s},
        {QString(25, u'Α'), 20, u"«"_s + QString(24, u'Α') + u"…»"_s, u"20 θέσεις"_s},
        {thumbs, 20, u"«"_s + QString(23, u'Α') + u"…»"_s, u"20 θέσεις"_s},
    };
    for (const auto& k : cases) {
        const QString message = UnfitTextMessage(k.text, k.capacity);
        EXPECT_TRUE(message.startsWith(u"Το κείμενο "_s + k.named + u" δεν χωρά στο πεδίο"_s))
            << message.toStdString();
        EXPECT_TRUE(message.contains(k.places)) << message.toStdString();
        // Every such message ends by saying the field kept its previous content.
        EXPECT_TRUE(message.endsWith(u"Το πεδίο έμεινε όπως ήταν."_s)) << message.toStdString();
    }
}
