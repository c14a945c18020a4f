/*
 * Tests the customer picker dialog TfiCustList against a register that SetUp fills with six
 * persons, one of them made a company and one made inactive. Each test builds a dialog and drives
 * it with keys or clicks. It then reads the grid through the Grid, Search, Current and Column
 * helpers, which find child widgets by object name and read display text from the grid's model.
 * The tests cover list order, incremental search, switching the order, accepting or rejecting, the
 * detail labels and kind pictures, and deletion. A deletion only sets IsActive to 0 and keeps the
 * party's row in the register.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/parties/CustList.h"
#include "core/parties/PartiesFixture.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/Entypa.h"

namespace {

class CustListTest : public PartiesFixture {
protected:
    // Each edit is FindKey, Edit, set a field, Post, on a second table object over the register
    // file. A failed assertion ends SetUp before any test builds a dialog.
    void SetUp() override {
        AddParties({Person(1, u"100000000"_s, u"Ωραιόπουλος"_s, u"Άγγελος"_s),
                    Person(2, u"041111111"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΙΩΡΓΟΣ"_s,
                           {{u"ArT"_s, u"ΑΒ123456"_s}, {u"DOY"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ"_s}}),
                    Person(3, u"012345678"_s, u"Άλφα Α.Ε."_s, QString()),
                    Person(4, u"045555555"_s, u"παπαδάκης"_s, u"Νίκος"_s),
                    Person(5, u"039999999"_s, u"ΑΒΡΑΜΙΔΗΣ"_s, u"ΚΩΣΤΑΣ"_s),
                    Person(6, u"040000000"_s, u"ΔΙΑΓΡΑΜΜΕΝΟΣ"_s, u"ΟΝΟΜΑ"_s)});
        // Party 3 is a company, party 6 was deleted.
        OfficeTable reg(CustsDef(), Files().tblCust.TableName());
        ASSERT_TRUE(reg.Open());
        ASSERT_TRUE(reg.FindKey({3}) && reg.Edit());
        // CustType 2 on party 3 is the case the kind-picture test reads as legal: row 0
        // (012345678) shows imNomiko.
        reg.FieldByName(u"CustType"_s).SetInteger(2);
        ASSERT_TRUE(reg.Post());
        ASSERT_TRUE(reg.FindKey({6}) && reg.Edit());
        // Party 6 keeps its row in the table, but with IsActive 0 its tax number 040000000 is
        // missing from every list below.
        reg.FieldByName(u"IsActive"_s).SetInteger(0);
        ASSERT_TRUE(reg.Post());
    }

    // The returned pointers belong to the dialog and are valid only while it lives.
    static PickerGrid* Grid(QObject* list) {
        return FindByName<PickerGrid>(list, u"grCustomers"_s);
    }
    static QLineEdit* Search(QObject* list) { return FindByName<QLineEdit>(list, u"edFastEdit"_s); }
    // A column of the current row: 0 tax number, 1 surname, 2 name.
    static QString Current(QObject* list, int column = 0) {
        PickerGrid* g = Grid(list);
        // Reads the display text of the current row, so the result follows any key or click that
        // moved the row.
        return g->model()->index(g->CurrentRow(), column).data().toString();
    }
    // Collects a column in model row order, so a whole list order can be compared as one
    // QStringList.
    static QStringList Column(QObject* list, int column) {
        PickerGrid* g = Grid(list);
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, column).data().toString();
        return out;
    }
};

} // namespace

// The default order is by tax number. Five rows remain once the inactive party is left out, and
// the first row is current.
TEST_F(CustListTest, ListsTheActivePartiesInTheCallersOrderWithTheChoiceOnItsFirstItem) {
    TfiCustList byAfm;
    EXPECT_EQ(Column(&byAfm, 0), (QStringList{u"012345678"_s, u"039999999"_s, u"041111111"_s,
                                              u"045555555"_s, u"100000000"_s}));
    EXPECT_EQ(Current(&byAfm), u"012345678"_s);

    // Surnames in the order a reader expects, accents and case aside.
    TfiCustList byName(u"BigNameIdx"_s);
    // With accents and case dropped, Άλφα becomes ΑΛΦΑ and follows ΑΒ. παπαδάκης becomes ΠΑΠΑΔΑΚΗΣ
    // and comes before ΠΑΠΑΔΟΠΟΥΛΟΣ because Α precedes Ο.
    EXPECT_EQ(Column(&byName, 1), (QStringList{u"ΑΒΡΑΜΙΔΗΣ"_s, u"Άλφα Α.Ε."_s, u"παπαδάκης"_s,
                                               u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"Ωραιόπουλος"_s}));
    const auto* order = FindByName<RadioGroup>(&byName, u"rgIndexSelect"_s);
    // Although the list is built in surname order, the radio group is expected to report item 0,
    // titled ΑΦΜ.
    EXPECT_EQ(order->ItemIndex(), 0);
    EXPECT_EQ(order->Item(0)->text(), u"ΑΦΜ"_s);
    EXPECT_EQ(byName.windowTitle(), u"Κατάλογος Πελατών"_s);
}

// Keys typed on the grid go into edFastEdit, and the current row moves to the first key at or
// after the box text.
TEST_F(CustListTest, TypingZeroFourFindsTheNearestTaxNumberAndBackspaceOnlyEmptiesTheBox) {
    TfiCustList list;
    PickerGrid* grid = Grid(&list);
    test::TypeText(grid, u"0"_s);
    EXPECT_EQ(Search(&list)->text(), u"0"_s);
    EXPECT_EQ(Current(&list), u"012345678"_s);
    test::TypeText(grid, u"4"_s);
    EXPECT_EQ(Search(&list)->text(), u"04"_s);
    // For "04", 039999999 sorts before it, so 041111111 is the first key at or after it.
    EXPECT_EQ(Current(&list), u"041111111"_s);
    // Backspace clears the whole box, not one character, and leaves the row where the search put
    // it.
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(Search(&list)->text(), QString());
    EXPECT_EQ(Current(&list), u"041111111"_s);

    // Down empties the box and then moves; a key outside the alphabet does nothing.
    test::TypeText(grid, u"04"_s);
    // With text in the box, Down first empties it and then moves one row, from 041111111 to
    // 045555555.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(Search(&list)->text(), QString());
    EXPECT_EQ(Current(&list), u"045555555"_s);
    QTest::keyClick(grid, Qt::Key_Minus);
    EXPECT_EQ(Current(&list), u"045555555"_s);
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(Current(&list), u"012345678"_s);

    // With no key at or after the text, the search stops on the last row.
    test::TypeText(grid, u"9"_s);
    // Every key starts with 0 or 1, so all of them sort below "9" and the search ends on the last
    // row.
    EXPECT_EQ(Current(&list), u"100000000"_s);
}

TEST_F(CustListTest, SurnameSearchIgnoresCaseAndAccents) {
    TfiCustList list;
    // Item 1 switches the list to surname order.
    FindByName<RadioGroup>(&list, u"rgIndexSelect"_s)->Item(1)->click();
    PickerGrid* grid = Grid(&list);
    test::TypeText(grid, u"παπαδα"_s);
    // Small letters typed on the grid appear in the box as capitals.
    EXPECT_EQ(Search(&list)->text(), u"ΠΑΠΑΔΑ"_s);
    EXPECT_EQ(Current(&list, 1), u"παπαδάκης"_s);
    test::TypeText(grid, u"ο"_s); // ΠΑΠΑΔΑΟ: the nearest that follows
    // ΠΑΠΑΔΑΟ sorts after ΠΑΠΑΔΑΚΗΣ, since Κ precedes Ο, so the next surname, ΠΑΠΑΔΟΠΟΥΛΟΣ,
    // becomes current.
    EXPECT_EQ(Current(&list, 1), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    // Typed straight into the box, in small letters, accents and all.
    Search(&list)->setText(u"ωραιό"_s);
    // setText is uppercased as well, but the accent stays in the box, while the comparison ignores
    // it.
    EXPECT_EQ(Search(&list)->text(), u"ΩΡΑΙΌ"_s);
    EXPECT_EQ(Current(&list, 1), u"Ωραιόπουλος"_s);
    Search(&list)->setText(u"αλ"_s);
    // ΑΛ sorts after ΑΒΡΑΜΙΔΗΣ, so the first surname at or after it is Άλφα.
    EXPECT_EQ(Current(&list, 1), u"Άλφα Α.Ε."_s);
}

TEST_F(CustListTest, ChangingTheOrderKeepsThePartyAndTheFocusGoesToTheGrid) {
    TfiCustList list;
    list.show();
    // The window must be exposed before focus can be checked with QApplication::focusWidget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    Search(&list)->setFocus();
    Search(&list)->setText(u"045"_s);
    FindByName<RadioGroup>(&list, u"rgIndexSelect"_s)->Item(1)->click();
    EXPECT_EQ(Current(&list), u"045555555"_s);
    // The party found by "045" stays current after the switch. In surname order it sits at row 2,
    // after ΑΒΡΑΜΙΔΗΣ and Άλφα.
    EXPECT_EQ(Grid(&list)->CurrentRow(), 2);
    EXPECT_EQ(QApplication::focusWidget(), Grid(&list));
}

TEST_F(CustListTest, EnterAndTheButtonChooseEscClosesWithoutAChoice) {
    // Each key gets a fresh dialog, so the Return case leaves nothing behind for the Escape case.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        TfiCustList list;
        test::TypeText(Grid(&list), u"039"_s);
        QTest::keyClick(Grid(&list), Qt::Key(key));
        EXPECT_EQ(list.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
        // "039" makes party 5 current. ChosenCode reports it even after Esc, so only result()
        // tells a choice from a cancel.
        EXPECT_EQ(list.ChosenCode(), 5);
    }
    TfiCustList list;
    // With nothing typed, the button accepts the first row.
    FindByName<QPushButton>(&list, u"btSelectCust"_s)->click();
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_TRUE(FindByName<QPushButton>(&list, u"btSelectCust"_s)->isDefault());
    EXPECT_EQ(FindByName<QPushButton>(&list, u"btSelectCust"_s)->text(),
              u"Επιλογή συναλλασσόμενου"_s);
}

TEST_F(CustListTest, DetailsAndTheKindPictureFollowTheCurrentRow) {
    TfiCustList list;
    const auto* fysiko = FindByName<QLabel>(&list, u"imFysiko"_s);
    const auto* nomiko = FindByName<QLabel>(&list, u"imNomiko"_s);
    // Both pictures sit at the same spot, and the row's kind decides which of the two is shown.
    EXPECT_EQ(fysiko->x(), 3);
    EXPECT_EQ(nomiko->x(), 3);
    // The first row is the company.
    EXPECT_TRUE(nomiko->isVisibleTo(&list));
    EXPECT_FALSE(fysiko->isVisibleTo(&list));
    // Party 2 keeps the default kind, so the natural-person picture replaces the company one.
    test::TypeText(Grid(&list), u"041"_s);
    EXPECT_TRUE(fysiko->isVisibleTo(&list));
    EXPECT_FALSE(nomiko->isVisibleTo(&list));
    EXPECT_EQ(FindByName<QLabel>(&list, u"dbBigName"_s)->text(), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(FindByName<QLabel>(&list, u"dbArT"_s)->text(), u"ΑΒ123456"_s);
    EXPECT_EQ(FindByName<QLabel>(&list, u"dbDOY"_s)->text(), u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(FindByName<QLineEdit>(&list, u"dbCode"_s)->text(), u"2"_s);

    // A change saved while the list is open shows once the party is current again.
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    // The register is edited through a separate table object while the dialog holds its own view
    // of the data.
    ASSERT_TRUE(reg.Open() && reg.FindKey({2}) && reg.Edit());
    reg.FieldByName(u"ArT"_s).SetString(u"ΑΒ999999"_s);
    ASSERT_TRUE(reg.Post());
    reg.Close();
    // The new ArT appears once the row is left and made current again, which reloads the details.
    const int row = Grid(&list)->CurrentRow();
    Grid(&list)->SetCurrentRow(0);
    Grid(&list)->SetCurrentRow(row);
    EXPECT_EQ(FindByName<QLabel>(&list, u"dbArT"_s)->text(), u"ΑΒ999999"_s);
}

TEST_F(CustListTest, AKindOtherThanNaturalOrLegalLeavesThePicturesAsTheyWere) {
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    ASSERT_TRUE(reg.Open() && reg.FindKey({5}) && reg.Edit());
    // CustType 0 is neither natural (the default) nor legal (2).
    reg.FieldByName(u"CustType"_s).SetInteger(0);
    ASSERT_TRUE(reg.Post());
    reg.Close();
    TfiCustList list; // on the company
    // Moving from the company to party 5 leaves imNomiko visible, as it was on the company row.
    test::TypeText(Grid(&list), u"039"_s);
    EXPECT_EQ(list.ChosenCode(), 5);
    EXPECT_TRUE(FindByName<QLabel>(&list, u"imNomiko"_s)->isVisibleTo(&list));
}

TEST_F(CustListTest, DeleteAsksAndHidesThePartyKeepingItsRow) {
    TfiCustList list;
    test::TypeText(Grid(&list), u"041"_s);
    // The first click is answered No. The question names the surname and first name, defaults to
    // No, and changes neither the stored flag nor the row count.
    prompts.Answer(PromptResult::No);
    FindByName<QPushButton>(&list, u"btDelete"_s)->click();
    ASSERT_EQ(prompts.texts(),
              QStringList{u"Να γίνει η διαγραφή του συναλλασσόμενου ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ;"_s});
    EXPECT_EQ(prompts.asked().back().buttons, PromptButtons::YesNoDefaultNo);
    // Stored returns the field as text, so "1" means the party is still active.
    EXPECT_EQ(Stored(2, u"IsActive"_s), u"1"_s);
    EXPECT_EQ(Grid(&list)->model()->rowCount(), 5);

    prompts.Answer(PromptResult::Yes);
    FindByName<QPushButton>(&list, u"btDelete"_s)->click();
    // Yes only clears IsActive. The surname stays stored, the row leaves the grid, and the next
    // row, 045555555, becomes current with its details.
    EXPECT_EQ(Stored(2, u"IsActive"_s), u"0"_s);
    EXPECT_EQ(Stored(2, u"BigName"_s), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(Column(&list, 0),
              (QStringList{u"012345678"_s, u"039999999"_s, u"045555555"_s, u"100000000"_s}));
    EXPECT_EQ(Current(&list), u"045555555"_s);
    EXPECT_EQ(FindByName<QLabel>(&list, u"dbBigName"_s)->text(), u"παπαδάκης"_s);
}

// The register keeps a deleted party's row, so a sheet saved with it still shows it.
TEST_F(CustListTest, ADeletedPartyLeavesTheListButASavedSheetStillShowsIt) {
    const QString folder = u"DATA\\000000001\\TABLES\\"_s;
    // The sheet tables are prepared in this folder and made the active ones before tblFYAA is
    // opened.
    ASSERT_TRUE(TfiFiles::CopyCleanFyaa(folder));
    Files().SetActTables(folder);
    FyaaRecord& sheet = Core().CurFyaa;
    sheet.Clear();
    // The sheet's first person slot holds party code 2, the party deleted below.
    sheet.image.Set(At(FyaaLayout::Persons, SheetPerson::Code), 2);
    OfficeTable& fyaa = Files().tblFYAA;
    ASSERT_TRUE(fyaa.Open() && fyaa.Insert());
    SaveFyaaEntypo(fyaa, 1);
    // On failure the table's last error is printed next to the assertion.
    ASSERT_TRUE(fyaa.Post()) << fyaa.LastError().toStdString();

    {
        // The block ends the dialog before a new list is opened on the register.
        TfiCustList list;
        test::TypeText(Grid(&list), u"041"_s);
        prompts.Answer(PromptResult::Yes);
        FindByName<QPushButton>(&list, u"btDelete"_s)->click();
        EXPECT_FALSE(Column(&list, 0).contains(u"041111111"_s));
    }
    TfiCustList reopened;
    EXPECT_FALSE(Column(&reopened, 0).contains(u"041111111"_s));

    // Clear empties the sheet first, so any values read afterwards can only come from
    // LoadFyaaEntypo.
    sheet.Clear();
    ASSERT_TRUE(LoadFyaaEntypo(fyaa));
    fyaa.Close();
    // The surname and identity number of the deleted party still come back with the saved sheet.
    EXPECT_EQ(sheet.image.Get(At(FyaaLayout::Persons, SheetPerson::BigName)), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(sheet.image.Get(At(FyaaLayout::Persons, SheetPerson::TaytNum)), u"ΑΒ123456"_s);
}
