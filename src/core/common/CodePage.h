#pragma once

#include <QString>

// The texts of the sheets' and declarations' record images are kept in code page 1253 (Greek,
// Latin without accents, a few signs). A character it lacks would be stored and printed as
// "?", so the boxes refuse it as it is typed or pasted, and a party from the register that
// holds one is told about.

// The first character of text the code page cannot hold, 0 when there is none. U+FFFD passes:
// it is what a byte of a damaged record reads as, and a box keeps what it was given.
char32_t FirstUnheld(const QString& text);
// Every character of text the code page cannot hold, each once, in order.
QString UnheldChars(const QString& text);

// A character's plain form that the code page holds, for a message to suggest: the letter
// without the marks the code page lacks (Ü U, É E, ῗ ϊ), a compatibility form (ﬁ fi), or for
// a few letters without a decomposition a spelling (Ł L, Ø O, ß ss); empty when there is none.
QString PlainForm(char32_t c);

// A character as a message names it: «Ü», and its number where it shows nothing of itself.
QString CharName(char32_t c);

// What a box says when it refuses a typed or pasted character, its text left as it was.
QString RefusedCharMessage(char32_t c);
