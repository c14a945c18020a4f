#pragma once

#include <QSet>
#include <QString>

class Table;

// The reference tables come from outside and are read as they are; a row holding what no real
// table holds (an infinite price, a code with decimals, a number too large for its column) would
// be computed with silently. So every row the engine uses is checked as it is read: each field
// within its column's type (a whole number of the column's size where the column is whole, a
// finite real, a text no longer than its column) and, for the fields the table of bounds in
// RefRowCheck.cpp names, within what a real table holds.

// Empty when the current row of t holds values a real table can hold; otherwise the fields out
// of bounds with their values and bounds, in Greek.
QString RefRowProblem(const Table& t);

// True when the current row passes. Otherwise false, and the user is told through the prompts
// service, naming the table's file and the row by its key: once per row and run, however often
// the row is read.
bool UsableRefRow(const Table& t);

// The rows told of, by file and key, for the run. The layer's owner object
// (refdata/state/RefDataState) keeps them.
QSet<QString>& RefusedRefRows();
