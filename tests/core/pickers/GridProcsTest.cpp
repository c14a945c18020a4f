#include <QTableWidget>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/pickers/GridProcs.h"

namespace {

// A list as the system fills it: column 0 a key every data row has, column 1 the text to
// sort by, and spare empty rows at the bottom.
std::unique_ptr<QTableWidget> MakeGrid(const QStringList& texts, int spareRows = 2) {
    auto grid = std::make_unique<QTableWidget>(int(texts.size()) + spareRows, 2);
    for (int row = 0; row < texts.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("k%1").arg(row)));
        grid->setItem(row, 1, new QTableWidgetItem(texts[row]));
    }
    return grid;
}

QStringList Column(const QTableWidget& grid, int col) {
    QStringList out;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QTableWidgetItem* item = grid.item(row, col);
        out << (item ? item->text() : QString());
    }
    return out;
}

// The keys of the data rows in their order after the sort.
QStringList SortedKeys(const QStringList& texts, int mode, bool ascending) {
    auto grid = MakeGrid(texts, 0);
    SortGrid(grid.get(), 1, mode, 0, ascending);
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
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortedKeys(c.texts, c.mode, c.ascending), c.keys);
    }
}

TEST(SortGrid, SortingTwiceChangesNothing) {
    const QStringList texts = {"b", "A", "b", "c", "a", "12", "-", "1.000,5", "B"};
    for (int mode = 0; mode <= 2; ++mode) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " ascending " << ascending);
            auto grid = MakeGrid(texts);
            SortGrid(grid.get(), 1, mode, 0, ascending);
            const QStringList once = Column(*grid, 0);
            SortGrid(grid.get(), 1, mode, 0, ascending);
            EXPECT_EQ(Column(*grid, 0), once);
        }
    }
}

TEST(SortGrid, WholeRowsMoveWithTheirDataAndFlags) {
    QTableWidget grid(3, 3);
    const QStringList names = {"b", "c", "a"};
    for (int row = 0; row < 3; ++row) {
        grid.setItem(row, 0, new QTableWidgetItem(names[row]));
        auto* hidden = new QTableWidgetItem(QStringLiteral("id-") + names[row]);
        hidden->setData(Qt::UserRole, row);
        hidden->setFlags(row == 1 ? Qt::ItemIsEnabled : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        grid.setItem(row, 2, hidden);
    }
    grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("only b")));

    SortGrid(&grid, 0, 0, 0, true);

    EXPECT_EQ(Column(grid, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Column(grid, 1), QStringList({"", "only b", ""}));
    EXPECT_EQ(Column(grid, 2), QStringList({"id-a", "id-b", "id-c"}));
    EXPECT_EQ(grid.item(0, 2)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(grid.item(2, 2)->flags(), Qt::ItemIsEnabled);
}

TEST(SortGrid, RowsBelowTheCountedOnesStayPut) {
    // Three rows have a key; the rows below them hold stray texts but no key.
    QTableWidget grid(5, 2);
    const QStringList keys = {"k0", "k1", "k2", "", ""};
    const QStringList texts = {"c", "b", "a", "0", "1"};
    for (int row = 0; row < 5; ++row) {
        grid.setItem(row, 0, new QTableWidgetItem(keys[row]));
        grid.setItem(row, 1, new QTableWidgetItem(texts[row]));
    }
    SortGrid(&grid, 1, 0, 0, true);
    EXPECT_EQ(Column(grid, 1), QStringList({"a", "b", "c", "0", "1"}));
    EXPECT_EQ(Column(grid, 0), QStringList({"k2", "k1", "k0", "", ""}));
}

TEST(SortGrid, TheCountColumnSaysHowManyRowsFromTheTopAreSorted) {
    // Two keys, one of them in the third row: the first two rows are the ones sorted.
    QTableWidget grid(3, 2);
    const QStringList keys = {"k0", "", "k2"};
    const QStringList texts = {"c", "b", "a"};
    for (int row = 0; row < 3; ++row) {
        grid.setItem(row, 0, new QTableWidgetItem(keys[row]));
        grid.setItem(row, 1, new QTableWidgetItem(texts[row]));
    }
    SortGrid(&grid, 1, 0, 0, true);
    EXPECT_EQ(Column(grid, 1), QStringList({"b", "c", "a"}));
}

TEST(SortGrid, TheFirstRowBecomesCurrent) {
    struct Case {
        const char* name;
        QStringList texts;
    };
    for (const Case& c : {Case{"no data rows", {}}, Case{"one row", {"a"}},
                          Case{"several rows", {"c", "a", "b"}}}) {
        SCOPED_TRACE(c.name);
        auto grid = MakeGrid(c.texts, 3);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setCurrentCell(grid->rowCount() - 1, 1);
        const QStringList before = Column(*grid, 1);
        SortGrid(grid.get(), 1, 0, 0, true);
        if (c.texts.size() < 2) {
            EXPECT_EQ(Column(*grid, 1), before);
        }
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_TRUE(grid->selectionModel()->isRowSelected(0));
    }
}

TEST(SortGrid, MovingRowsIsNoEdit) {
    auto grid = MakeGrid({"b", "a"});
    int edits = 0;
    QObject::connect(grid.get(), &QTableWidget::itemChanged, [&] { ++edits; });
    SortGrid(grid.get(), 1, 0, 0, true);
    EXPECT_EQ(edits, 0);
}

TEST(SortGrid, AGridWithoutRowsIsLeftAlone) {
    QTableWidget grid(0, 2);
    SortGrid(&grid, 1, 0, 0, true);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRow(), -1);
}

} // namespace
