/*
 * Finds typed text in picker cells regardless of case and accents, then maps the match back to the
 * shown text so it can be drawn. SearchRows walks rows and columns, using a whole-cell fold as a
 * quick filter, and FindFolded locates the span. GridHit::Marker encodes the hit for the marker
 * column, and MarkedColumn reads it back when drawing.
 */
#include "GridSearch.h"

#include "core/common/SearchText.h"

using namespace Qt::StringLiterals;

std::optional<TextSpan> FindFolded(const QString& shown, const QString& folded) {
    if (folded.isEmpty())
        return std::nullopt;
    // Each shown character folded on its own, remembering where every folded one came from.
    QString text;
    QList<int> from;
    text.reserve(shown.size());
    from.reserve(shown.size());
    // Folding one character or surrogate pair at a time lets from record, for each folded
    // character, the shown index it came from; one shown character can fold to none or to several.
    for (int i = 0; i < shown.size(); ++i) {
        const int width = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
        const QString part = SearchText(shown.mid(i, width));
        for (int k = 0; k < part.size(); ++k)
            from.append(i);
        text += part;
        // Skips the low surrogate already folded together with its high surrogate.
        i += width - 1;
    }
    const qsizetype at = text.indexOf(folded);
    if (at < 0)
        return std::nullopt;
    const int first = from[at];
    // Example: a match of length 3 starting at folded index 4 runs from shown position from[4] to
    // shown position from[6].
    int last = from[at + folded.size() - 1];
    // The accents that follow the last letter belong to it.
    while (last + 1 < shown.size() && SearchText(shown.at(last + 1)).isEmpty())
        ++last;
    return TextSpan{first, last - first + 1};
}

QString GridHit::Marker() const {
    return u"%1;%2;%3"_s.arg(col).arg(span.start).arg(span.length);
}

// Example: "2;5;3" gives 2; an empty marker, one starting with ";", or a non-number before the ";"
// gives -1.
int MarkedColumn(const QString& marker) {
    const qsizetype semi = marker.indexOf(QLatin1Char(';'));
    bool ok = false;
    const int col = marker.left(semi).toInt(&ok);
    return semi > 0 && ok ? col : -1;
}

std::optional<GridHit> SearchRows(int rowCount, int fromRow, bool backward,
                                  const QList<int>& columns,
                                  const std::function<QString(int row, int col)>& cell,
                                  const QString& typed) {
    const QString text = SearchText(typed);
    if (text.isEmpty() || columns.isEmpty())
        return std::nullopt;
    // The loop condition keeps r inside the rows, so a fromRow of -1 or rowCount returns nothing.
    for (int r = fromRow; r >= 0 && r < rowCount; r += backward ? -1 : 1) {
        for (const int col : columns) {
            const QString shown = cell(r, col);
            // The cheap test first; most cells hold nothing of it.
            if (!SearchText(shown).contains(text))
                continue;
            // When the span cannot be located in this cell, the search goes on with the next
            // column instead of stopping.
            if (const auto span = FindFolded(shown, text))
                return GridHit{r, col, *span};
        }
    }
    return std::nullopt;
}
