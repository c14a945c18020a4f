#pragma once

#include <QString>

#include "platform/pages/PageDef.h"

// A table of an official form is drawn from its edges and cells: the engine rules the lines
// between cells (none inside a cell spanning several columns, none on a column edge that is
// not ruled, none around the cells of the table's grid, which draws its own), shades the
// shaded rows and cells, and puts each cell's caption or label inside the cell, inset by
// its padding.

// What is wrong with a table, in Greek; empty when it can be drawn: edges that do not grow,
// a row whose cells do not cover its columns exactly once, a grid outside the table.
QString PageTableFault(const PageTable& table);

// Adds a sound table to its page: its shades and rules to the background, its captions to the
// background, its labels to the labels, its grid to the grids, and the table itself, with
// every cell's frame set.
void AddPageTable(PageTable table, PageDef& page);
