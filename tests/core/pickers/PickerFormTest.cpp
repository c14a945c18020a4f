/*
 * Drives a PickerForm through TestPicker, a four-column shape: a hidden key, a region, a
 * municipality and a hidden marker column. SetUp adds four rows, fits the columns and sorts by
 * region. A search marks its hit by writing "column;start;length" into the hit row's column 3,
 * clears the other markers, and styles the hit cell. The tests follow that marker through typing,
 * Next and Previous, column ticks and sorts. They also check how Enter, the arrow keys and focus
 * move between the search box and the grid.
 */
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"

namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;
using test::TypeText;

// A picker of the pattern: key, two named columns searched in the order 2, 1 (1 unticked), a
// marker in column 3.
class TestPicker : public PickerForm {
public:
    TestPicker() : PickerForm(MakeShape(), nullptr) {}
    // Counts Choose calls, so a test can see how many times a choice was made.
    int chosen = 0;

protected:
    void Choose() override { ++chosen; }

private:
    static Shape MakeShape() {
        Shape s;
        s.title = u"Δοκιμή"_s;
        s.gridName = u"sgTest"_s;
        // The key and marker columns have no header text; they are the hidden ones.
        s.headers = {QString(), u"Νομός"_s, u"Δήμος"_s, QString()};
        s.markerCol = 3;
        s.hidden = {0, 3};
        // The list order is the search order: the municipality column 2 first, ticked, then the
        // region column 1, unticked.
        s.searched = {{2, u"cbDimos"_s, u"στον Δήμο"_s, true},
                      {1, u"cbNomos"_s, u"στον Νομό"_s, false}};
        s.searchCaption = u"Αναζήτηση"_s;
        s.selectCaption = u"Επιλογή"_s;
        return s;
    }
};

class PickerFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Column 1 holds "ΑΤΤΙΚΗΣ" twice and "αττικής" in small letters with an accent, which
        // exercises stability and folding in the sort.
        for (const QStringList& r : QList<QStringList>{{"1", "ΑΤΤΙΚΗΣ", "Αθηναίων"},
                                                       {"2", "ΑΧΑΪΑΣ", "ΠΑΤΡΕΩΝ"},
                                                       {"3", "αττικής", "Πειραιώς"},
                                                       {"4", "ΑΤΤΙΚΗΣ", "ΑΘΗΝΑΙΩΝ Β"}})
            picker.AddRow(r);
        // FitColumns must run before the width and hidden-column checks below.
        picker.FitColumns();
        picker.SortByColumn(1);
    }
    QLineEdit* Search() { return Find<QLineEdit>(&picker, u"edSearchStr"_s); }
    PickerGrid* Grid() { return Find<PickerGrid>(&picker, u"sgTest"_s); }
    // Reads the keys in the current row order of the form's model.
    QStringList Keys() {
        QStringList out;
        for (int r = 0; r < picker.Rows().rowCount(); ++r)
            out << picker.Cell(r, 0);
        return out;
    }
    QStringList Markers() {
        QStringList out;
        for (int r = 0; r < picker.Rows().rowCount(); ++r)
            out << picker.Cell(r, 3);
        return out;
    }

    TestPicker picker;
};

TEST_F(PickerFormTest, HeaderClickSortsStablyAndMovesTheMark) {
    // Sorted by column 1 in SetUp: equal regions keep their order, the accented one after
    // them whatever its case.
    EXPECT_EQ(Keys(), QStringList({"1", "4", "3", "2"}));
    EXPECT_EQ(picker.SortCol, 1);
    QHeaderView* header = Grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, 5));
    // By municipality the order is: 1 and 4 with the two "Αθηναίων" texts, then "ΠΑΤΡΕΩΝ" before
    // "Πειραιώς", because Α precedes Ε.
    EXPECT_EQ(Keys(), QStringList({"1", "4", "2", "3"}));
    EXPECT_EQ(picker.SortCol, 2);
    EXPECT_EQ(Grid()->SortMark(), 2);
    EXPECT_EQ(picker.CurrentRow(), 0);
}

TEST_F(PickerFormTest, TypingFindsTheFirstRowAndMarksTheMatch) {
    Search()->setFocus();
    // Types key by key, so each letter runs an incremental search.
    TypeText(Search(), u"ΑΘΗΝ"_s);
    EXPECT_EQ(picker.Cell(picker.CurrentRow(), 0), u"1"_s);
    // The marker covers "Αθην" of "Αθηναίων" in the shown text; no other row has one.
    EXPECT_EQ(Markers(), QStringList({"2;0;4", "", "", ""}));
    // Only the hit cell is bold and blue; its neighbour in column 1 keeps the plain look.
    EXPECT_TRUE(Grid()->CellLook(0, 2).bold);
    EXPECT_EQ(Grid()->CellLook(0, 2).color, QColor(Qt::blue));
    EXPECT_FALSE(Grid()->CellLook(0, 1).bold);

    // Next moves to the next hit row, and the marker moves with it: only one row holds a marker at
    // a time.
    Click(&picker, u"btSearchNext"_s);
    EXPECT_EQ(picker.Cell(picker.CurrentRow(), 0), u"4"_s);
    EXPECT_EQ(Markers(), QStringList({"", "2;0;4", "", ""}));
    // Past the last hit: the selection and the mark stay.
    Click(&picker, u"btSearchNext"_s);
    EXPECT_EQ(picker.Cell(picker.CurrentRow(), 0), u"4"_s);
    EXPECT_EQ(Markers(), QStringList({"", "2;0;4", "", ""}));

    // Previous goes back to row 0, the earlier hit.
    Click(&picker, u"btSearchPrev"_s);
    EXPECT_EQ(picker.CurrentRow(), 0);
    Click(&picker, u"btSearchPrev"_s); // from the first row: nothing
    EXPECT_EQ(picker.CurrentRow(), 0);
    EXPECT_EQ(Markers(), QStringList({"2;0;4", "", "", ""}));
}

TEST_F(PickerFormTest, OnlyTickedColumnsAreSearched) {
    // "ΑΧΑ" occurs only in region "ΑΧΑΪΑΣ", whose column is unticked, so nothing is marked.
    Search()->setText(u"ΑΧΑ"_s); // a region: its column is not ticked
    EXPECT_EQ(Markers(), QStringList({"", "", "", ""}));
    Find<QCheckBox>(&picker, u"cbNomos"_s)->setChecked(true);
    // Folding turns Ϊ into Ι, so "ΑΧΑΙ" matches. The row is last (row 3) because "ΑΧΑΪΑΣ" sorts
    // after the other regions.
    Search()->setText(u"ΑΧΑΙ"_s);
    EXPECT_EQ(Markers(), QStringList({"", "", "", "1;0;4"}));
    Find<QCheckBox>(&picker, u"cbNomos"_s)->setChecked(false);
    Find<QCheckBox>(&picker, u"cbDimos"_s)->setChecked(false);
    // With both columns unticked the search finds nothing, and the current row set here stays.
    picker.SetCurrentRow(1);
    Search()->setText(u"ΑΘΗΝ"_s);
    EXPECT_EQ(picker.CurrentRow(), 1);
}

TEST_F(PickerFormTest, TheMarkFollowsItsRowThroughASort) {
    Search()->setText(u"ΠΕΙΡ"_s);
    EXPECT_EQ(Markers(), QStringList({"", "", "2;0;4", ""}));
    // Row 2 (key 3) held the marker. Sorting by municipality moves key 3 to the last row, and its
    // marker moves with it.
    picker.SortByColumn(2);
    EXPECT_EQ(Markers(), QStringList({"", "", "", "2;0;4"}));
    // The new hit "ΠΑΤΡΕΩΝ" gets marker length 3, and the old marker on key 3 is cleared.
    Search()->setText(u"ΠΑΤ"_s);
    EXPECT_EQ(Markers(), QStringList({"", "", "2;0;3", ""}));
}

TEST_F(PickerFormTest, EnterChoosesFromTheBoxAndTheGrid) {
    Search()->setFocus();
    QTest::keyClick(Search(), Qt::Key_Return);
    QTest::keyClick(Grid(), Qt::Key_Enter);
    // Return in the box, Enter in the grid and the select button each call Choose once, giving 3.
    Click(&picker, u"btSelectDimo"_s);
    EXPECT_EQ(picker.chosen, 3);
    picker.reject();
    EXPECT_EQ(picker.result(), PickerForm::NotChosen);
}

TEST_F(PickerFormTest, OpensInTheSearchBoxWhoseArrowsMoveTheGrid) {
    // The form opens with the focus in the search box.
    ASSERT_TRUE(test::ShowActive(&picker));
    ASSERT_EQ(QApplication::focusWidget(), Search());
    TypeText(Search(), u"ΑΘΗΝ"_s); // the first keys count
    EXPECT_EQ(picker.CurrentRow(), 0);
    // With 4 rows, PageDown lands on the last row and PageUp on the first. Down on the last row
    // and Up on the first stay put. The focus never leaves the search box.
    const struct {
        Qt::Key key;
        int row;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2},   {Qt::Key_Up, 1}, {Qt::Key_PageDown, 3},
                 {Qt::Key_Down, 3}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        QTest::keyClick(Search(), s.key);
        EXPECT_EQ(picker.CurrentRow(), s.row);
        EXPECT_EQ(QApplication::focusWidget(), Search());
    }
    // Arrow keys change neither the typed text nor the count of choices.
    EXPECT_EQ(Search()->text(), u"ΑΘΗΝ"_s);
    EXPECT_EQ(picker.chosen, 0);

    // What is typed in the grid goes into the search box, which takes the focus.
    Grid()->setFocus();
    // A letter key in the grid is added to the end of the search text, and the search box takes
    // the focus.
    QTest::keyClick(Grid(), Qt::Key_A);
    EXPECT_EQ(Search()->text(), u"ΑΘΗΝΑ"_s);
    EXPECT_EQ(QApplication::focusWidget(), Search());
}

TEST_F(PickerFormTest, CellsAreNoSmallerThanNinePoints) {
    EXPECT_GE(Grid()->font().pointSizeF(), 9);
    Search()->setText(u"ΑΘΗΝ"_s);
    for (int col : {1, 2})
        EXPECT_GE(Grid()->CellLook(0, col).pointSize, 9) << col; // the hit and its neighbour
    // Rows must be at least one line of the grid font high.
    EXPECT_GE(Grid()->verticalHeader()->defaultSectionSize(),
              QFontMetrics(Grid()->font()).height());
}

TEST_F(PickerFormTest, FitColumnsHidesTheKeyAndTheMarker) {
    EXPECT_TRUE(Grid()->isColumnHidden(0));
    EXPECT_TRUE(Grid()->isColumnHidden(3));
    EXPECT_FALSE(Grid()->isColumnHidden(2));
    const QFontMetrics fm(Grid()->font());
    // Column 2 must fit its widest text, "ΑΘΗΝΑΙΩΝ Β", plus 13.
    EXPECT_GE(Grid()->columnWidth(2), fm.horizontalAdvance(u"ΑΘΗΝΑΙΩΝ Β"_s) + 13);
}

} // namespace
