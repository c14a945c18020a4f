#pragma once

#include <QString>
#include <optional>

// The texts of the sheets' and declarations' record images are kept in code page 1253 (Greek,
// Latin without accents, a few signs). A character it lacks would be stored and printed as
// "?", so the boxes refuse it as it is typed or pasted, and a party from the register that
// holds one is told about. U+FFFD, what a damaged byte reads as, is one of them.

// Whether a box's text may hold line breaks (a memo's CR, LF or CR LF).
enum class LineBreaks { Refused, Kept };
// The letters a box takes: the code page's, or any where its text has a column or file of its
// own (a sheet's description, an act's notes). Either way no control character and no U+FFFD.
enum class Letters { CodePage, Any };

// A control character (C0, DEL, C1): no letter of any text.
bool IsControlChar(char32_t c);
// A lone half of a character written with two UTF-16 places (a surrogate without its pair):
// no letter of any text either, and stored as «?» or as another character.
bool IsLoneHalf(char32_t c);
// Whether a box takes the character into a record's text: the code page holds it (any letter
// does where the box keeps any, but U+FFFD and a lone half) and it is no control character (C0,
// DEL, C1), the line breaks aside where they are kept.
bool BoxTakes(char32_t c, LineBreaks breaks = LineBreaks::Refused,
              Letters letters = Letters::CodePage);
// The first character of text a box refuses, none when it takes them all; NUL is one like any,
// and a lone half is one of its own.
std::optional<char32_t> FirstRefused(const QString& text, LineBreaks breaks = LineBreaks::Refused,
                                     Letters letters = Letters::CodePage);
// Every character of text a record's box refuses (one the code page cannot hold, or a control
// character), each once, in order.
QString UnheldChars(const QString& text);
// The text with a space for each control character, a CR LF one: a register's text as a
// record's box can keep it.
QString ControlsSpaced(const QString& text);

// A character's plain form that the code page holds, for a message to suggest: the letter
// without the marks the code page lacks (Ü U, É E, ῗ ϊ), a compatibility form (ﬁ fi), or for
// a few letters without a decomposition a spelling (Ł L, Ø O, ß ss); empty when there is none.
QString PlainForm(char32_t c);

// A character as a message names it: «Ü», and its number where it shows nothing of itself; a
// control character by its number alone (U+0000), a tab or line break with its name.
QString CharName(char32_t c);

// What a box says when it refuses a typed or pasted character, its text left as it was.
QString RefusedCharMessage(char32_t c);
// What a box of capacity places says when a character written with two places would have only
// one left: cut, half of it would stay. c: the character, none when it is not known.
QString UnfitCharMessage(std::optional<char32_t> c, qsizetype capacity);
// What a box of capacity places says when a text pasted, dropped or composed into it would not
// fit whole: nothing of it goes in. The text is named by its start when it is long.
QString UnfitTextMessage(const QString& text, qsizetype capacity);
// A text brought in as a message names it: whole, or by a start enough to know it by.
QString NamedText(const QString& text);
