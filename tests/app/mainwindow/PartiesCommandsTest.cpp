/*
 * Tests the main window's parties command (acLoadCust), its parties button and its tax-office
 * picker. The fixture registers two work forms with party boxes, opens the window and opens a test
 * act. Each test adds parties to tblCust, then queues a script for the next dialog and triggers
 * the command. Then it checks which boxes of the docked sheet got the chosen party, which dialogs
 * were shown, and that the table was left closed.
 */
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/TestWorkForm.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/parties/DOYSData.h"
#include "core/pickers/PickerWidgets.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

namespace {

// A TEditInt stands in for integer boxes such as the party code; the object name is how the tests
// and the command find the box.
QLineEdit* AddBox(QWidget* parent, const QString& name, bool integer = false) {
    QLineEdit* box = integer ? new TEditInt(parent) : new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The parties command and button of the main window, with a value sheet and a gift
// declaration that carry a few party boxes.
class PartiesCommands : public test::MainWindowTest {
protected:
    // UseActRegister is called before the forms are registered and the window opened. acFyaa1 gets
    // a two-tab person control and acDorees gets two donor box pairs, so a test can tell which
    // slot received the party.
    PartiesCommands() {
        UseActRegister();
        RegisterWorkForm(QStringLiteral("acFyaa1"), [](QWidget* p) {
            auto* form = new test::TestWorkForm(p);
            auto* persons = new QTabWidget(form);
            persons->setObjectName(QStringLiteral("PageControl2"));
            // Box suffix n matches tab n, so tab index 1 holds the boxes ending in 2.
            for (int n = 1; n <= 2; ++n) {
                auto* tab = new QWidget(persons);
                persons->addTab(tab, QString::number(n));
                AddBox(tab, QStringLiteral("edCustCode%1").arg(n), true);
                AddBox(tab, QStringLiteral("edBigName%1").arg(n));
            }
            return form;
        });
        RegisterWorkForm(QStringLiteral("acDorees"), [](QWidget* p) {
            auto* form = new test::TestWorkForm(p);
            for (int n = 1; n <= 2; ++n) {
                AddBox(form, QStringLiteral("edDor%1D2").arg(n));
                AddBox(form, QStringLiteral("edDor%1D21").arg(n), true);
            }
            return form;
        });
        Open();
        OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2024/03/15"));
    }

    // Each party is posted as active with CustType 1. The table is closed after posting, so a test
    // that later finds it open knows the command left it open.
    void AddParty(qint32 code, const QString& afm, const QString& bigName) {
        ASSERT_TRUE(EnsureCustsTable());
        OfficeTable& t = Files().tblCust;
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Append());
        t.FieldByName(QStringLiteral("Code")).SetInteger(code);
        t.FieldByName(QStringLiteral("IsActive")).SetInteger(1);
        t.FieldByName(QStringLiteral("CustType")).SetInteger(1);
        t.FieldByName(QStringLiteral("AFM")).SetString(afm);
        t.FieldByName(QStringLiteral("BigName")).SetString(bigName);
        ASSERT_TRUE(t.Post());
        t.Close();
    }
    void ChooseInList(const QString& afm) {
        // The script types the AFM into the register grid so its search lands on the matching row,
        // and Return chooses that row. The dialog's result is handed back as the Exec result.
        prompts.OnDialog([afm](QDialog& d) {
            auto* grid = FindByName<PickerGrid>(&d, QStringLiteral("grCustomers"));
            test::TypeText(grid, afm);
            QTest::keyClick(grid, Qt::Key_Return);
            return d.result();
        });
    }
    QString Box(const char* name) const {
        return FindByName<QLineEdit>(Core().DockedSheet.data(), QLatin1String(name))->text();
    }
};

} // namespace

TEST_F(PartiesCommands, WithoutARegisterTheCommandSaysSo) {
    Trigger("acFyaa1");
    Trigger("acLoadCust");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Δεν υπάρχουν αποθηκευμένοι πελάτες")});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

// The second tab is put in front while the action's data says 1, and the party still lands in slot
// 2. So on this sheet the tab in front decides the slot.
TEST_F(PartiesCommands, TheChosenPartyGoesToTheSlotOfTheDockedSheetsTabInFront) {
    AddParty(1, QStringLiteral("090000001"), QStringLiteral("ΠΡΩΤΟΣ"));
    AddParty(2, QStringLiteral("090000002"), QStringLiteral("ΔΕΥΤΕΡΟΣ"));
    Trigger("acFyaa1");
    FindByName<QTabWidget>(Core().DockedSheet.data(), QStringLiteral("PageControl2"))
        ->setCurrentIndex(1);
    FindByName<QAction>(window.get(), QStringLiteral("acLoadCust"))->setData(1);
    ChooseInList(QStringLiteral("090000002"));
    Trigger("acLoadCust");
    EXPECT_EQ(Box("edBigName2"), QStringLiteral("ΔΕΥΤΕΡΟΣ"));
    EXPECT_EQ(Box("edCustCode2"), QStringLiteral("2"));
    EXPECT_EQ(Box("edBigName1"), QString());
    EXPECT_FALSE(Files().tblCust.IsOpen());
}

TEST_F(PartiesCommands, TheGiftTakesThePartyNumberOfThePictureThatRanTheCommand) {
    AddParty(7, QStringLiteral("090000007"), QStringLiteral("ΔΩΡΗΤΗΣ"));
    Trigger("acDorees");
    FindByName<QAction>(window.get(), QStringLiteral("acLoadCust"))->setData(2);
    // The prefix "09" is enough, since the register holds only party 7.
    ChooseInList(QStringLiteral("09"));
    Trigger("acLoadCust");
    EXPECT_EQ(Box("edDor2D2"), QStringLiteral("ΔΩΡΗΤΗΣ"));
    EXPECT_EQ(Box("edDor2D21"), QStringLiteral("7"));
    EXPECT_EQ(Box("edDor1D2"), QString());
}

// No form is docked, yet the register still opens and the choice is made. Nothing receives it, and
// no sheet is docked afterwards.
TEST_F(PartiesCommands, WithNothingDockedAChoiceGoesNowhere) {
    AddParty(1, QStringLiteral("090000001"), QStringLiteral("ΠΡΩΤΟΣ"));
    ChooseInList(QStringLiteral("09"));
    Trigger("acLoadCust");
    EXPECT_EQ(prompts.dialogsShown(), QStringList{QStringLiteral("fiCustList")});
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

TEST_F(PartiesCommands, ThePartiesButtonOpensTheEntryForm) {
    // imCusts is checked only for being enabled. The click that opens the entry form goes to the
    // lbCusts label.
    EXPECT_TRUE(Widget("imCusts")->isEnabled());
    prompts.OnDialog([](QDialog& d) {
        FindByName<QLineEdit>(&d, QStringLiteral("edPassport"))->setText(QStringLiteral("Π1"));
        FindByName<QPushButton>(&d, QStringLiteral("btSave"))->click();
        return d.result();
    });
    Click("lbCusts");
    EXPECT_EQ(prompts.dialogsShown(), QStringList{QStringLiteral("fiNewCust")});
    OfficeTable& t = Files().tblCust;
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("Passport")).AsString(), QStringLiteral("Π1"));
    t.Close();
}

TEST_F(PartiesCommands, TheTaxOfficePickerIsTheMainWindows) {
    // The tax-office table gets one row, so pressing Return on the grid picks it with no typing.
    ASSERT_TRUE(CreateDOYSTable(QStringLiteral("Tables\\DOYS.DB"),
                                {{QStringLiteral("0001"), QStringLiteral("Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄")}}));
    prompts.OnDialog([](QDialog& d) {
        QTest::keyClick(FindByName<PickerGrid>(&d, QStringLiteral("grJobs")), Qt::Key_Return);
        return d.result();
    });
    QString name;
    // The window itself must be the registered main host, so SelectDOY runs the window's picker
    // and not some other one.
    ASSERT_EQ(MainHost(), static_cast<IMainHost*>(window.get()));
    EXPECT_TRUE(MainHost()->SelectDOY(name));
    EXPECT_EQ(name, QStringLiteral("Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄"));
    EXPECT_FALSE(Files().tblDOYS.IsOpen());
}
