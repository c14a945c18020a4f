/*
 * Tests the keys that InstallFieldKeys gives a window and the rule HeldKeysStop uses to silence
 * them. The fixture builds eight fields in one order, installs the keys with Ctrl alone as the
 * stopping holding, and shows the window active so that key clicks reach the focused field. Each
 * case sets the focus on one field, sends one key, and checks where the focus went, which button
 * was pressed and the combo's choice. Two further tests need no fixture: a table of holdings for
 * each HeldKeys rule, and Enter on the buttons of a plain dialog without the keys.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/FieldKeys.h"

namespace {

// A window of fields in tab order: e1, e2, combo, check, button, tool, memo, e3, whose keys
// stop while Ctrl alone is held, as a work form's.
class FieldKeysTest : public ::testing::Test {
protected:
    // Fields are laid out before the keys are installed and the window is shown, so every case
    // starts on a live, active window.
    FieldKeysTest() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : Fields())
            layout->addWidget(w);
        // Three items let Down on the combo move its choice from 0 to 1, which a case expects
        // instead of a move to the next field.
        combo->addItems({QStringLiteral("α"), QStringLiteral("β"), QStringLiteral("γ")});
        // StrongFocus lets the tool button take the focus that Press gives it, so the Enter and
        // Down cases can start from it.
        tool->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
        QObject::connect(tool, &QToolButton::clicked, [this] { ++toolClicks; });
        // With CtrlAloneStops, Ctrl+Down and Ctrl+Enter leave the focus where it was, while
        // Ctrl+Shift+Down still moves on.
        InstallFieldKeys(&window, HeldKeys::CtrlAloneStops);
        EXPECT_TRUE(test::ShowActive(&window));
    }

    // Same order as the tab order the cases expect; for example, Up from e3 lands on memo.
    QList<QWidget*> Fields() const { return {e1, e2, combo, check, button, tool, memo, e3}; }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The focus is set first so the key goes to the field under test, whatever the previous case
    // left focused.
    void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        w->setFocus();
        QTest::keyClick(w, key, mods);
    }

    QWidget window;
    QLineEdit* e1 = new QLineEdit;
    QLineEdit* e2 = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QCheckBox* check = new QCheckBox(QStringLiteral("Επιλογή"));
    QPushButton* button = new QPushButton(QStringLiteral("ΟΚ"));
    QToolButton* tool = new QToolButton;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QLineEdit* e3 = new QLineEdit;
    int buttonClicks = 0;
    int toolClicks = 0;
};

TEST_F(FieldKeysTest, EachKeyOnEachKindOfField) {
    struct Case {
        const char* what;
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QWidget* to;
        // Expected click counts and combo index after the one key; 0 where the key should not
        // touch them.
        int buttonClicks, toolClicks, comboIndex;
    };
    const Case cases[] = {
        {"Enter moves on", e1, Qt::Key_Return, Qt::NoModifier, e2, 0, 0, 0},
        {"keypad Enter too", e1, Qt::Key_Enter, Qt::KeypadModifier, e2, 0, 0, 0},
        {"Down moves on", e2, Qt::Key_Down, Qt::NoModifier, combo, 0, 0, 0},
        {"Up moves back", e2, Qt::Key_Up, Qt::NoModifier, e1, 0, 0, 0},
        {"Up from the last field", e3, Qt::Key_Up, Qt::NoModifier, memo, 0, 0, 0},
        {"Shift+Enter moves on", e1, Qt::Key_Return, Qt::ShiftModifier, e2, 0, 0, 0},
        {"Alt+Up moves back", e2, Qt::Key_Up, Qt::AltModifier, e1, 0, 0, 0},
        {"Ctrl+Shift+Down moves on", e1, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, e2,
         0, 0, 0},
        {"Ctrl+Down stays", e1, Qt::Key_Down, Qt::ControlModifier, e1, 0, 0, 0},
        {"Ctrl+Enter stays", e1, Qt::Key_Return, Qt::ControlModifier, e1, 0, 0, 0},
        {"a combo's Down changes its choice", combo, Qt::Key_Down, Qt::NoModifier, combo, 0, 0, 1},
        {"a combo's Enter moves on", combo, Qt::Key_Return, Qt::NoModifier, check, 0, 0, 0},
        {"a check box is a field", check, Qt::Key_Return, Qt::NoModifier, button, 0, 0, 0},
        {"Enter presses a push button", button, Qt::Key_Return, Qt::NoModifier, button, 1, 0, 0},
        {"Down moves on from it", button, Qt::Key_Down, Qt::NoModifier, tool, 0, 0, 0},
        {"Enter presses a tool button", tool, Qt::Key_Enter, Qt::KeypadModifier, tool, 0, 1, 0},
        {"a memo keeps Down", memo, Qt::Key_Down, Qt::NoModifier, memo, 0, 0, 0},
    };
    // The combo and both counters are reset on each pass, so each case is judged on its own key
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        combo->setCurrentIndex(0);
        buttonClicks = toolClicks = 0;
        Press(c.from, c.key, c.mods);
        EXPECT_EQ(Focused(), c.to);
        EXPECT_EQ(buttonClicks, c.buttonClicks);
        EXPECT_EQ(toolClicks, c.toolClicks);
        EXPECT_EQ(combo->currentIndex(), c.comboIndex);
    }
    // Enter on the check box moved on without ticking it, and no case ever ticked it.
    EXPECT_FALSE(check->isChecked());
    // In a memo, Enter stays text: the newline goes in and the focus does not move.
    Press(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(Focused(), memo);
}

// Each rule stops the keys for its own holding only; the desktop's habit for any holding.
TEST(HeldKeys, EachRuleStopsItsOwnHoldingAlone) {
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                alt = Qt::AltModifier;
    const struct {
        HeldKeys rule;
        Qt::KeyboardModifiers held;
        bool stops;
    } cases[] = {
        {HeldKeys::CtrlAloneStops, ctrl, true},
        {HeldKeys::CtrlAloneStops, ctrl | Qt::KeypadModifier, true},
        {HeldKeys::CtrlAloneStops, ctrl | shift, false},
        {HeldKeys::CtrlAloneStops, alt, false},
        {HeldKeys::CtrlAloneStops, shift, false},
        {HeldKeys::CtrlAloneStops, Qt::NoModifier, false},
        {HeldKeys::AltAloneStops, alt, true},
        {HeldKeys::AltAloneStops, ctrl, false},
        {HeldKeys::AltAloneStops, alt | shift, false},
        {HeldKeys::AnyStops, shift, true},
        {HeldKeys::AnyStops, ctrl | alt, true},
        {HeldKeys::AnyStops, Qt::KeypadModifier, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldKeysStop(c.rule, c.held), c.stops) << int(c.rule) << " " << c.held.toInt();
}

TEST_F(FieldKeysTest, ADisabledButtonIsNotPressed) {
    // The button holds the focus, but the click is sent to it while disabled, so clicked must not
    // fire.
    button->setFocus();
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(buttonClicks, 0);
}

// In a dialog, a button that is not the default one (or not even auto-default) is pressed by
// Enter once it has the focus; Enter in a box without the keys presses nothing of itself.
TEST(ButtonEnter, AFocusedButtonOfADialogIsPressedOnce) {
    QDialog dialog;
    auto* box = new QLineEdit;
    auto* first = new QPushButton(QStringLiteral("Πρώτο"));
    auto* second = new QPushButton(QStringLiteral("Δεύτερο"));
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w :
         {static_cast<QWidget*>(box), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
        layout->addWidget(w);
    int firstClicks = 0, secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    // With auto-default off, no button takes Enter typed in the box, so firstClicks stays 0.
    for (QPushButton* b : {first, second})
        b->setAutoDefault(false);
    ASSERT_TRUE(test::ShowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);
    second->setAutoDefault(true); // Qt's own rule for such a button gives no second click
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(secondClicks, 2);
    // The last argument marks the press as auto-repeated, as when Enter is held down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(second, &repeat);
    EXPECT_EQ(secondClicks, 2); // a held key presses once
}

} // namespace
