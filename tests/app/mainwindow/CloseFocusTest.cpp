#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// Where the keyboard goes when a docked form closes: to the act row's first picture, whatever
// held it in the form, so that the menu's keys work at once.

using namespace Qt::StringLiterals;

namespace {

class CloseFocus : public test::MainWindowTest {
protected:
    CloseFocus() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }
    static std::string Focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    static void Press(int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        Settle();
    }
};

TEST_F(CloseFocus, AClosedFormLeavesTheKeyboardOnTheActRow) {
    const struct {
        const char* action;
        bool fromBar;   // PgDn first: a building sheet's tab bar holds the focus
        bool byCommand; // the menu's close instead of Esc
    } cases[] = {
        {"acK1", true, false},  {"acK9", true, false},     {"acK9", true, true},
        {"acK7", false, false}, {"acFyaa1", false, false}, {"acFMA", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << (c.fromBar ? " from the bar" : " from a box")
                                        << (c.byCommand ? " by the command" : " by Esc"));
        Trigger(c.action);
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        Settle();
        ASSERT_EQ(Focused(), "edEntypoDescr");
        if (c.fromBar) {
            Press(Qt::Key_PageDown);
            ASSERT_TRUE(qobject_cast<QTabBar*>(QApplication::focusWidget()));
        }
        if (c.byCommand)
            Trigger("acClose");
        else
            Press(Qt::Key_Escape);
        ASSERT_EQ(Core().DockedSheet, nullptr);
        EXPECT_TRUE(prompts.asked().empty()) << "closed without a question";
        EXPECT_FALSE(Visible("pnSave"));
        EXPECT_EQ(Focused(), "mn1im11");
        // The menu's keys act on it at once.
        Press(Qt::Key_Right);
        EXPECT_EQ(Focused(), "mn1im21");
        Press(Qt::Key_Return);
        EXPECT_EQ(Focused(), "lbFYAA1");
        FreeDeferred();
    }
}

} // namespace
