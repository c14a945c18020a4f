/*
 * Tests the list of saved acts on its own: rows are handed to SetActs directly and read back
 * through the grid's model, found by its object name. The checks cover which columns show and how
 * wide they are, and the search that ignores case and accents, with its bold blue mark. They also
 * cover sorting, by description in Greek order and by date, and which keys and clicks choose an
 * act in the open and delete lists. The ActList fixture loads the four sample acts, newest first,
 * and fits the columns, as the tests that build their own lists also do before measuring.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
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
    // Reads a cell's display text through the model, so it sees hidden columns too, such as the id
    // in column 3.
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
        // A bold cell fails the test unless it is in the description column, blue and 9 points, so
        // a mark drawn in the wrong place is caught as well as a missing one.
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
        // Signals are blocked so that setting the text does not search by itself; the test then
        // calls SearchGrid with its own start row and direction.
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
    // Of the seven columns checked only the date and the description are visible; the id in column
    // 3 and the others stay hidden but still hold data.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Grid(list)->isColumnHidden(c), c != 1 && c != 2) << c;
    EXPECT_EQ(Grid(list)->columnWidth(2), 400); // narrow descriptions get the room
    EXPECT_EQ(Grid(list)->currentIndex().row(), 0);
    // The description column is the sort column, with its indicator shown, although the rows above
    // still stand in the order given.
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
    // Measured as a search hit draws it, bold and larger, so that a marked description fits.
    QFont hit = Grid(list)->font();
    hit.setBold(true);
    hit.setPointSize(9);
    // The expected width is the bold 9-point text's advance plus 3 and 10 pixels; the column may
    // exceed it by at most 3, and the string is long enough that this passes 400, the width narrow
    // descriptions get.
    const int exact = QFontMetrics(hit).horizontalAdvance(wide) + 3 + 10;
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
    // Traced on the sample acts: "Η" is in rows 0, 2 and 3 but not in row 1, so a forward step
    // from 1 lands on 2 and from 3 stays at 3; starting past either end finds nothing and leaves
    // the current row where the previous step put it.
    const Step steps[] = {
        {"the first holding Η", u"Η"_s, 0, false, true, 0},
        {"next", u"Η"_s, 1, false, true, 2},
        {"next again", u"Η"_s, 3, false, true, 3},
        {"forward from beyond the last row", u"Η"_s, 4, false, false, 3},
        {"back", u"Η"_s, 2, true, true, 2},
        {"back to the first", u"Η"_s, 1, true, true, 0},
        {"backward from before the first row", u"Η"_s, -1, true, false, 0},
        {"capitals without accents find small letters with them", u"ΔΩΡΕΑ"_s, 0, false, true, 1},
        {"small letters with accents find capitals", u"γονική"_s, 0, false, true, 2},
        {"mixed case and accents", u"Δωρέα"_s, 0, false, true, 1},
        {"no further hit keeps the match marked", u"ΔΩΡΕΑ"_s, 2, false, false, 1},
        {"nothing to search for", QString(), 0, false, false, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Search(s.text);
        EXPECT_EQ(list.SearchGrid(s.from, s.backward), s.found);
        EXPECT_EQ(Grid(list)->currentIndex().row(), s.row);
        // An empty search leaves nothing marked.
        EXPECT_EQ(MarkedRows(list), s.text.isEmpty() ? QList<int>{} : QList<int>{s.row});
    }
    Search(u"ΚΛΗΡΟΝΟΜΙΑΣ"_s);
    ASSERT_TRUE(list.SearchGrid(0, false));
    // ΚΛΗΡΟΝΟΜΙΑΣ begins at index 8 of row 3's "ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ" and is 11 letters long, which
    // agree with the last two numbers held in the hidden column 6 after the hit.
    EXPECT_EQ(Cell(list, 3, 6), u"2;8;11"_s);
}

TEST_F(ActList, TypingSearchesFromTheTopAndTheButtonsStep) {
    list.show();
    SearchBox(list)->setFocus();
    test::TypeText(SearchBox(list), u"po"_s); // Latin keys type Greek capitals
    EXPECT_EQ(SearchBox(list)->text(), u"ΠΟ"_s);
    // Typing searches from the top: "ΠΟ" is in no description before row 3's ΑΠΟΔΟΧΗ, since row 0
    // has ΠΩ and row 2 has ΠΑ.
    EXPECT_EQ(Grid(list)->currentIndex().row(), 3);
    // Unblocked, setText searches again from row 0, so "ΟΧΗ" goes back to row 2's ΠΑΡΟΧΗ although
    // row 3 also holds it.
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

TEST(ActLists, TypedTextFindsAnAddressWithAccentsAndTheMarkGoesWhenNothingMatches) {
    TfiPraxeisList list;
    list.SetActs({{u"2024/03/01"_s, u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s, u"000000002"_s},
                  {u"2024/02/01"_s, u"Πώληση διαμερίσματος … Ερμού 15"_s, u"000000001"_s}});
    list.show();
    SearchBox(list)->setFocus();
    // The typed "ερμ" is found in row 1's Ερμού, the only description holding it.
    test::TypeText(SearchBox(list), u"ερμ"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 1);
    EXPECT_EQ(MarkedRows(list), QList<int>{1});
    // The mark follows the match to the other row.
    SearchBox(list)->setText(u"οικοπ"_s);
    EXPECT_EQ(Grid(list)->currentIndex().row(), 0);
    EXPECT_EQ(MarkedRows(list), QList<int>{0});
    SearchBox(list)->setText(u"ΟΙΚΟΠΞ"_s);
    EXPECT_EQ(MarkedRows(list), QList<int>{});
    // Both rows hold this word once accents are ignored, and the search from the top marks row 0,
    // the first.
    SearchBox(list)->setText(u"πωληση"_s);
    EXPECT_EQ(MarkedRows(list), QList<int>{0});
    SearchBox(list)->clear();
    EXPECT_EQ(MarkedRows(list), QList<int>{});
}

TEST(ActLists, DescriptionsSortInGreekOrderWhateverTheDesktopsLanguage) {
    const QLocale desktop;
    QLocale::setDefault(QLocale::c()); // a desktop without a language: code-point order
    TfiPraxeisList list;
    // By code point ό and ώ come after every unaccented small letter.
    list.SetActs({{u"2024/01/04"_s, u"ώρα"_s, u"000000004"_s},
                  {u"2024/01/03"_s, u"όρος"_s, u"000000003"_s},
                  {u"2024/01/02"_s, u"ΠΩΛΗΣΗ"_s, u"000000002"_s},
                  {u"2024/01/01"_s, u"ωμός"_s, u"000000001"_s},
                  {u"2024/01/05"_s, u"Άλφα"_s, u"000000005"_s},
                  {u"2024/01/06"_s, u"αβ"_s, u"000000006"_s}});
    // The header click sorts while the C locale is the default; the expected order is the Greek
    // alphabet's with case and accents ignored: αβ before Άλφα by β before λ, ωμός before ώρα by μ
    // before ρ.
    Grid(list)->horizontalHeader()->sectionClicked(2);
    QLocale::setDefault(desktop);
    EXPECT_EQ(Column(list, 2),
              (QStringList{u"αβ"_s, u"Άλφα"_s, u"όρος"_s, u"ΠΩΛΗΣΗ"_s, u"ωμός"_s, u"ώρα"_s}));
}

TEST_F(ActList, HeaderClicksSortByDescriptionAndByCalendarDate) {
    Grid(list)->setCurrentIndex(Grid(list)->model()->index(3, 1));
    Grid(list)->horizontalHeader()->sectionClicked(2);
    // Sorted by description the ids run 1 to 4: ΑΠΟΔΟΧΗ, ΓΟΝΙΚΗ, δωρεά, ΠΩΛΗΣΗ in Greek order.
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

// The date column sorts by the stored date's digits read in turn, so an odd date goes by its
// digits and one without any goes first; rows of equal dates keep the order they stood in,
// whichever it was, and a second click moves nothing. Checked against a plain stable sort by
// that rule; the search mark stays on its act.
TEST(ActLists, DateSortKeepsEqualDatesInPlaceAndPutsOddDatesByTheirDigits) {
    const std::vector<ActListRow> acts = {
        {u"2023/02/10"_s, u"ΠΡΩΤΗ"_s, u"01"_s},
        {QString(), u"ΧΩΡΙΣ ΗΜΕΡΟΜΗΝΙΑ"_s, u"02"_s},
        {u"2024/01/05"_s, u"ΝΕΟΤΕΡΗ"_s, u"03"_s},
        {u"2023/2/1"_s, u"ΣΥΝΤΟΜΗ ΗΜΕΡΟΜΗΝΙΑ"_s, u"04"_s},
        {u"2023/02/10"_s, u"ΔΕΥΤΕΡΗ"_s, u"05"_s},
        {u"ΑΓΝΩΣΤΗ"_s, u"ΓΡΑΜΜΑΤΑ"_s, u"06"_s},
        {u"\u0662\u0660\u0662\u0663/\u0660\u0662/\u0661\u0660"_s, u"ΑΛΛΑ ΨΗΦΙΑ"_s, u"07"_s},
        {u"2023/02/10 "_s, u"ΚΕΝΟ ΣΤΟ ΤΕΛΟΣ"_s, u"08"_s},
        {u"1999/12/31"_s, u"ΠΑΛΑΙΑ"_s, u"09"_s},
        {u"12345678901234567890"_s, u"ΠΟΛΛΑ ΨΗΦΙΑ"_s, u"10"_s},
    };
    // The rule the list is held to: up to the first 18 digits, digits of any script included, make
    // one qint64 key, which 18 digits cannot overflow; a string without digits keys as 0.
    const auto digits = [](const QString& date) {
        qint64 key = 0;
        int n = 0;
        for (const QChar c : date) {
            if (c.isDigit() && n++ < 18)
                key = key * 10 + c.digitValue();
        }
        return key;
    };
    // With the acts as given the keys order 02 and 06 first (0), then 04 (202321), 09 (19991231),
    // the four 20230210 acts 01, 05, 07 and 08 in their given order, then 03, and last 10
    // (123456789012345678); reversed input reverses only the tie groups.
    for (const bool oldestFirst : {false, true}) {
        SCOPED_TRACE(oldestFirst ? "oldest first" : "newest first");
        std::vector<ActListRow> given = acts;
        if (oldestFirst)
            std::reverse(given.begin(), given.end());
        std::vector<ActListRow> sorted = given;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
            return digits(a.crDate) < digits(b.crDate);
        });
        QStringList ids;
        for (const ActListRow& a : sorted)
            ids << a.id;

        TfiPraxeisList list;
        list.SetActs(given);
        const QSignalBlocker quiet(SearchBox(list));
        SearchBox(list)->setText(u"δευτερη"_s);
        ASSERT_TRUE(list.SearchGrid(0, false));
        // Each click must give the same order, so a second click does not reverse the sort; the
        // mark stays on ΔΕΥΤΕΡΗ (id 05) and the current act is the first row.
        for (int click = 0; click < 2; ++click) {
            Grid(list)->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Column(list, 3), ids);
            EXPECT_EQ(MarkedRows(list), QList<int>{int(ids.indexOf(u"05"_s))});
            EXPECT_EQ(list.CurrentAct()->id, ids[0]);
        }
    }
}

TEST(ActLists, HowEachListIsChosen) {
    TfiPraxeisList open;
    open.SetActs(kActs);
    open.show();
    // In the open list Return in the search box accepts the dialog.
    QTest::keyClick(SearchBox(open), Qt::Key_Return);
    EXPECT_EQ(open.result(), QDialog::Accepted);

    TfiPraxeisList twice;
    twice.SetActs(kActs);
    Q_EMIT Grid(twice)->doubleClicked(Grid(twice)->model()->index(1, 2));
    EXPECT_EQ(twice.result(), QDialog::Accepted);

    // Enter, either key, on the highlighted row chooses it as a double click does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        TfiPraxeisList enter;
        enter.SetActs(kActs);
        enter.show();
        Grid(enter)->setFocus();
        // Down moves from row 0 to row 1, act 000000003.
        QTest::keyClick(Grid(enter), Qt::Key_Down);
        QTest::keyClick(Grid(enter), key);
        EXPECT_EQ(enter.result(), QDialog::Accepted);
        ASSERT_TRUE(enter.CurrentAct());
        EXPECT_EQ(enter.CurrentAct()->id, u"000000003"_s);
    }

    TfiDeletePraxeis del;
    EXPECT_EQ(del.objectName(), u"fiDeletePraxeis"_s);
    del.SetActs(kActs);
    del.show();
    // In the delete list neither Return in the search box nor Return in the grid chooses: the
    // dialog stays open and rejected.
    QTest::keyClick(SearchBox(del), Qt::Key_Return);
    Grid(del)->setFocus();
    QTest::keyClick(Grid(del), Qt::Key_Return); // no more than a double click there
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
    // The caption is measured in the enlarged bold header font, with the style's header margin on
    // both sides.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    EXPECT_GE(Grid(list)->columnWidth(1), caption + 2 * margin);
}
