#pragma once

class QTableWidget;

// Sorts the data rows of a list by one column, whole rows (every column's item, with its data
// and flags) moving together; a stable merge sort, so equal texts keep their order.
//
// The rows sorted are the first N rows, N being the number of rows whose cell in countCol is
// not empty (the lists fill their rows from the top); rows below them are neither read nor
// moved. The horizontal header is the grid's header, and the vertical header stays in place.
// Modes: 0 text (case-insensitive, in Greek order whatever the desktop's language), 1 integer ("*"
// ignored, a text that is not an integer counts 0), 2 amount ("*" and "." ignored, "," decimal,
// empty or a lone "-" counts 0); any other mode moves nothing. Afterwards the first row is current.
// The grid's own sorting must be off: it would reorder the rows as they are put back.
void SortGrid(QTableWidget* grid, int sortCol, int mode, int countCol, bool ascending);
