#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// Where the keyboard goes on the docked forms, as a clerk presses the keys: the boxes a clerk
// types into are one key apart, the moves stay on the shown tab and the sheet's keys act
// wherever the focus stands in the window.

using namespace Qt::StringLiterals;

namespace {

struct Step {
    const char* action; // the form docked (kept while the next step names the same)
    const char* from;   // the box that has the focus
    int key;
    const char* to; // the box that has it after the key
};

class FocusChain : public test::MainWindowTest {
protected:
    FocusChain() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    // The form docked as the menu docks it, unchanged.
    WorkForm* Dock(const char* action) {
        if (docked_ != action && Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        if (!Docked())
            Trigger(action);
        docked_ = action;
        return Docked();
    }

    // The box on its shown tab (every tab widget holding it turned to it), with the focus.
    static QWidget* Focus(WorkForm* form, const char* name) {
        auto* box = FindByName<QWidget>(form, QLatin1String(name));
        EXPECT_NE(box, nullptr) << name;
        if (!box)
            return nullptr;
        for (QWidget* w = box; w && w != form; w = w->parentWidget()) {
            QWidget* stack = w->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
                tabs->setCurrentWidget(w);
        }
        box->setFocus(Qt::OtherFocusReason);
        return box;
    }

    // Each step's key pressed in its box; where the focus went.
    void Walk(std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message()
                         << s.action << " " << s.from << " key " << std::hex << s.key);
            WorkForm* form = Dock(s.action);
            ASSERT_NE(form, nullptr);
            QWidget* box = Focus(form, s.from);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), box);
            QTest::keyClick(box, Qt::Key(s.key));
            // An unnamed item (of a radio group) by its group's name.
            const QWidget* now = QApplication::focusWidget();
            if (now && now->objectName().isEmpty())
                now = now->parentWidget();
            EXPECT_EQ(now ? now->objectName().toStdString() : std::string(), s.to);
        }
    }

    std::string docked_;
};

TEST_F(FocusChain, HelpLinksArePassedByEveryMove) {
    Walk({
        {"acFyaa1", "edTotalSurf", Qt::Key_Return, "cb108"},
        {"acFyaa1", "edTotalSurf", Qt::Key_Down, "cb108"},
        {"acFyaa1", "edTotalSurf", Qt::Key_Tab, "cb108"},
        {"acFyaa1", "cb108", Qt::Key_Up, "edTotalSurf"},
        {"acFyaa1", "cb108", Qt::Key_Backtab, "edTotalSurf"},
    });
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

// Computed totals and the boxes a pick fills are passed; the computed starting cost of Κ4 and
// Κ5 is a stop all the same, and a tab change still gives the property tab's place box the
// focus.
TEST_F(FocusChain, ReadOnlyBoxesArePassedButTheNamedOnes) {
    Walk({
        {"acFMA", "edAgAFM1", Qt::Key_Tab, "edAgPK1"},
        {"acFMA", "edAgAFM1", Qt::Key_Return, "edAgPK1"},
        {"acK4", "ed401", Qt::Key_Tab, "ed403"},
        {"acK4", "ed401", Qt::Key_Down, "ed403"},
        {"acK4", "ed403", Qt::Key_Backtab, "ed401"},
        {"acK4", "ed403", Qt::Key_Up, "ed401"},
        {"acK5", "ed501", Qt::Key_Tab, "ed503"},
        {"acK5", "ed503", Qt::Key_Backtab, "ed501"},
        {"acFyaa1", "edPeriferia", Qt::Key_Tab, "btGetDimo"},
        {"acFyaa1", "edPeriferia", Qt::Key_Return, "btGetDimo"},
    });
    WorkForm* form = Dock("acFyaa1");
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"edPeriferia"_s);
    // A transfer's buyer: the party pictures a few keys from the tab's first box.
    Dock("acFMA");
    QWidget* box = Focus(Docked(), "edAgAFM1");
    int keys = 0;
    while (box && box->objectName() != u"imFindAFMFDr1"_s && keys < 40) {
        QTest::keyClick(box, Qt::Key_Tab);
        box = QApplication::focusWidget();
        ++keys;
    }
    EXPECT_LE(keys, 5);
}

// Enter, Down and Up go round the shown tab and never onto the menu; should the focus stand on
// the menu all the same, PgDn, PgUp and Esc act on the docked sheet.
TEST_F(FocusChain, MovesGoRoundTheShownTab) {
    Walk({
        {"acFyaa1", "cb105", Qt::Key_Return, "cb102"},
        {"acFyaa1", "cb102", Qt::Key_Up, "cb105"},
        {"acK4", "ed409", Qt::Key_Return, "ed401"},
        {"acK4", "ed409", Qt::Key_Down, "ed401"},
        {"acK4", "ed401", Qt::Key_Up, "ed409"},
        {"acFMA", "imClear1", Qt::Key_Down, "qt_tabwidget_tabbar"},
    });
    WorkForm* form = Dock("acK4");
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    Focus(form, "ed401");
    const int tab = tabs->currentIndex();
    QWidget* menu = Widget("mn2im11");
    menu->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), menu);
    QTest::keyClick(menu, Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), tab + 1);
    menu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu, Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), tab);
    form->SetModified(false);
    menu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(Docked(), nullptr);
}

// The tax grids of the transfer, the gift and the inheritance take the keys of the boxes round
// them; the asset grids keep the arrows for their rows, and Tab leaves every grid.
TEST_F(FocusChain, GridsLetTheFocusGo) {
    Walk({
        {"acFMA", "grFMA", Qt::Key_Return, "cbOikopedo"},
        {"acFMA", "grFMA", Qt::Key_Down, "cbOikopedo"},
        {"acFMA", "grFMA", Qt::Key_Tab, "cbOikopedo"},
        {"acFMA", "grFMA", Qt::Key_Up, "cbAgor5"},
        {"acFMA", "grFMA", Qt::Key_Backtab, "qt_tabwidget_tabbar"},
        {"acFMA", "cbOikopedo", Qt::Key_Up, "grFMA"},
        {"acDorees", "dbgPerDetails", Qt::Key_Tab, "cbApalFirstNo"},
        {"acDorees", "dbgPerDetails", Qt::Key_Backtab, "btPrintEnergitiko"},
        {"acDorees", "dbgPerDetails", Qt::Key_Down, "dbgPerDetails"},
        {"acDorees", "dbgPerDetails", Qt::Key_Up, "dbgPerDetails"},
        {"acKlir", "dbgPerDetails", Qt::Key_Tab, "edPath1_1"},
        {"acKlir", "dbgPerDetails", Qt::Key_Backtab, "btPrintEnergitiko"},
        {"acKlir", "dbgPerDetails", Qt::Key_Down, "dbgPerDetails"},
        {"acDorees", "grDorea", Qt::Key_Tab, "rgType"},
        {"acDorees", "grDorea", Qt::Key_Return, "rgType"},
        {"acDorees", "grDorea", Qt::Key_Down, "rgType"},
        {"acDorees", "grDorea", Qt::Key_Up, "cbNisia"},
        {"acDorees", "grDorea", Qt::Key_Backtab, "qt_tabwidget_tabbar"},
        {"acKlir", "grDorea", Qt::Key_Tab, "rgKlirNum"},
        {"acKlir", "grDorea", Qt::Key_Return, "rgKlirNum"},
        {"acKlir", "grDorea", Qt::Key_Down, "rgKlirNum"},
        {"acKlir", "grDorea", Qt::Key_Up, "edTekna"},
        {"acKlir", "grDorea", Qt::Key_Backtab, "qt_tabwidget_tabbar"},
    });
    WorkForm* form = Dock("acFMA");
    auto* tabs = FindByName<QTabWidget>(form, u"pgFMA"_s);
    QWidget* grid = Focus(form, "grFMA");
    const int tab = tabs->currentIndex();
    QTest::keyClick(grid, Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), tab - 1);
    form->SetModified(false);
    grid = Focus(form, "grFMA");
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(Docked(), nullptr);
}

// The land sheet: «Βρες τη Γεωγραφική θέση» is a stop between the prices and the place; the
// plot page starts at its buildings' tab bar, where Left and Right choose the building and
// Enter or Tab goes to that building's first box; line 301 above the bar is the stop before it.
TEST_F(FocusChain, TheLandSheetsPlaceButtonAndBuildingsBarAreStops) {
    Walk({
        {"acAAGHS", "btGetDimo", Qt::Key_Tab, "edNomarxia"},
        {"acAAGHS", "edNomarxia", Qt::Key_Backtab, "btGetDimo"},
        {"acAAGHS", "edNomarxia", Qt::Key_Up, "btGetDimo"},
    });
    WorkForm* form = Dock("acAAGHS");
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    auto* buildings = FindByName<QTabWidget>(form, u"pgKtismata"_s);
    QWidget* bar = buildings->tabBar();
    int plot = 0;
    while (!tabs->widget(plot)->isAncestorOf(buildings))
        ++plot;
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(plot);
    const auto focus = [] { return QApplication::focusWidget(); };
    EXPECT_EQ(focus(), bar);
    const struct {
        int key;
        int building;   // shown after the key
        const char* to; // the focus after it; the bar itself when empty
    } steps[] = {
        {Qt::Key_Right, 1, ""}, {Qt::Key_Return, 1, "edK2302"}, {Qt::Key_Backtab, 1, ""},
        {Qt::Key_Right, 2, ""}, {Qt::Key_Tab, 2, "edK3302"},    {Qt::Key_Up, 2, ""},
        {Qt::Key_Left, 1, ""},  {Qt::Key_Left, 0, ""},          {Qt::Key_Down, 0, "ed302"},
        {Qt::Key_Up, 0, ""},    {Qt::Key_Up, 0, "ed301"},       {Qt::Key_Return, 0, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << step.key);
        QTest::keyClick(focus(), Qt::Key(step.key));
        EXPECT_EQ(buildings->currentIndex(), step.building);
        if (*step.to)
            EXPECT_EQ(focus()->objectName().toStdString(), step.to);
        else
            EXPECT_EQ(focus(), bar);
    }
}

} // namespace
