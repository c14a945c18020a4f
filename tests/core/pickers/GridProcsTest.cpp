/*
 * Checks SortGrid, which reorders the rows of a picker grid by one column in one of three modes
 * (text, integer, amount), rising or falling. Each Grid owns a StringRows model and the PickerGrid
 * that shows it. MakeGrid and FromColumns fill the rows, and Column reads one column back.
 * SortedKeys sorts a MakeGrid list by its text column and returns the keys, so each expected order
 * is written as the rows' original positions.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/pickers/GridProcs.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"

namespace {

// A picker grid over its rows.
struct Grid {
    // rows is declared before view, so the model exists before the view is pointed at it and is
    // destroyed after it. The model starts with one empty entry per column and no rows.
    explicit Grid(int columns) : rows(QStringList(columns, QString())) { view.setModel(&rows); }
    StringRows rows;
    PickerGrid view;
};

// A list as the system fills it: column 0 a key every data row has, column 1 the text to
// sort by, and spare empty rows at the bottom.
std::unique_ptr<Grid> MakeGrid(const QStringList& texts, int spareRows = 2) {
    // Two columns: the key that the sort counts, and the text to sort by.
    auto grid = std::make_unique<Grid>(2);
    // The key "k<n>" names a row's original position, so an expected order reads as positions
    // before the sort.
    for (int row = 0; row < texts.size(); ++row)
        grid->rows.AddRow({QStringLiteral("k%1").arg(row), texts[row]});
    // Spare rows are empty and hold no key, so the sort does not count them.
    for (int i = 0; i < spareRows; ++i)
        grid->rows.AddRow({});
    return grid;
}

// Each inner list is one column, and every column must be at least as long as the first, because
// rows are taken from columns[0] and read by index from each column.
std::unique_ptr<Grid> FromColumns(const QList<QStringList>& columns) {
    auto grid = std::make_unique<Grid>(int(columns.size()));
    for (int row = 0; row < columns[0].size(); ++row) {
        QStringList texts;
        for (const QStringList& c : columns)
            texts << c[row];
        grid->rows.AddRow(texts);
    }
    return grid;
}

// Reads every row of the model, spare ones included, in their current order.
QStringList Column(const Grid& grid, int col) {
    QStringList out;
    for (int row = 0; row < grid.rows.rowCount(); ++row)
        out << grid.rows.Cell(row, col);
    return out;
}

// The keys of the data rows in their order after the sort.
QStringList SortedKeys(const QStringList& texts, int mode, bool ascending) {
    // No spare rows, so Column returns only the data keys.
    auto grid = MakeGrid(texts, 0);
    // Sorts on column 1 in the given mode, with column 0 as the column whose keys count the rows
    // to sort.
    SortGrid(&grid->view, 1, mode, 0, ascending);
    return Column(*grid, 0);
}

struct OrderCase {
    const char* name;
    int mode;
    bool ascending;
    QStringList texts;
    QStringList keys; // the expected order
};

TEST(SortGrid, OrdersByModeAndDirection) {
    // Each case traces through one parse rule. In "integers", "12*" reads 12 and "abc" reads 0, so
    // the rising order is -5, abc, 0, 3, 12, 100, with abc before "0" because ties keep their
    // order. In the first "amounts" case, "1.234,5" reads 1234.5, and "-", "" and "12*" read 0, 0
    // and 12. Ties keep their first order even when falling: "Y" (k1) comes before "y" (k3).
    const OrderCase cases[] = {
        {"text ignores case", 0, true, {"b", "C", "a", "B2"}, {"k2", "k0", "k3", "k1"}},
        {"text falling", 0, false, {"b", "C", "a", "B2"}, {"k1", "k3", "k0", "k2"}},
        {"Greek text ignores case", 0, true, {"γάμμα", "Βήτα", "άλφα"}, {"k2", "k1", "k0"}},
        // By code point ό and ώ follow every unaccented small letter, and ά precedes them.
        {"Greek order with accents",
         0,
         true,
         {"ώρα", "όρος", "ΠΩΛΗΣΗ", "ωμός", "Άλφα", "αβ"},
         {"k5", "k4", "k1", "k2", "k3", "k0"}},
        {"equal texts keep their order rising",
         0,
         true,
         {"x", "Y", "X", "y"},
         {"k0", "k2", "k1", "k3"}},
        {"equal texts keep their order falling",
         0,
         false,
         {"x", "Y", "X", "y"},
         {"k1", "k3", "k0", "k2"}},
        {"integers, * ignored, letters count 0",
         1,
         true,
         {"12*", "3", "abc", "-5", "100", "0"},
         {"k3", "k2", "k5", "k1", "k0", "k4"}},
        {"integers falling", 1, false, {"12*", "3", "abc", "100"}, {"k3", "k0", "k1", "k2"}},
        {"amounts: thousands dots, decimal comma, lone minus and empty count 0",
         2,
         true,
         {"1.234,5", "999", "-", "-1,5", "0,5", "", "12*"},
         {"k3", "k2", "k5", "k4", "k6", "k1", "k0"}},
        {"amounts falling",
         2,
         false,
         {"1.234,5", "999", "-", "0,5", "1.234,49"},
         {"k0", "k4", "k1", "k3", "k2"}},
        // No conversion error stops the sort: a text that is no amount counts 0.
        {"amount that is no number counts 0", 2, true, {"5", "abc", "-2"}, {"k2", "k1", "k0"}},
        {"unknown mode moves nothing", 3, true, {"b", "a", "c"}, {"k0", "k1", "k2"}},
        {"negative mode moves nothing", -1, false, {"b", "a", "c"}, {"k0", "k1", "k2"}},
    };
    for (const OrderCase& c : cases) {
        // Labels any failure with the case's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortedKeys(c.texts, c.mode, c.ascending), c.keys);
    }
}

TEST(SortGrid, SortingTwiceChangesNothing) {
    const QStringList texts = {"b", "A", "b", "c", "a", "12", "-", "1.000,5", "B"};
    // Modes 0 to 2 are the text, integer and amount orders covered above.
    for (int mode = 0; mode <= 2; ++mode) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " ascending " << ascending);
            auto grid = MakeGrid(texts);
            SortGrid(&grid->view, 1, mode, 0, ascending);
            // The result includes the two spare rows, so the second sort must also leave them in
            // place.
            const QStringList once = Column(*grid, 0);
            SortGrid(&grid->view, 1, mode, 0, ascending);
            EXPECT_EQ(Column(*grid, 0), once);
        }
    }
}

TEST(SortGrid, WholeRowsMoveTogether) {
    auto grid = FromColumns({{"b", "c", "a"}, {"only b", "", ""}, {"id-b", "id-c", "id-a"}});
    // Sorts on column 0 itself, which also serves as the count column.
    SortGrid(&grid->view, 0, 0, 0, true);
    EXPECT_EQ(Column(*grid, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Column(*grid, 1), QStringList({"", "only b", ""}));
    EXPECT_EQ(Column(*grid, 2), QStringList({"id-a", "id-b", "id-c"}));
}

TEST(SortGrid, RowsBelowTheCountedOnesStayPut) {
    // Three rows have a key; the rows below them hold stray texts but no key.
    auto grid = FromColumns({{"k0", "k1", "k2", "", ""}, {"c", "b", "a", "0", "1"}});
    // Column 0 holds three keys, so only the first three rows are sorted. The stray "0" and "1"
    // below them stay put.
    SortGrid(&grid->view, 1, 0, 0, true);
    EXPECT_EQ(Column(*grid, 1), QStringList({"a", "b", "c", "0", "1"}));
    EXPECT_EQ(Column(*grid, 0), QStringList({"k2", "k1", "k0", "", ""}));
}

TEST(SortGrid, TheCountColumnSaysHowManyRowsFromTheTopAreSorted) {
    // Two keys, one of them in the third row: the first two rows are the ones sorted.
    auto grid = FromColumns({{"k0", "", "k2"}, {"c", "b", "a"}});
    SortGrid(&grid->view, 1, 0, 0, true);
    EXPECT_EQ(Column(*grid, 1), QStringList({"b", "c", "a"}));
}

TEST(SortGrid, TheFirstRowBecomesCurrent) {
    struct Case {
        const char* name;
        QStringList texts;
    };
    for (const Case& c : {Case{"one row", {"a"}}, Case{"several rows", {"c", "a", "b"}}}) {
        SCOPED_TRACE(c.name);
        auto grid = MakeGrid(c.texts, 3);
        // Starts from the last spare row, so the test shows that the sort resets the current row
        // to 0.
        grid->view.SetCurrentRow(grid->rows.rowCount() - 1);
        SortGrid(&grid->view, 1, 0, 0, true);
        EXPECT_EQ(grid->view.CurrentRow(), 0);
        EXPECT_TRUE(grid->view.selectionModel()->isRowSelected(0));
    }
}

TEST(SortGrid, AGridWithoutRowsIsLeftAlone) {
    Grid grid(2);
    // With no rows there is nothing to sort, and the current row stays -1 (none).
    SortGrid(&grid.view, 1, 0, 0, true);
    EXPECT_EQ(grid.rows.rowCount(), 0);
    EXPECT_EQ(grid.view.CurrentRow(), -1);
}

} // namespace
