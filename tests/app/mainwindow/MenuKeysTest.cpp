#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "app/mainwindow/MenuWidgets.h"
#include "app/startup/AppFixture.h"
#include "common/TestWorkForm.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"

// The image menu from the keyboard alone.

namespace {

class MenuKeys : public test::MainWindowTest {
protected:
    MenuKeys() {
        RegisterWorkForm(QStringLiteral("acFyaa2"),
                         [](QWidget* p) { return new test::TestWorkForm(p); });
        Open();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static QString Focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(none)");
    }
    // Each key in turn on whatever has the focus, and where the focus is after it.
    struct Step {
        Qt::Key key;
        const char* focus;
    };
    void Walk(const QList<Step>& steps) {
        for (const Step& s : steps) {
            QWidget* from = QApplication::focusWidget();
            ASSERT_NE(from, nullptr);
            SCOPED_TRACE(from->objectName().toStdString() + " key " + std::to_string(s.key));
            QTest::keyClick(from, s.key);
            EXPECT_EQ(Focused(), QLatin1String(s.focus));
        }
    }
};

TEST_F(MenuKeys, F10ArrowsAndEnterLeadToTheActCommands) {
    QTest::keyClick(window.get(), Qt::Key_F10);
    EXPECT_EQ(Focused(), QStringLiteral("mn0im1"));
    Walk({
        {Qt::Key_Right, "imCusts"}, // along the row, the right side included
        {Qt::Key_Right, "Image2"},
        {Qt::Key_Right, "mn0im1"}, // round at the end
        {Qt::Key_Left, "Image2"},
        {Qt::Key_Right, "mn0im1"},
        {Qt::Key_Down, "mn0im1"},          // no sub-menu shown yet
        {Qt::Key_Return, "lbCreatePraxi"}, // "Πράξεις" shows its sub-menu and enters it
        {Qt::Key_Right, "lbSelectPraxi"},
        {Qt::Key_Right, "lbDeletePraxi"},
        {Qt::Key_Right, "lbCreatePraxi"},
        {Qt::Key_Left, "lbDeletePraxi"},
        {Qt::Key_Up, "mn0im1"},
        {Qt::Key_Down, "lbCreatePraxi"},
        {Qt::Key_Tab, "lbSelectPraxi"},
    });
    EXPECT_TRUE(Visible("pnSubMenuLevel0"));

    // Enter on a caption runs its command: the create-act form.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    QTest::keyClick(Widget("lbCreatePraxi"), Qt::Key_Return);
    EXPECT_EQ(prompts.dialogsShown(), QStringList{QStringLiteral("fiCreatePraxi")});
}

TEST_F(MenuKeys, TheActRowAndASheetFromTheKeyboard) {
    Widget("mn0im1")->setFocus();
    QTest::keyClick(Widget("mn0im1"), Qt::Key_Return);
    // The act opens while the menu has the focus: the act row's first item takes it.
    OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2024/03/15"));
    EXPECT_EQ(Focused(), QStringLiteral("mn1im11"));
    Walk({
        {Qt::Key_Right, "mn1im21"},
        {Qt::Key_Enter, "lbFYAA2"}, // the first kind with a window; the others are faded
        {Qt::Key_Right, "lbFYAAList"},
        {Qt::Key_Left, "lbFYAA2"},
        {Qt::Key_Up, "mn1im21"},
        {Qt::Key_Left, "mn1im11"},
        {Qt::Key_Left, "Image2"},
    });
    Widget("lbFYAA2")->setFocus();
    QTest::keyClick(Widget("lbFYAA2"), Qt::Key_Space);
    ASSERT_NE(Core().DockedSheet, nullptr);
    EXPECT_EQ(Focused(), QStringLiteral("edEntypoDescr")); // the form's first box
    // The sheet row is reached by F10 from the form; its pictures run the commands.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(Focused(), QStringLiteral("mn2im11"));
    Walk({{Qt::Key_Right, "mn2im21"}, {Qt::Key_Right, "mn2im31"}});
    auto* form = qobject_cast<test::TestWorkForm*>(Core().DockedSheet.data());
    form->log.clear();
    QTest::keyClick(Widget("mn2im31"), Qt::Key_Return);
    EXPECT_EQ(form->log, QStringList{QStringLiteral("miPrint")});
}

TEST_F(MenuKeys, AClickLeavesTheFocusWhereItWas) {
    OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2024/03/15"));
    Trigger("acFyaa2");
    auto* form = qobject_cast<test::TestWorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    form->edField1->setFocus();
    Click("mn2im31");
    EXPECT_EQ(Focused(), QStringLiteral("edField1"));
    EXPECT_EQ(form->log.count(QStringLiteral("miPrint")), 1);
}

// The focused caption's frame stands clear of its text: the text, its ink included, lies inside
// the frame's line on every side, on each caption the arrows reach.
TEST_F(MenuKeys, TheFocusedCaptionsFrameStandsClearOfItsText) {
    QTest::keyClick(window.get(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Focused(), QStringLiteral("lbCreatePraxi"));
    window->grab().save(QStringLiteral("/tmp/wt-d-submenu.png"));
    for (const char* name : {"lbCreatePraxi", "lbSelectPraxi", "lbDeletePraxi"}) {
        SCOPED_TRACE(name);
        auto* label = qobject_cast<MenuLabel*>(QApplication::focusWidget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->objectName(), QLatin1String(name));
        const QRect inside = label->FocusFrame().adjusted(1, 1, -1, -1);
        const QFontMetrics metrics = label->fontMetrics();
        const QRect text = label->style()->itemTextRect(metrics, label->contentsRect(),
                                                        label->alignment(), true, label->text());
        const QRect ink = metrics.boundingRect(label->text())
                              .translated(text.left(), text.top() + metrics.ascent());
        EXPECT_TRUE(inside.contains(text)) << "text " << text.x() << "," << text.width()
                                           << " inside " << inside.x() << "," << inside.width();
        EXPECT_TRUE(inside.contains(ink)) << "ink " << ink.x() << "," << ink.width();
        QTest::keyClick(label, Qt::Key_Right);
    }
}

} // namespace
