#pragma once

#include <QByteArray>
#include <QString>

// Record images keep their texts in code page 1253. A character the code page lacks is
// written as "?"; a byte the code page leaves undefined reads as U+FFFD.
QByteArray ToCp1253(const QString& text);
// The first capacity characters at most into out; the number of bytes written.
int ToCp1253(const QString& text, char* out, int capacity);
QString FromCp1253(const QByteArray& bytes);
QString FromCp1253(const char* data, int size);

// Whether the code page holds the character ("?" itself included; U+FFFD not).
bool Cp1253Holds(char32_t c);
// The text as a record image keeps it: each UTF-16 unit the code page lacks becomes "?".
QString Cp1253Kept(const QString& text);

// A text file of ours (UTF-8) or one brought from the old office machine (code page 1253). A
// UTF-8 file with a damaged byte, or cut in the middle of a letter, still reads as UTF-8 with
// that character replaced by U+FFFD; code page 1253 Greek is never UTF-8 letter after letter.
QString FromUtf8OrCp1253(const QByteArray& bytes);
