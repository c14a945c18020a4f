/*
 * Tests the procedures that move a party between the register and the person slots of a work form:
 * PickCust, AddCust, EditCust, ClearCust and ChooseCust. The fixture stores parties 1 and 2 plus a
 * third with a trailing 0 that the tests treat as deleted, and it builds the fiFYAA1 sheet. Every
 * dialog a procedure opens runs a script registered through prompts.OnDialog, and questions are
 * answered through prompts.Answer. After each procedure the register is checked closed and
 * unfiltered, with its row count, deleted rows included.
 */
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/parties/CustList.h"
#include "core/parties/CustProcs.h"
#include "core/parties/NewCust.h"
#include "core/parties/PartiesFixture.h"
#include "core/pickers/PickerWidgets.h"

namespace {

class CustProcsTest : public PartiesFixture {
protected:
    void SetUp() override {
        // Party 1 has a full address and an identity number, so the tests can check composed boxes
        // such as "ΑΘΗΝΑΣ 12".
        AddParties({Person(1, u"090000010"_s, u"ΠΡΩΤΟΣ"_s, u"ΑΝΝΑ"_s,
                           {{u"HOdos"_s, u"ΑΘΗΝΑΣ"_s},
                            {u"HNum"_s, u"12"_s},
                            {u"HDimDiam"_s, u"ΚΕΝΤΡΟ"_s},
                            {u"HZip"_s, u"10431"_s},
                            {u"ArT"_s, u"ΑΒ1"_s}}),
                    Person(2, u"090000021"_s, u"ΔΕΥΤΕΡΟΣ"_s, u"ΒΑΣΩ"_s)});
        // The trailing 0 marks party 3 as one the list leaves out, but its row still counts in the
        // register.
        AddParties({{3, {{u"AFM"_s, u"090000033"_s}, {u"BigName"_s, u"ΔΙΑΓΡΑΜΜΕΝΟΣ"_s}}, 0}});
        // The sheet is owned by the fixture and lives for the whole test.
        sheet = forms::ValueSheet(u"fiFYAA1"_s);
    }

    // Chooses the party with the tax number in the parties list.
    static test::ScriptedPrompts::DialogScript Choose(const QString& afm) {
        // The script types the tax number on the grid and presses Return, which accepts the dialog
        // with that party current.
        return Then([afm](QDialog& d) {
            auto* grid = FindByName<PickerGrid>(&d, u"grCustomers"_s);
            test::TypeText(grid, afm);
            QTest::keyClick(grid, Qt::Key_Return);
        });
    }
    // The active person tab decides the slot: tab 0 fills slot 1, tab 1 slot 2 and tab 2 slot 3.
    void SetTab(int tab) {
        FindByName<QTabWidget>(sheet.get(), u"PageControl2"_s)->setCurrentIndex(tab);
    }

    std::unique_ptr<QWidget> sheet;
};

} // namespace

TEST_F(CustProcsTest, PickHandsTheChosenPartyOverForModes41And31Only) {
    for (const int mode : {41, 31, 0, 42}) {
        SCOPED_TRACE(mode);
        // Slot 1 is emptied before each mode, so the expected code depends only on this call.
        ClearCust(sheet.get(), 1);
        prompts.OnDialog(Choose(u"090000021"_s));
        PickCust(sheet.get(), mode, 0);
        // Modes 0 and 42 still open the list, but they leave the slot empty.
        const bool handed = mode == 41 || mode == 31;
        EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode1"_s), handed ? 2 : 0);
        EXPECT_EQ(BoxText(sheet.get(), u"edBigName1"_s), handed ? u"ΔΕΥΤΕΡΟΣ"_s : QString());
        // Three rows, because the deleted party 3 stays in the register.
        ExpectRegisterLeftClosedAndUnfiltered(3);
    }
    // A cancelled list leaves the slot as it was.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    PickCust(sheet.get(), 41, 0);
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode1"_s), 0);
    ExpectRegisterLeftClosedAndUnfiltered(3);
}

TEST_F(CustProcsTest, PickReachesEveryKindOfWorkForm) {
    auto gift = forms::Gift();
    prompts.OnDialog(Choose(u"090000010"_s));
    // Each form kind has its own box names. Party 1's street lands in edDor2D9 of the gift form.
    PickCust(gift.get(), 41, 2);
    EXPECT_EQ(CodeValue(gift.get(), u"edDor2D21"_s), 1);
    EXPECT_EQ(BoxText(gift.get(), u"edDor2D9"_s), u"ΑΘΗΝΑΣ"_s);

    auto inheritance = forms::Inheritance();
    // The inheritance form's slot follows its pgKlir tab, so the tab is chosen before the pick.
    FindByName<QTabWidget>(inheritance.get(), u"pgKlir"_s)->setCurrentIndex(1);
    prompts.OnDialog(Choose(u"090000021"_s));
    PickCust(inheritance.get(), 41, 3);
    EXPECT_EQ(BoxText(inheritance.get(), u"edKlir3_3"_s), u"ΔΕΥΤΕΡΟΣ"_s);

    auto transfer = forms::Transfer();
    FindByName<QTabWidget>(transfer.get(), u"pgFMA"_s)->setCurrentIndex(2);
    prompts.OnDialog(Choose(u"090000010"_s));
    PickCust(transfer.get(), 41, 0);
    // The transfer form receives the tax number in edPAFM1 while its pgFMA tab 2 is active.
    EXPECT_EQ(BoxText(transfer.get(), u"edPAFM1"_s), u"090000010"_s);
    ExpectRegisterLeftClosedAndUnfiltered(3);
}

TEST_F(CustProcsTest, AddingFromTheSecondPersonsTabFillsSlotTwo) {
    // Tab 1 makes the new party go to slot 2 and leaves slot 1 alone.
    SetTab(1);
    prompts.OnDialog(Then([](QDialog& d) {
        FindByName<QLineEdit>(&d, u"edAFM"_s)->setText(u"090000094"_s);
        FindByName<QLineEdit>(&d, u"edAT"_s)->setText(u"ΑΖ 900"_s);
        FindByName<QLineEdit>(&d, u"edBigName"_s)->setText(u"ΝΕΟΣ"_s);
        FindByName<QLineEdit>(&d, u"edName"_s)->setText(u"ΓΙΑΝΝΗΣ"_s);
        FindByName<QLineEdit>(&d, u"edFName"_s)->setText(u"ΠΕΤΡΟΣ"_s);
        FindByName<QLineEdit>(&d, u"edHOdos"_s)->setText(u"ΕΡΜΟΥ"_s);
        FindByName<QLineEdit>(&d, u"edHNum"_s)->setText(u"5"_s);
        FindByName<QLineEdit>(&d, u"edHDimDiam"_s)->setText(u"ΑΘΗΝΑ"_s);
        FindByName<QLineEdit>(&d, u"edHZip"_s)->setText(u"10563"_s);
        FindByName<QPushButton>(&d, u"btSave"_s)->click();
    }));
    AddCust(sheet.get(), 41, 0);
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Η αποθήκευση του συναλλασσόμενου ολοκληρώθηκε με επιτυχία."_s});
    // The new party gets code 4. The deleted party 3 still holds its code.
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode2"_s), 4);
    EXPECT_EQ(BoxText(sheet.get(), u"edBigName2"_s), u"ΝΕΟΣ"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edName2"_s), u"ΓΙΑΝΝΗΣ"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edFName2"_s), u"ΠΕΤΡΟΣ"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edAFM2"_s), u"090000094"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edTaytNum2"_s), u"ΑΖ 900"_s);
    // The address is street then number, and the second line is city then zip.
    EXPECT_EQ(BoxText(sheet.get(), u"edAdress2"_s), u"ΕΡΜΟΥ 5"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edZipCity2"_s), u"ΑΘΗΝΑ 10563"_s);
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode1"_s), 0);
    ExpectRegisterLeftClosedAndUnfiltered(4);
}

TEST_F(CustProcsTest, AnEntryFormClosedWithoutSavingHandsNothingOver) {
    // No answers the save-before-close question, so the typed surname is dropped.
    prompts.Answer(PromptResult::No); // the changes go
    prompts.OnDialog(Then([](QDialog& d) {
        FindByName<QLineEdit>(&d, u"edBigName"_s)->setText(u"ΑΝΕΠΙΔΟΤΟΣ"_s);
        FindByName<QPushButton>(&d, u"btClose"_s)->click();
    }));
    AddCust(sheet.get(), 41, 0);
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode1"_s), 0);
    // Three rows show that nothing was stored.
    EXPECT_EQ(RegisterRows(), 3);
    ExpectRegisterLeftClosedAndUnfiltered(3);
}

TEST_F(CustProcsTest, EditingASurnameUpdatesTheSlot) {
    prompts.OnDialog(Choose(u"090000010"_s));
    PickCust(sheet.get(), 41, 0);
    QString loaded;
    prompts.OnDialog(Then([&](QDialog& d) {
        // The edit form opens loaded with party 1, which shows in its identity number ΑΒ1.
        loaded = FindByName<QLineEdit>(&d, u"edAT"_s)->text();
        FindByName<QLineEdit>(&d, u"edBigName"_s)->setText(u"ΠΡΩΤΟΥ-ΝΕΟ"_s);
        FindByName<QPushButton>(&d, u"btSave"_s)->click();
    }));
    EditCust(sheet.get(), 41, 0, CodeValue(sheet.get(), u"edCustCode1"_s));
    EXPECT_EQ(loaded, u"ΑΒ1"_s);
    EXPECT_EQ(BoxText(sheet.get(), u"edBigName1"_s), u"ΠΡΩΤΟΥ-ΝΕΟ"_s);
    EXPECT_EQ(Stored(1, u"BigName"_s), u"ΠΡΩΤΟΥ-ΝΕΟ"_s);
    // Saving an edit updates the slot and the stored surname without adding a row.
    EXPECT_EQ(RegisterRows(), 3);
    ExpectRegisterLeftClosedAndUnfiltered(3);

    // A cancelled edit changes neither the slot nor the register.
    prompts.Answer(PromptResult::No);
    prompts.OnDialog(Then([](QDialog& d) {
        FindByName<QLineEdit>(&d, u"edBigName"_s)->setText(u"ΑΚΥΡΩΜΕΝΟ"_s);
        // Esc raises the close question, and the answer No given above discards the change.
        QTest::keyClick(FindByName<QLineEdit>(&d, u"edBigName"_s), Qt::Key_Escape);
    }));
    EditCust(sheet.get(), 41, 0, 1);
    EXPECT_EQ(BoxText(sheet.get(), u"edBigName1"_s), u"ΠΡΩΤΟΥ-ΝΕΟ"_s);
    EXPECT_EQ(Stored(1, u"BigName"_s), u"ΠΡΩΤΟΥ-ΝΕΟ"_s);
    ExpectRegisterLeftClosedAndUnfiltered(3);
}

TEST_F(CustProcsTest, EditingADeletedPartyShowsNothingAndChangesNothing) {
    FindByName<QLineEdit>(sheet.get(), u"edBigName1"_s)->setText(u"ΑΠΟΘΗΚΕΥΜΕΝΟ"_s);
    // Code 3 is deleted and code 99 does not exist. Neither opens a dialog or touches the slot
    // text.
    EditCust(sheet.get(), 41, 0, 3);
    EditCust(sheet.get(), 41, 0, 99);
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    EXPECT_EQ(BoxText(sheet.get(), u"edBigName1"_s), u"ΑΠΟΘΗΚΕΥΜΕΝΟ"_s);
    ExpectRegisterLeftClosedAndUnfiltered(3);
}

TEST_F(CustProcsTest, ClearEmptiesOnlyItsSlot) {
    for (const int tab : {0, 2}) {
        SetTab(tab);
        prompts.OnDialog(Choose(u"090000010"_s));
        // Party 1 is picked into slot 1 (tab 0) and slot 3 (tab 2), so clearing slot 3 can be told
        // apart from slot 1.
        PickCust(sheet.get(), 41, 0);
    }
    ClearCust(sheet.get(), 3);
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode3"_s), 0);
    EXPECT_EQ(BoxText(sheet.get(), u"edCustCode3"_s), QString());
    // Every box of slot 3 must be empty.
    for (const char* part : {"edBigName", "edName", "edFName", "edAFM", "edAdress", "edZipCity",
                             "edPhone", "edTaytNum", "edJob", "edDOYEisod"})
        EXPECT_EQ(BoxText(sheet.get(), QLatin1String(part) + u'3'), QString()) << part;
    EXPECT_EQ(CodeValue(sheet.get(), u"edCustCode1"_s), 1);
    EXPECT_EQ(BoxText(sheet.get(), u"edAdress1"_s), u"ΑΘΗΝΑΣ 12"_s);
    // A null form must be accepted without failing.
    ClearCust(nullptr, 1);
}

TEST_F(CustProcsTest, NoRegisterNoList) {
    // Without the register file, ChooseCust gives a message and returns false without opening the
    // list.
    QFile::remove(office.path() + u"/Tables/Custs.DB"_s);
    qint32 code = 0;
    EXPECT_FALSE(ChooseCust(u"AFMIdx"_s, &code));
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν υπάρχουν αποθηκευμένοι πελάτες"_s});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

TEST_F(CustProcsTest, AnEmptyRegisterListsNothingAndChoosesNothing) {
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    // The register exists but has no rows.
    ASSERT_TRUE(reg.Open() && reg.EmptyTable());
    reg.Close();
    prompts.OnDialog(Then([](QDialog& d) {
        // Return on an empty grid chooses nothing.
        QTest::keyClick(FindByName<PickerGrid>(&d, u"grCustomers"_s), Qt::Key_Return);
        // Deleting with no row asks nothing.
        FindByName<QPushButton>(&d, u"btDelete"_s)->click();
    }));
    qint32 code = 0;
    EXPECT_FALSE(ChooseCust(u"AFMIdx"_s, &code));
    // Neither Return nor the delete button raises any message.
    EXPECT_TRUE(prompts.texts().isEmpty());
}
