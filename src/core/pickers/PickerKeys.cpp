/*
 * Maps a key press in a picker's grid to a GridKeyAction. CustListGridKey and DOYSGridKey first
 * ignore their one held modifier, then take the keys CommonKey shares, and only then look at the
 * single printable character typed. StreetListGridKey knows only Backspace and then the character.
 * Each picker lets the space, "." and digits search through SearchesAlways, and adds its own
 * alphabet test.
 */
#include "PickerKeys.h"

#include "core/common/Common.h"
#include "platform/record/Cp1253.h"

namespace {

bool OnlyModifier(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier held) {
    // The keypad flag is masked out, so Alt with a keypad key still counts as Alt alone; Alt with
    // Shift does not match and goes on.
    return (modifiers & ~Qt::KeypadModifier) == held;
}

// The keys both pickers treat alike; Pass for the rest.
GridKeyEffect CommonKey(int key) {
    if (const GridKeyAction choice = ChoiceKey(key); choice.What != GridKeyEffect::Pass)
        return choice.What;
    switch (key) {
    case Qt::Key_Insert:
        return GridKeyEffect::Swallow;
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return GridKeyEffect::ClearSearch;
    case Qt::Key_Escape:
        return GridKeyEffect::Close;
    default:
        break;
    }
    return GridKeyEffect::Pass;
}

bool SearchesAlways(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('.') ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// The one character a key press typed, or a null character.
QChar Typed(const QString& text) {
    // Text of two or more characters, or a character that is not printable, gives the null
    // character, which no alphabet test lets through.
    return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

} // namespace

GridKeyAction ChoiceKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {GridKeyEffect::Choose, {}};
    return {};
}

GridKeyAction CustListGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (OnlyModifier(modifiers, Qt::AltModifier))
        return {};
    if (const GridKeyEffect k = CommonKey(key); k != GridKeyEffect::Pass)
        return {k, {}};
    const QChar c = Typed(text);
    const char16_t u = c.unicode();
    const bool latin = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    // Α to Ω and α to ω; the accented letters lie outside both ranges.
    const bool greek = (u >= 0x0391 && u <= 0x03A9) || (u >= 0x03B1 && u <= 0x03C9);
    if (!c.isNull() && (SearchesAlways(c) || latin || greek))
        return {GridKeyEffect::Search, c.toUpper()};
    return {};
}

GridKeyAction DOYSGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (OnlyModifier(modifiers, Qt::ControlModifier))
        return {};
    if (const GridKeyEffect k = CommonKey(key); k != GridKeyEffect::Pass)
        return {k, {}};
    QChar c = Typed(text);
    if (c.isNull())
        return {};
    c = GreekKey(c);
    const QByteArray coded = ToCp1253(QString(c));
    // Only a one-byte encoding gives a code; any other length gives 0, outside 65 to 217, so then
    // only SearchesAlways can let the character search.
    const int code = coded.size() == 1 ? quint8(coded.at(0)) : 0;
    if (SearchesAlways(c) || (code >= 65 && code <= 217))
        return {GridKeyEffect::Search, c};
    return {};
}

GridKeyAction StreetListGridKey(int key, const QString& text) {
    if (key == Qt::Key_Backspace)
        return {GridKeyEffect::Shorten, {}};
    QChar c = Typed(text);
    if (c.isNull())
        return {};
    c = GreekKey(c);
    const char16_t u = c.unicode();
    if (SearchesAlways(c) || (u >= 0x0391 && u <= 0x03A9))
        return {GridKeyEffect::Search, c};
    return {};
}
