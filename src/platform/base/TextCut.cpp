#include "TextCut.h"

QString CutToLength(const QString& text, qsizetype length) {
    if (length >= text.size())
        return text;
    if (length <= 0)
        return {};
    // The cut falls between a character's two halves: the character goes.
    if (text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    return text.left(length);
}
