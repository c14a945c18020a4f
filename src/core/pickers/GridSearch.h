#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The pickers' search: a text sought in the cells of some columns, without regard to case or
// accents (SearchText), the hit marked where it stands in the shown text.

// Where the search text (already SearchText) stands in a shown text: its first character and
// length in the shown text, accents and all; none when it is not there or is empty.
struct TextSpan {
    int start = 0;
    int length = 0;
};
std::optional<TextSpan> FindFolded(const QString& shown, const QString& folded);

// A hit: its row, its column and where the text stands in that cell.
struct GridHit {
    int row = -1;
    int col = -1;
    TextSpan span;
    // The marker column's text: "column;position;length".
    QString Marker() const;
};

// The cell a marker names, or -1; the drawing asks whether a cell is the marked one.
int MarkedColumn(const QString& marker);

// Rows are visited from fromRow, forward to the last row or backward to the first; in each
// row the columns are tried in the order given, the first that holds the text being the hit.
// Nothing for an empty text, no columns or a start outside the rows.
std::optional<GridHit> SearchRows(int rowCount, int fromRow, bool backward,
                                  const QList<int>& columns,
                                  const std::function<QString(int row, int col)>& cell,
                                  const QString& typed);
