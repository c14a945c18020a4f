/*
 * Drives the place pickers through their widgets and checks what they show and choose. Each test
 * fills a picker from a reference table, then acts on it by set text, clicks or keys. It then
 * checks the current row, the shown fields, the dialog result and where the table was left after a
 * choice. The fixture's fill helpers must run before any search or RowOf lookup, since both read
 * the rows as filled and sorted. The prompts member gathers what a picker tells the user, so a
 * refused choice is checked by its exact text. KSpecialPrices and KSpecialItems are also checked
 * on built cases, with no table.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"
#include "core/widgets/FieldKeys.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/pickers/DimList_K.h"
#include "refdata/pickers/Dimlist.h"
#include "refdata/pickers/KSpecialRules.h"
#include "refdata/store/RefFixture.h"

namespace {

using namespace Qt::StringLiterals;
using reftest::RefOffice;

// A fixture on RefOffice with fill helpers for two picker kinds and a record of prompts.
class PlacePickers : public RefOffice {
protected:
    // Adds every row of tblDimoi by walking from First until Eof. ASSERT_TRUE here returns from
    // this helper only, so a failed open leaves the list empty while the test runs on. Sorting by
    // column 2 after FitColumns fixes the row order that the searches and RowOf depend on.
    void FillDimoi(TfiDimoiList& list) {
        RefTable& t = Module().tblDimoi;
        ASSERT_TRUE(t.Open());
        for (t.First(); !t.Eof(); t.Next())
            list.AddTableRow(t);
        list.FitColumns();
        list.SortByColumn(2);
    }
    // The same walk over tblKoinot, but sorted by column 1.
    void FillKapod(TfiDimoiList_K& list) {
        RefTable& t = Module().tblKoinot;
        ASSERT_TRUE(t.Open());
        for (t.First(); !t.Eof(); t.Next())
            list.AddTableRow(t);
        list.FitColumns();
        list.SortByColumn(1);
    }
    // The row of a key, as the picker holds it now.
    static int RowOf(PickerForm& list, const QString& key) {
        // A linear scan of column 0 of the rows as they now stand; it gives -1 when no row holds
        // the key.
        for (int r = 0; r < list.Rows().rowCount(); ++r) {
            if (list.Cell(r, 0) == key)
                return r;
        }
        return -1;
    }
    // Gathers the texts the pickers show the user. ChoosingFindsTheKey compares the whole list, so
    // any other prompt during that test fails it.
    test::ScriptedPrompts prompts;
};

// Only the three ticked columns are searched. Text found only in the unticked region columns
// leaves the current row where it was.
TEST_F(PlacePickers, MunicipalitiesSearchTheTickedColumnsInTheirOrder) {
    TfiDimoiList list(Module().tblDimoi);
    FillDimoi(list);
    for (const char* name : {"cbDimEnotita", "cbDimos", "cbOikismos"})
        EXPECT_TRUE(test::Find<QCheckBox>(&list, QLatin1String(name))->isChecked()) << name;
    for (const char* name : {"cbPerEnotita", "cbPerifereia"})
        EXPECT_FALSE(test::Find<QCheckBox>(&list, QLatin1String(name))->isChecked()) << name;

    auto* search = test::Find<QLineEdit>(&list, u"edSearchStr"_s);
    // In the order of the regional units: 1 and 7 have it in their municipality (column 3);
    // 94 in its community (4) too, which is tried first.
    search->setText(u"δοκιμ"_s);
    // Column 0 (the key) and column 6 of the current row, joined by a space, so one comparison
    // checks both the row found and its column 6.
    const auto hit = [&] {
        return list.Cell(list.CurrentRow(), 0) + u" "_s + list.Cell(list.CurrentRow(), 6);
    };
    EXPECT_EQ(hit(), u"1 3;10;5"_s);
    // Each btSearchNext moves to the next match after the current row.
    test::Click(&list, u"btSearchNext"_s);
    EXPECT_EQ(hit(), u"7 3;10;5"_s);
    test::Click(&list, u"btSearchNext"_s);
    EXPECT_EQ(hit(), u"94 4;5;5"_s);
    // The match in 94 also fills edOikismos from that row.
    EXPECT_EQ(test::Find<QLineEdit>(&list, u"edOikismos"_s)->text(), u"ΔΟΚΙΜΗ"_s);
    // Regions are not ticked.
    search->setText(u"ΠΕΡΙΦΕΡΕΙΑ"_s);
    EXPECT_EQ(hit(), u"94 4;5;5"_s);
}

// A row with key 999, added after the fill, has no record in tblDimoi. Choosing 122 accepts and
// leaves the table on ASCode 122. Choosing 999 ends NotChosen with exactly one prompt.
TEST_F(PlacePickers, ChoosingFindsTheKeyOrSaysTheFileHasAProblem) {
    TfiDimoiList list(Module().tblDimoi);
    FillDimoi(list);
    list.AddRow({u"999"_s, u"ΑΓΝΩΣΤΗ"_s});
    list.SetCurrentRow(RowOf(list, u"122"_s));
    test::Click(&list, u"btSelectDimo"_s);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(Module().tblDimoi.FieldByName(u"ASCode"_s).AsInteger(), 122);

    TfiDimoiList missing(Module().tblDimoi);
    FillDimoi(missing);
    missing.AddRow({u"999"_s, u"ΑΓΝΩΣΤΗ"_s});
    missing.SetCurrentRow(RowOf(missing, u"999"_s));
    // Return in the grid chooses just as the button does, so both ways of choosing are covered.
    QTest::keyClick(test::Find<QWidget>(&missing, u"sgDimoi"_s), Qt::Key_Return);
    EXPECT_EQ(missing.result(), PickerForm::NotChosen);
    EXPECT_EQ(prompts.texts(),
              QStringList({u"Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν μπορεί να "
                           u"ολοκληρωθεί."_s}));
}

// The municipality, community and land-zone pickers: however their list gets the keyboard
// (Shift+Tab from the search box, Tab from the control before it), Down, Up, PgDn and PgUp
// move its row, though the row's key column is hidden.
TEST_F(PlacePickers, TheArrowsMoveTheListHoweverItGotTheKeyboard) {
    TfiDimoiList dimoi(Module().tblDimoi);
    FillDimoi(dimoi);
    TfiDimoiList_K kapod(Module().tblKoinot, Module().tblKSpecial);
    FillKapod(kapod);
    RefTable& areas = Module().tblGhsM;
    ASSERT_TRUE(areas.Open());
    ASSERT_TRUE(Module().tblGhsD.Open());
    TfiDimoiList_G land(areas, Module().tblGhsD);
    for (areas.First(); !areas.Eof(); areas.Next())
        land.AddTableRow(areas);
    land.FitColumns();
    land.SortByColumn(1);
    // Each picker is paired with its grid's object name, so one loop runs the same key checks on
    // all three.
    const std::pair<PickerForm*, const char*> pickers[] = {
        {&dimoi, "sgDimoi"}, {&kapod, "sgDimoi_K"}, {&land, "sgDimoi_G"}};
    for (const auto& [picker, name] : pickers) {
        // Focus and key checks need the window shown and active.
        ASSERT_TRUE(test::ShowActive(picker));
        auto* grid = test::Find<PickerGrid>(picker, QLatin1String(name));
        auto* search = test::Find<QLineEdit>(picker, u"edSearchStr"_s);
        for (const bool back : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (back ? " Shift+Tab" : " Tab"));
            // Row 0 is set before each pass, so Down must give 1 and Up must give 0 again.
            picker->SetCurrentRow(0);
            // The row's own controls (the land zone's cases) are made for the row shown.
            QWidget* from = back ? search : grid->previousInFocusChain();
            // Steps back past widgets that are not tab stops, so the Tab or Shift+Tab starts from
            // a control that really passes focus on.
            while (!IsTabStop(from))
                from = from->previousInFocusChain();
            from->setFocus();
            QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            // If focus did not reach the grid, the arrow presses would go elsewhere, so the whole
            // test stops here.
            ASSERT_EQ(QApplication::focusWidget(), grid);
            const auto press = [&](Qt::Key key) {
                QTest::keyClick(grid, key);
                EXPECT_EQ(QApplication::focusWidget(), grid);
                return picker->CurrentRow();
            };
            EXPECT_EQ(press(Qt::Key_Down), 1);
            EXPECT_EQ(press(Qt::Key_Up), 0);
            // PageDown need only leave row 0, since how far it moves depends on the grid's height;
            // PageUp must then return to row 0.
            EXPECT_GT(press(Qt::Key_PageDown), 0);
            EXPECT_EQ(press(Qt::Key_PageUp), 0);
        }
        // Hidden before the next picker is shown, so only one window is active at a time.
        picker->hide();
    }
}

// With two named options, items 0, 1 and 2 give the first, second and third price triples. With
// one option (an empty second name), item 1 is the fallback and gives the third triple. Item -1
// gives all zeros. KSpecialItems lists the named options plus a fixed last item, so the two-option
// case has 3 entries.
TEST(KSpecialPrices, TheChosenItemGivesItsPrices) {
    KSpecialCase two{u"Α"_s, u"Β"_s, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    KSpecialCase one{u"Α"_s, QString(), {1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    struct Case {
        const char* name;
        const KSpecialCase* c;
        int item;
        std::array<qint32, 3> prices;
    };
    const Case cases[] = {
        {"two, first", &two, 0, {1, 2, 3}},   {"two, second", &two, 1, {4, 5, 6}},
        {"two, neither", &two, 2, {7, 8, 9}}, {"one, first", &one, 0, {1, 2, 3}},
        {"one, not it", &one, 1, {7, 8, 9}},  {"none chosen", &two, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KSpecialPrices(*c.c, c.item), c.prices);
    }
    EXPECT_EQ(KSpecialItems(two).size(), 3);
    EXPECT_EQ(KSpecialItems(one).last(), u"Τα κτίσματα δεν ανήκουν στην παραπάνω περίπτωση"_s);
}

// Community 1 has no special case, so the group is hidden and its prices are shown at once.
// Community 3 shows the group with nothing chosen and empty prices. Item 1 then gives 700, 650,
// 800 and writes 700 into column 4 of the row; item 0 gives the other triple. Choosing leaves
// tblKoinot on AA 3.
TEST_F(PlacePickers, ASpecialCommunityShowsItsPricesOnlyOnceAnOptionIsChosen) {
    TfiDimoiList_K list(Module().tblKoinot, Module().tblKSpecial);
    FillKapod(list);
    auto* group = test::Find<RadioGroup>(&list, u"rgKSpecial"_s);
    const auto prices = [&] {
        QStringList out;
        for (const char* name : {"edTK1", "edTK2", "edTK3"})
            out << test::Find<QLineEdit>(&list, QLatin1String(name))->text();
        return out;
    };

    list.SetCurrentRow(RowOf(list, u"1"_s));
    EXPECT_TRUE(group->isHidden());
    EXPECT_EQ(prices(), QStringList({"700", "650", "800"}));

    const int particular = RowOf(list, u"3"_s);
    list.SetCurrentRow(particular);
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(prices(), QStringList({"", "", ""}));
    EXPECT_EQ(group->Items(), QStringList({u"Κτίσματα εντός παραδοσιακού οικισμού"_s,
                                           u"Τα κτίσματα δεν ανήκουν στην παραπάνω περίπτωση"_s}));
    EXPECT_EQ(group->ItemIndex(), -1);
    group->Item(1)->click();
    EXPECT_EQ(prices(), QStringList({"700", "650", "800"}));
    EXPECT_EQ(list.Cell(particular, 4), u"700"_s);
    group->Item(0)->click();
    EXPECT_EQ(prices(), QStringList({"900", "850", "1000"}));

    test::Click(&list, u"btSelectDimo"_s);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(Module().tblKoinot.FieldByName(u"AA"_s).AsInteger(), 3);
}

} // namespace
