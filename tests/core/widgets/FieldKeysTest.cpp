#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/widgets/FieldKeys.h"

namespace {

// A window of fields in tab order: e1, e2, combo, button, memo, e3.
class FieldKeysTest : public ::testing::Test {
protected:
    explicit FieldKeysTest(ButtonEnter enter = ButtonEnter::Presses) {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(e1), static_cast<QWidget*>(e2),
                           static_cast<QWidget*>(combo), static_cast<QWidget*>(button),
                           static_cast<QWidget*>(memo), static_cast<QWidget*>(e3)})
            layout->addWidget(w);
        combo->addItems({QStringLiteral("α"), QStringLiteral("β")});
        InstallFieldKeys(&window, enter);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        w->setFocus();
        QTest::keyClick(w, key, mods);
    }

    QWidget window;
    QLineEdit* e1 = new QLineEdit;
    QLineEdit* e2 = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QPushButton* button = new QPushButton(QStringLiteral("ΟΚ"));
    QPlainTextEdit* memo = new QPlainTextEdit;
    QLineEdit* e3 = new QLineEdit;
};

TEST_F(FieldKeysTest, EnterAndDownMoveOnUpMovesBack) {
    Press(e1, Qt::Key_Return);
    EXPECT_EQ(Focused(), e2);
    Press(e1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Focused(), e2);
    Press(e2, Qt::Key_Down);
    EXPECT_EQ(Focused(), combo);
    Press(combo, Qt::Key_Down);
    EXPECT_EQ(Focused(), button);
    EXPECT_EQ(combo->currentIndex(), 0); // the key moved on instead of changing the choice
    Press(e2, Qt::Key_Up);
    EXPECT_EQ(Focused(), e1);
    Press(e3, Qt::Key_Up);
    EXPECT_EQ(Focused(), memo);
}

TEST_F(FieldKeysTest, KeysWithModifiersButtonsAndMemosAreLeftAlone) {
    Press(e1, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), e1);
    Press(e1, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Focused(), e1);

    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button->setAutoDefault(true);
    Press(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Focused(), button);

    Press(memo, Qt::Key_Return);
    Press(memo, Qt::Key_Down);
    EXPECT_EQ(Focused(), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
}

// The settings window's keys: Enter on a button moves on like on any field.
class FieldKeysMovesOnTest : public FieldKeysTest {
protected:
    FieldKeysMovesOnTest() : FieldKeysTest(ButtonEnter::MovesOn) {}
};

TEST_F(FieldKeysMovesOnTest, EnterOnAButtonMovesOnAndPressesNothing) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button->setAutoDefault(true);
    Press(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Focused(), memo);
    Press(e1, Qt::Key_Return);
    EXPECT_EQ(Focused(), e2);
    // Memos keep their keys here too.
    Press(memo, Qt::Key_Down);
    EXPECT_EQ(Focused(), memo);
}

} // namespace
