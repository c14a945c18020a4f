/*
 * Tests the act commands of the main window's menu. The fixture opens the window on an act
 * register and scripts the create and open dialogs through the prompts. It reads back the title,
 * the calculation-date caption and which menu rows show. The tests cover creating an act,
 * cancelling and closing it, opening one from the list so it is remembered in LastPraxi.ini, and
 * leaving the delete dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/startup/AppFixture.h"
#include "core/acts/CreatePraxi.h"
#include "core/acts/PraxeisList.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"

namespace {

// The grid of an act list, reached by its name as any component.
QTableView* Grid(const PraxeisListForm& list) {
    return FindByName<QTableView>(&list, QStringLiteral("sgPraxeis"));
}

// The act commands as the menu runs them, and what the window shows of their outcome.
class ActCommands : public test::MainWindowTest {
protected:
    ActCommands() {
        // The register is set up before Open, because registrations made before the window is
        // created are the ones that count.
        UseActRegister();
        Open();
    }
    // The script captures by value, since the dialog runs later when the menu label is clicked. It
    // fills the description and date, clicks create, and answers with the dialog's result.
    void ScriptCreate(const QString& description, const QString& calcDate) {
        prompts.OnDialog([=](QDialog& d) {
            test::Find<QLineEdit>(&d, QStringLiteral("edPraxiDescr"))->setText(description);
            test::Find<QLineEdit>(&d, QStringLiteral("edAxiesCalcDate"))->setText(calcDate);
            test::Click(&d, QStringLiteral("btCreate"));
            return d.result();
        });
    }
    void ScriptOpen(int row) {
        prompts.OnDialog([=](QDialog& d) {
            auto& list = dynamic_cast<TfiPraxeisList&>(d);
            // Selects column 1 of the given row, then clicks select. In the test below, row 1
            // gives the act with id 000000001, the first one added.
            Grid(list)->setCurrentIndex(Grid(list)->model()->index(row, 1));
            test::Click(&list, QStringLiteral("btSelectPraxi"));
            return list.result();
        });
    }
    QString Title() const { return static_cast<QLabel*>(Widget("lbMainTitle"))->text(); }
    QString CalcDate() const { return static_cast<QLabel*>(Widget("pnCalcDate"))->text(); }
    // The act row means level 1 shows while neither level 0 nor its submenu does.
    bool OnActRow() const {
        return Visible("pnMainMenuLevel1") && !Visible("pnMainMenuLevel0") &&
               !Visible("pnSubMenuLevel0");
    }
};

// Cancelling leaves the submenu showing and no act open. Creating opens the act with its title and
// date and leaves LastPraxi.ini empty. Closing returns to the top row with the default title and
// hides the date.
TEST_F(ActCommands, ACreatedActOpensOnTheActRowWithoutTouchingLastPraxi) {
    Click("mn0lb1");
    // The comma expression rejects the dialog and answers 0.
    prompts.OnDialog([](QDialog& d) { return dynamic_cast<TfiCreatePraxi&>(d).reject(), 0; });
    Click("lbCreatePraxi"); // left without creating
    EXPECT_TRUE(Visible("pnSubMenuLevel0"));
    EXPECT_FALSE(Core().CurPraxi.IsOpen());

    ScriptCreate(QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"), QStringLiteral("01/02/2024"));
    Click("lbCreatePraxi");
    ASSERT_TRUE(Core().CurPraxi.IsOpen());
    EXPECT_TRUE(OnActRow());
    EXPECT_EQ(Title(), QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"));
    EXPECT_TRUE(Visible("pnCalcDate"));
    EXPECT_EQ(CalcDate(), QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : 01/02/2024"));
    EXPECT_TRUE(office.ReadFile(QStringLiteral("LastPraxi.ini")).isEmpty());

    Click("Label5"); // "Κλείσιμο Πράξης"
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
    EXPECT_TRUE(Visible("pnMainMenuLevel0"));
    EXPECT_EQ(Title(), QStringLiteral("IlVaro"));
    EXPECT_FALSE(Visible("pnCalcDate"));
}

// Opening writes the act's date and id to LastPraxi.ini, one per line with LF endings, for the
// next start to find.
TEST_F(ActCommands, TheChosenActOpensAndIsRememberedForTheNextStart) {
    AddAct(QStringLiteral("2024/01/10"), QStringLiteral("000000001"), QStringLiteral("ΠΑΛΙΑ"),
           QStringLiteral("2024/01/10"));
    AddAct(QStringLiteral("2024/02/01"), QStringLiteral("000000002"), QStringLiteral("ΔΩΡΕΑ"),
           QStringLiteral("2024/02/20"));
    Click("mn0im1");
    ScriptOpen(1);
    Click("lbSelectPraxi");
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), QStringLiteral("000000001"));
    EXPECT_TRUE(OnActRow());
    EXPECT_EQ(Title(), QStringLiteral("ΠΑΛΙΑ"));
    EXPECT_EQ(CalcDate(), QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : 10/01/2024"));
    EXPECT_EQ(office.ReadFile(QStringLiteral("LastPraxi.ini")), "2024/01/10\n000000001\n");
}

// The first dialog shown is fiDeletePraxeis. Rejecting it leaves the top row and its submenu
// visible and no act open.
TEST_F(ActCommands, TheDeleteCommandLeavesTheTopRow) {
    AddAct(QStringLiteral("2024/01/10"), QStringLiteral("000000001"), QStringLiteral("ΠΑΛΙΑ"),
           QStringLiteral("2024/01/10"));
    Click("mn0im1");
    prompts.OnDialog([](QDialog& d) { return d.reject(), 0; });
    Click("lbDeletePraxi");
    EXPECT_EQ(prompts.dialogsShown().value(0), QStringLiteral("fiDeletePraxeis"));
    EXPECT_TRUE(Visible("pnMainMenuLevel0"));
    EXPECT_TRUE(Visible("pnSubMenuLevel0"));
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
}

} // namespace
