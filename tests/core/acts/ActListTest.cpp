#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/acts/DeletePraxeis.h"
#include "core/acts/PraxeisList.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace {

// The grid of an act list, reached by its name as any component.
QTableView* Grid(const PraxeisListForm& list) {
    return FindByName<QTableView>(&list, u"sgPraxeis"_s);
}

QString Cell(const PraxeisListForm& list, int row, int col) {
    return Grid(list)->model()->index(row, col).data().toString();
}

// Newest first, as the register gives them.
const std::vector<ActListRow> kActs = {
    {u"2024/01/05"_s, u"ΠΩΛΗΣΗ ΑΓΡΟΥ"_s, u"000000004"_s},
    {u"2023/12/20"_s, u"δωρεά διαμερίσματος"_s, u"000000003"_s},
    {u"2023/02/10"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s, u"000000002"_s},
    {u"2023/02/10"_s, u"ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ"_s, u"000000001"_s},
};

QLineEdit* SearchBox(const PraxeisListForm& list) {
    return test::Find<QLineEdit>(&list, u"edSearchStr"_s);
}

QStringList Column(const PraxeisListForm& list, int col) {
    QStringList out;
    for (int r = 0; r < Grid(list)->model()->rowCount(); ++r)
        out << (Cell(list, r, col));
    return out;
}

// The rows whose description is drawn marked.
QList<int> MarkedRows(const PraxeisListForm& list) {
    QList<int> rows;
    for (int r = 0; r < Grid(list)->model()->rowCount(); ++r) {
        for (int c = 0; c < 7; ++c) {
            const PraxeisListForm::CellStyle look = list.CellLook(r, c);
            if (look.bold) {
                EXPECT_EQ(c, 2);
                EXPECT_EQ(look.color, QColor(Qt::blue));
                EXPECT_EQ(look.pointSize, 9);
                rows << r;
            }
        }
    }
    return rows;
}

class ActList : public ::testing::Test {
protected:
    ActList() {
        list.SetActs(kActs);
        list.FitColumns();
    }
    void Search(const QString& text) {
        const QSignalBlocker quiet(SearchBox(list));
        SearchBox(list)->setText(text);
    }
    TfiPraxeisList list;
};

} // namespace

TEST_F(ActList, ShowsDateAndDescriptionOnly) {
    EXPECT_EQ(list.objectName(), u"fiPraxeisList"_s);
    EXPECT_EQ(list.windowTitle(), u"Κατάλογος αποθηκευμένων πράξεων / υποθέσεων"_s);
    EXPECT_EQ(Column(list, 1),
              (QStringList{u"05/01/2024"_s, u"20/12/2023"_s, u"10/02/2023"_s, u"10/02/2023"_s}));
    EXPECT_EQ(Grid(list)->model()->headerData(1, Qt::Horizontal).toString(),
              u"Ημ/νία Δημιουργίας"_s);
    EXPECT_EQ(Grid(list)->model()->headerData(2, Qt::Horizontal).toString(), u"Περιγραφή"_s);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Grid(list)->isColumnHidden(c), c != 1 && c != 2) << c;
    EXPECT_EQ(Grid(list)->columnWidth(2), 400); // narrow descriptions get the room
    EXPECT_EQ(Grid(list)->currentIndex().row(), 0);
    EXPECT_EQ(list.SortCol, 2);
    EXPECT_EQ(Grid(list)->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(Grid(list)->verticalHeader()->defaultSectionSize(), 18);
}

TEST(ActLists, AWideDescriptionGetsItsWholeWidth) {
    const QString wide =
        u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ ΚΑΙ ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΣΤΗΝ ΟΔΟ ΑΘΗΝΑΣ 12"_s;
    TfiPraxeisList list;
    std::vector<ActListRow> acts = kActs;
    acts.push_back({u"2022/06/30"_s, wide, u"000000009"_s});
    list.SetActs(acts);
    list.FitColumns();
    const int exact = QFontMetrics(Grid(list)->font()).horizontalAdvance(wide) + 3 + 10;
    EXPECT_GT(exact, 400);
    EXPECT_GE(Grid(list)->columnWidth(2), exact);
    EXPECT_LE(Grid(list)->columnWidth(2), exact + 3);
    const int date = QFontMetrics(Grid(list)->font()).horizontalAdvance(u"Ημ/νία Δημιουργίας"_s);
    EXPECT_GE(Grid(list)->columnWidth(1), date + 13); // the header is the widest there
}

TEST_F(ActList, SearchFindsPartOfADescriptionWithCaseAndMarksOnlyIt) {
    struct Step {
        const char* name;
        QString text;
        int from;
        bool backward;
        bool found;
        int row; // the current row afterwards
    };
    const Step steps[] = {
        {"the first holding Α", u"Α"_s, 0, false, true, 0},
        {"next", u"Α"_s, 1, false, true, 2},
        {"next again", u"Α"_s, 3, false, true, 3},
        {"forward from beyond the last row", u"Α"_s, 4, false, false, 3},
        {"back", u"Α"_s, 2, true, true, 2},
        {"back to the first", u"Α"_s, 1, true, true, 0},
        {"backward from before the first row", u"Α"_s, -1, true, false, 0},
        {"with case", u"ΔΩΡΕΑ"_s, 0, false, false, 0},
        {"small letters as typed", u"δωρεά"_s, 0, false, true, 1},
        {"nothing to search for", QString(), 0, false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Search(s.text);
        EXPECT_EQ(list.SearchGrid(s.from, s.backward), s.found);
        EXPECT_EQ(Grid(list)->currentIndex().row(), s.row);
        EXPECT_EQ(MarkedRows(list), QList<int>{s.row});
    }
    Search(u"ΚΛΗΡΟΝΟΜΙΑΣ"_s);
    ASSERT_TRUE(list.SearchGrid(0, false));
    EXPECT_EQ(Cell(list, 3, 6), u"2;8;11"_s);
}

TEST_F(ActList, TypingSearchesFromTheTopAndTheButtonsStep) {
    list.show();
    SearchBox(list)->setFocus();
    test::TypeText(SearchBox(list), u"po"_s); // Latin keys type Greek capitals
    EXPECT_EQ(SearchBox(list)->text(), u"ΠΟ"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 3);
    SearchBox(list)->setText(u"ΟΧΗ"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 2);
    test::Click(&list, u"btSearchNext"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 3);
    test::Click(&list, u"btSearchNext"_s); // nothing further: stays
    EXPECT_EQ(Grid(list)->currentIndex().row(), 3);
    test::Click(&list, u"btSearchPrev"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 2);
    EXPECT_EQ(MarkedRows(list), QList<int>{2});
}

TEST_F(ActList, HeaderClicksSortByDescriptionAndByCalendarDate) {
    Grid(list)->setCurrentIndex(Grid(list)->model()->index(3, 1));
    Grid(list)->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(Column(list, 3),
              (QStringList{u"000000001"_s, u"000000002"_s, u"000000003"_s, u"000000004"_s}));
    EXPECT_EQ(list.SortCol, 2);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 0);

    Grid(list)->horizontalHeader()->sectionClicked(1);
    // As text "05/01/2024" would come first.
    EXPECT_EQ(Column(list, 1),
              (QStringList{u"10/02/2023"_s, u"10/02/2023"_s, u"20/12/2023"_s, u"05/01/2024"_s}));
    EXPECT_EQ(list.SortCol, 1);
    EXPECT_EQ(Grid(list)->horizontalHeader()->sortIndicatorSection(), 1);
    // The chosen act still carries its own date and id.
    Grid(list)->setCurrentIndex(Grid(list)->model()->index(3, 1));
    const std::optional<ActListRow> act = list.CurrentAct();
    ASSERT_TRUE(act);
    EXPECT_EQ(act->crDate, u"2024/01/05"_s);
    EXPECT_EQ(act->id, u"000000004"_s);
}

TEST(ActLists, HowEachListIsChosen) {
    TfiPraxeisList open;
    open.SetActs(kActs);
    open.show();
    QTest::keyClick(SearchBox(open), Qt::Key_Return);
    EXPECT_EQ(open.result(), QDialog::Accepted);

    TfiPraxeisList twice;
    twice.SetActs(kActs);
    Q_EMIT Grid(twice)->doubleClicked(Grid(twice)->model()->index(1, 2));
    EXPECT_EQ(twice.result(), QDialog::Accepted);

    TfiDeletePraxeis del;
    EXPECT_EQ(del.objectName(), u"fiDeletePraxeis"_s);
    del.SetActs(kActs);
    del.show();
    QTest::keyClick(SearchBox(del), Qt::Key_Return);
    EXPECT_EQ(del.result(), QDialog::Rejected);
    EXPECT_TRUE(del.isVisible());
}

TEST(ActLists, TheDateColumnFitsItsCaptionInTheHeadersOwnFont) {
    TfiPraxeisList list;
    QHeaderView* header = Grid(list)->horizontalHeader();
    QFont large = header->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 4);
    header->setFont(large);
    list.SetActs(kActs);
    list.FitColumns();
    const int caption = QFontMetrics(large).horizontalAdvance(u"Ημ/νία Δημιουργίας"_s);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    EXPECT_GE(Grid(list)->columnWidth(1), caption + 2 * margin);
}
