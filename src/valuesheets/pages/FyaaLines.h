#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "platform/pages/PageFill.h"
#include "platform/record/RecordImage.h"

// What the calculation pages of every ΦΥΑΑ sheet print the same way: a line's value and yes
// mark, the band headings of a table, and a number read back from its stored text.

// A calculation line as a page prints it: ql<number> takes the value as the sheet's box showed
// it, ql<number>B the yes mark of the line's check box, when the line prints one.
struct PrintedLine {
    int number;
    NumberTextField value;
    std::optional<BoolField> yes;
};

void FillLines(const RecordImage& image, std::span<const PrintedLine> lines, PageFill& fill);

// A term of a line (an SE, an area, a depth criterion) with the box it prints as stored.
struct PrintedTerm {
    const char16_t* label;
    NumberTextField value;
};

void FillTerms(const RecordImage& image, std::span<const PrintedTerm> terms, PageFill& fill);

// Band headings into the labels <prefix>1, <prefix>2, … in band order.
void FillHeadings(const QString& prefix, const QStringList& headings, PageFill& fill);

// The bounds of a band table as the page writes them: with the given decimals, or as few as
// the number needs when decimals is negative.
QStringList BoundTexts(std::span<const double> bounds, int decimals = -1);

// A number read back from a box's stored text, as the pages ring their tables' cells: the text
// may carry its decimals after a thousands dot, so the first dot reads as the decimal comma.
// An empty or unreadable text reads as 0.
double StoredNumber(QString text);

// The cell a page rings on a floor table: column and row, counted from 1.
struct FloorCell {
    int column = 0;
    int row = 0;
};

// The first ticked of the boxes, counted from 1; 0 when none is.
int FirstTicked(const RecordImage& image, std::span<const BoolField> boxes);
