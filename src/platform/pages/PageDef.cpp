/*
 * Gives page definitions their behaviour: paper sizes in page units, name look-ups that ignore
 * case and share one template for the const and non-const lists, and the geometry that finds a
 * cell of a grid or a table from its column and row counted from 1.
 */
#include "PageDef.h"

#include <algorithm>

// The sizes are in millimetres at 96 per inch, rounded: 210 mm is about 793.7 units, so 794, and
// 297 mm is about 1122.5, so 1123; A3's 420 mm gives 1587.
QSizeF PaperSize(Paper paper) {
    switch (paper) {
    case Paper::A4Portrait:
        return {794, 1123};
    case Paper::A4Landscape:
        return {1123, 794};
    case Paper::A3Landscape:
        return {1587, 1123};
    }
    // A value outside the enum falls back to A4 portrait.
    return {794, 1123};
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Cell n lies between edges n − 1 and n, so a grid of k edges has k − 1 cells. With columns {0,
// 10, 30}, column 2 has its centre at x = 20, and column 3 is refused. On false, *centre is left
// untouched.
bool GridDef::CellCentre(int column, int row, QPointF* centre) const {
    if (column < 1 || row < 1 || column >= columns.size() || row >= rows.size())
        return false;
    *centre = QPointF((columns[column - 1] + columns[column]) / 2, (rows[row - 1] + rows[row]) / 2);
    return true;
}

namespace {

// One search for the const and the non-const look-ups.
template <typename List> auto FindNamed(List& items, const QString& name) -> decltype(&items[0]) {
    // When two items share a name, ignoring case, the first in the list is found.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const auto& item) { return SameName(item.name, name); });
    return it == items.end() ? nullptr : &*it;
}

} // namespace

const LabelDef* PageDef::Label(const QString& labelName) const {
    return FindNamed(labels, labelName);
}

LabelDef* PageDef::Label(const QString& labelName) {
    return FindNamed(labels, labelName);
}

const GridDef* PageDef::Grid(const QString& gridName) const {
    return FindNamed(grids, gridName);
}

const MarkDef* PageDef::Mark(const QString& markName) const {
    return FindNamed(marks, markName);
}

const PictureDef* PageDef::Picture(const QString& pictureName) const {
    return FindNamed(pictures, pictureName);
}

const PageTable* PageDef::Table(const QString& tableName) const {
    return FindNamed(tables, tableName);
}

// Columns are not checked against the table's edges. A column beyond a row's last cell, or in a
// gap between cells, finds none. Column 3 is found in a cell that starts at column 2 with span 2.
const PageCell* PageTable::Cell(int column, int row) const {
    if (row < 1 || row > cells.size())
        return nullptr;
    for (const PageCell& cell : cells[row - 1]) {
        if (column >= cell.column && column < cell.column + cell.span)
            return &cell;
    }
    return nullptr;
}
