/*
 * Builds a read-only table of fixed size. Each cell gets its own item: the first row and column
 * are painted in the parent's button colour, and the other cells are right-aligned. The titles are
 * written down column 0 from row 1. The grid is then sized exactly to its columns and its 20-pixel
 * rows, plus the frame on both sides.
 */
#include "ResultGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "declarations/frame/DeclBoxes.h"

QTableWidget* ResultGrid(QWidget* parent, const QString& name, int rows, int columns,
                         std::span<const QString> titles, int columnWidth, int titleWidth) {
    auto* grid = Named<QTableWidget>(parent, name);
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setDefaultSectionSize(columnWidth);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QTableWidgetItem;
            if (r == 0 || c == 0) // the fixed row and column
                cell->setBackground(parent->palette().button());
            else
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, cell);
        }
    }
    // Titles beyond rows - 1 are dropped, and fewer titles leave the rest of column 0 blank. For
    // example, rows 5 with 6 titles writes titles 0 to 3 into rows 1 to 4.
    for (int r = 1; r < rows && size_t(r - 1) < titles.size(); ++r)
        grid->item(r, 0)->setText(titles[size_t(r - 1)]);
    grid->resizeColumnToContents(0);
    // Column 0 first fits its longest title, then grows to titleWidth if that is wider.
    grid->setColumnWidth(0, std::max(titleWidth, grid->columnWidth(0)));
    int width = 0;
    for (int c = 0; c < columns; ++c)
        width += grid->columnWidth(c);
    // The width sums every column after column 0 is settled, so the widened title column is
    // counted.
    grid->setFixedSize(width + 2 * grid->frameWidth(), 20 * rows + 2 * grid->frameWidth());
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}
