#include "TextCut.h"

#include <QTextBoundaryFinder>
#include <algorithm>

QString CutToLength(const QString& text, qsizetype length) {
    if (length >= text.size())
        return text;
    if (length <= 0)
        return {};
    // The cut falls inside a character as the eye sees it: the character goes whole.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(length);
    if (!clusters.isAtBoundary())
        length = std::max<qsizetype>(clusters.toPreviousBoundary(), 0);
    return text.left(length);
}
