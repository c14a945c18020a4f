#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/acts/DeletePraxeis.h"
#include "core/acts/PraxeisList.h"

using namespace Qt::StringLiterals;

namespace {

// Newest first, as the register gives them.
const std::vector<ActListRow> kActs = {
    {u"2024/01/05"_s, u"ΠΩΛΗΣΗ ΑΓΡΟΥ"_s, u"000000004"_s},
    {u"2023/12/20"_s, u"δωρεά διαμερίσματος"_s, u"000000003"_s},
    {u"2023/02/10"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s, u"000000002"_s},
    {u"2023/02/10"_s, u"ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ"_s, u"000000001"_s},
};

QStringList Column(const PraxeisListForm& list, int col) {
    QStringList out;
    for (int r = 0; r < list.sgPraxeis->rowCount(); ++r)
        out << (list.sgPraxeis->item(r, col) ? list.sgPraxeis->item(r, col)->text() : QString());
    return out;
}

// The rows whose description is drawn marked.
QList<int> MarkedRows(const PraxeisListForm& list) {
    QList<int> rows;
    for (int r = 0; r < list.sgPraxeis->rowCount(); ++r) {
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
        const QSignalBlocker quiet(list.edSearchStr);
        list.edSearchStr->setText(text);
    }
    TfiPraxeisList list;
};

} // namespace

TEST_F(ActList, ShowsDateAndDescriptionOnly) {
    EXPECT_EQ(list.objectName(), u"fiPraxeisList"_s);
    EXPECT_EQ(list.windowTitle(), u"Κατάλογος αποθηκευμένων πράξεων / υποθέσεων"_s);
    EXPECT_EQ(Column(list, 1),
              (QStringList{u"05/01/2024"_s, u"20/12/2023"_s, u"10/02/2023"_s, u"10/02/2023"_s}));
    EXPECT_EQ(list.sgPraxeis->horizontalHeaderItem(1)->text(), u"Ημ/νία Δημιουργίας"_s);
    EXPECT_EQ(list.sgPraxeis->horizontalHeaderItem(2)->text(), u"Περιγραφή"_s);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(list.sgPraxeis->isColumnHidden(c), c != 1 && c != 2) << c;
    EXPECT_EQ(list.sgPraxeis->columnWidth(2), 400); // narrow descriptions get the room
    EXPECT_EQ(list.sgPraxeis->currentRow(), 0);
    EXPECT_EQ(list.SortCol, 2);
    EXPECT_EQ(list.sgPraxeis->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(list.sgPraxeis->verticalHeader()->defaultSectionSize(), 18);
}

TEST(ActLists, AWideDescriptionGetsItsWholeWidth) {
    const QString wide =
        u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ ΚΑΙ ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΣΤΗΝ ΟΔΟ ΑΘΗΝΑΣ 12"_s;
    TfiPraxeisList list;
    std::vector<ActListRow> acts = kActs;
    acts.push_back({u"2022/06/30"_s, wide, u"000000009"_s});
    list.SetActs(acts);
    list.FitColumns();
    const int exact = QFontMetrics(list.sgPraxeis->font()).horizontalAdvance(wide) + 3 + 10;
    EXPECT_GT(exact, 400);
    EXPECT_GE(list.sgPraxeis->columnWidth(2), exact);
    EXPECT_LE(list.sgPraxeis->columnWidth(2), exact + 3);
    const int date =
        QFontMetrics(list.sgPraxeis->font()).horizontalAdvance(u"Ημ/νία Δημιουργίας"_s);
    EXPECT_GE(list.sgPraxeis->columnWidth(1), date + 13); // the header is the widest there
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
        EXPECT_EQ(list.sgPraxeis->currentRow(), s.row);
        EXPECT_EQ(MarkedRows(list), QList<int>{s.row});
    }
    Search(u"ΚΛΗΡΟΝΟΜΙΑΣ"_s);
    ASSERT_TRUE(list.SearchGrid(0, false));
    EXPECT_EQ(list.sgPraxeis->item(3, 6)->text(), u"2;8;11"_s);
}

TEST_F(ActList, TypingSearchesFromTheTopAndTheButtonsStep) {
    list.show();
    list.edSearchStr->setFocus();
    test::TypeText(list.edSearchStr, u"po"_s); // Latin keys type Greek capitals
    EXPECT_EQ(list.edSearchStr->text(), u"ΠΟ"_s);
    EXPECT_EQ(list.sgPraxeis->currentRow(), 3);
    list.edSearchStr->setText(u"ΟΧΗ"_s);
    EXPECT_EQ(list.sgPraxeis->currentRow(), 2);
    list.btSearchNext->click();
    EXPECT_EQ(list.sgPraxeis->currentRow(), 3);
    list.btSearchNext->click(); // nothing further: stays
    EXPECT_EQ(list.sgPraxeis->currentRow(), 3);
    list.btSearchPrev->click();
    EXPECT_EQ(list.sgPraxeis->currentRow(), 2);
    EXPECT_EQ(MarkedRows(list), QList<int>{2});
}

TEST_F(ActList, HeaderClicksSortByDescriptionAndByCalendarDate) {
    list.sgPraxeis->setCurrentCell(3, 1);
    list.sgPraxeis->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(Column(list, 3),
              (QStringList{u"000000001"_s, u"000000002"_s, u"000000003"_s, u"000000004"_s}));
    EXPECT_EQ(list.SortCol, 2);
    EXPECT_EQ(list.sgPraxeis->currentRow(), 0);

    list.sgPraxeis->horizontalHeader()->sectionClicked(1);
    // As text "05/01/2024" would come first.
    EXPECT_EQ(Column(list, 1),
              (QStringList{u"10/02/2023"_s, u"10/02/2023"_s, u"20/12/2023"_s, u"05/01/2024"_s}));
    EXPECT_EQ(list.SortCol, 1);
    EXPECT_EQ(list.sgPraxeis->horizontalHeader()->sortIndicatorSection(), 1);
    // The chosen act still carries its own date and id.
    list.sgPraxeis->setCurrentCell(3, 1);
    const std::optional<ActListRow> act = list.CurrentAct();
    ASSERT_TRUE(act);
    EXPECT_EQ(act->crDate, u"2024/01/05"_s);
    EXPECT_EQ(act->id, u"000000004"_s);
}

TEST(ActLists, HowEachListIsChosen) {
    TfiPraxeisList open;
    open.SetActs(kActs);
    open.show();
    QTest::keyClick(open.edSearchStr, Qt::Key_Return);
    EXPECT_EQ(open.result(), QDialog::Accepted);

    TfiPraxeisList twice;
    twice.SetActs(kActs);
    Q_EMIT twice.sgPraxeis->cellDoubleClicked(1, 2);
    EXPECT_EQ(twice.result(), QDialog::Accepted);

    TfiDeletePraxeis del;
    EXPECT_EQ(del.objectName(), u"fiDeletePraxeis"_s);
    del.SetActs(kActs);
    del.show();
    QTest::keyClick(del.edSearchStr, Qt::Key_Return);
    EXPECT_EQ(del.result(), QDialog::Rejected);
    EXPECT_TRUE(del.isVisible());
}
