/*
 * Checks SearchText, which folds Greek and Latin text to capitals without accents (final ς becomes
 * Σ). It also checks NearestPosition, a lower-bound search over sorted keys by folded text, and
 * the key rules of three picker grids. Each rule function maps a key, its modifiers and its text
 * to a GridKeyAction. The action's What says whether the key passes to the grid, is swallowed,
 * clears or shortens the search, chooses, closes, or adds a character to the search. Its Char
 * holds the character that is added.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/common/SearchText.h"
#include "core/pickers/PickerKeys.h"

using namespace Qt::StringLiterals;

TEST(SearchText, FoldsCaseAndAccentsOfGreekAndLatin) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Παπαδόπουλος", "ΠΑΠΑΔΟΠΟΥΛΟΣ"},
        {"ΆΝΝΑ", "ΑΝΝΑ"},
        {"Ϊάσονας", "ΙΑΣΟΝΑΣ"},
        {"ΐ ΰ ώ ή έ ί ύ ό", "Ι Υ Ω Η Ε Ι Υ Ο"},
        {"Müller o'neil", "MULLER O'NEIL"},
        {"Α΄ ΑΘΗΝΩΝ", "Α΄ ΑΘΗΝΩΝ"},
        {"012.34", "012.34"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(SearchText, NearestPositionIsTheFirstKeyEqualToOrFollowingTheText) {
    const QStringList keys = {u"ΑΒΓ"_s, u"ΑΒΔ"_s, u"ΑΒΔ"_s, u"ΚΑ"_s};
    // Returns a reference into keys, so nothing is copied per probe.
    const auto at = [&](int i) -> const QString& { return keys[i]; };
    // The text "αβδ" folds to "ΑΒΔ", and the first of the two equal keys is at 1. "ΑΒΕ" falls
    // between "ΑΒΔ" and "ΚΑ", giving 3. "Ω" is past every key, giving the count 4. With 0 keys the
    // result is 0, and at is never called.
    EXPECT_EQ(NearestPosition(4, at, u"αβδ"_s), 1);
    EXPECT_EQ(NearestPosition(4, at, u"ΑΒΕ"_s), 3);
    EXPECT_EQ(NearestPosition(4, at, u"Ω"_s), 4);
    EXPECT_EQ(NearestPosition(0, at, u"Α"_s), 0);
}

TEST(PickerKeys, TheRulesOfThePartiesGrid) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        GridKeyEffect what;
        const char* typed;
    } cases[] = {
        {Qt::Key_4, Qt::AltModifier, "4", GridKeyEffect::Pass, ""},
        {Qt::Key_Return, Qt::AltModifier, "\r", GridKeyEffect::Pass, ""},
        {Qt::Key_Insert, Qt::NoModifier, "", GridKeyEffect::Swallow, ""},
        {Qt::Key_Insert, Qt::ShiftModifier, "", GridKeyEffect::Swallow, ""},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_PageUp, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_PageDown, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_Home, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_Up, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_Down, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_End, Qt::NoModifier, "", GridKeyEffect::Pass, ""},
        {Qt::Key_Return, Qt::NoModifier, "\r", GridKeyEffect::Choose, ""},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", GridKeyEffect::Choose, ""},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", GridKeyEffect::Close, ""},
        {Qt::Key_A, Qt::NoModifier, "a", GridKeyEffect::Search, "A"},
        {Qt::Key_Q, Qt::ShiftModifier, "Q", GridKeyEffect::Search, "Q"},
        {Qt::Key_unknown, Qt::NoModifier, "α", GridKeyEffect::Search, "Α"},
        {Qt::Key_unknown, Qt::NoModifier, "ς", GridKeyEffect::Search, "Σ"},
        {Qt::Key_unknown, Qt::NoModifier, "Ω", GridKeyEffect::Search, "Ω"},
        {Qt::Key_unknown, Qt::NoModifier, "ά", GridKeyEffect::Pass, ""},
        {Qt::Key_unknown, Qt::NoModifier, "Ά", GridKeyEffect::Pass, ""},
        {Qt::Key_Space, Qt::NoModifier, " ", GridKeyEffect::Search, " "},
        {Qt::Key_Period, Qt::NoModifier, ".", GridKeyEffect::Search, "."},
        {Qt::Key_7, Qt::KeypadModifier, "7", GridKeyEffect::Search, "7"},
        {Qt::Key_Minus, Qt::NoModifier, "-", GridKeyEffect::Pass, ""},
        {Qt::Key_A, Qt::ControlModifier, "\x01", GridKeyEffect::Pass, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const GridKeyAction a = CustListGridKey(c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(int(a.What), int(c.what));
        // When no character is typed, Char holds a null character. Removing it leaves an empty
        // text to compare with "".
        EXPECT_EQ(QString(a.Char).remove(QChar()), QString::fromUtf8(c.typed));
    }
}

TEST(PickerKeys, TheRulesOfTheTaxOfficeGrid) {
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        GridKeyEffect what;
        const char* typed;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier, "a", GridKeyEffect::Pass, ""},
        {Qt::Key_A, Qt::AltModifier, "a", GridKeyEffect::Search, "Α"}, // Alt is no bar here
        {Qt::Key_Insert, Qt::ShiftModifier, "", GridKeyEffect::Swallow, ""},
        {Qt::Key_PageDown, Qt::NoModifier, "", GridKeyEffect::ClearSearch, ""},
        {Qt::Key_Return, Qt::NoModifier, "\r", GridKeyEffect::Choose, ""},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", GridKeyEffect::Close, ""},
        {Qt::Key_A, Qt::NoModifier, "a", GridKeyEffect::Search, "Α"},
        {Qt::Key_T, Qt::ShiftModifier, "T", GridKeyEffect::Search, "Τ"},
        {Qt::Key_unknown, Qt::NoModifier, "ά", GridKeyEffect::Search, "Α"},
        {Qt::Key_unknown, Qt::NoModifier, "Ά", GridKeyEffect::Search, "Ά"},
        {Qt::Key_unknown, Qt::NoModifier, "ϊ", GridKeyEffect::Pass, ""},
        {Qt::Key_BracketLeft, Qt::NoModifier, "[", GridKeyEffect::Search, "["},
        {Qt::Key_Minus, Qt::NoModifier, "-", GridKeyEffect::Pass, ""},
        {Qt::Key_5, Qt::NoModifier, "5", GridKeyEffect::Search, "5"},
        {Qt::Key_Period, Qt::NoModifier, ".", GridKeyEffect::Search, "."},
        {Qt::Key_unknown, Qt::NoModifier, "ж", GridKeyEffect::Pass, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Called with the same key, modifiers and text as the parties grid, so the two rule sets
        // can be compared case by case.
        const GridKeyAction a = DOYSGridKey(c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(int(a.What), int(c.what));
        EXPECT_EQ(QString(a.Char).remove(QChar()), QString::fromUtf8(c.typed));
    }
}

TEST(PickerKeys, TheRulesOfTheStreetGrid) {
    const struct {
        int key;
        const char* text;
        GridKeyEffect what;
        const char* typed;
    } cases[] = {
        {Qt::Key_D, "d", GridKeyEffect::Search, "Δ"},
        {Qt::Key_unknown, "Ω", GridKeyEffect::Search, "Ω"},
        {Qt::Key_Space, " ", GridKeyEffect::Search, " "},
        {Qt::Key_Period, ".", GridKeyEffect::Search, "."},
        {Qt::Key_7, "7", GridKeyEffect::Search, "7"},
        {Qt::Key_unknown, "ά", GridKeyEffect::Search, "Α"},
        {Qt::Key_Minus, "-", GridKeyEffect::Pass, ""},
        {Qt::Key_Return, "\r", GridKeyEffect::Pass, ""}, // the grid chooses
        {Qt::Key_Backspace, "\b", GridKeyEffect::Shorten, ""},
        {Qt::Key_Down, "", GridKeyEffect::Pass, ""}, // the grid moves
        {Qt::Key_unknown, "ab", GridKeyEffect::Pass, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares the effect and the typed character the same way as the two grids above.
        const GridKeyAction a = StreetListGridKey(c.key, QString::fromUtf8(c.text));
        EXPECT_EQ(int(a.What), int(c.what));
        EXPECT_EQ(QString(a.Char).remove(QChar()), QString::fromUtf8(c.typed));
    }
}
