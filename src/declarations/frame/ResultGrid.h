#pragma once

#include <QString>
#include <span>

class QTableWidget;
class QWidget;

// A grid of computed amounts (the declarations' tax grids): the fixed first row and column in
// the buttons' colour, the titles down the first column from the second row, the amounts
// right-aligned, rows 20 pixels high, every cell shown without scroll bars. The amounts' columns
// are columnWidth wide, the titles' column titleWidth or as wide as its longest title.
//
// It is not edited and none of its cells is chosen, so it takes the keys of the boxes round it:
// Enter, Down and Up move on to the next or previous box, Tab and Shift+Tab leave it.
QTableWidget* ResultGrid(QWidget* parent, const QString& name, int rows, int columns,
                         std::span<const QString> titles, int columnWidth, int titleWidth);
