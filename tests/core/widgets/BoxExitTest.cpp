#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "common/TestSupport.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/ExitRule.h"
#include "core/widgets/KVEdits.h"
#include "platform/services/Prompts.h"

// A command reads a window's boxes only once each has been judged: the box the keyboard is in is
// left, a refused one judged again, and one whose text the clerk changed without its keyboard (a
// drop, the menu's paste) judged as leaving it would, however it came.

using namespace Qt::StringLiterals;

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A window of each kind of box and a command that reads them: what it read, each time it ran.
class Window : public QDialog {
public:
    Window() {
        setObjectName(u"fiBoxes"_s);
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit* box : std::initializer_list<QLineEdit*>{whole, amount, date, plain}) {
            box->setParent(this);
            layout->addWidget(box);
        }
        whole->setObjectName(u"edWhole"_s);
        amount->setObjectName(u"edAmount"_s);
        amount->setMaxLength(15);
        date->setObjectName(u"edDate"_s);
        plain->setObjectName(u"edPlain"_s);
        // A rule of the window's own: a code of two letters at most.
        SetExitRule(plain, [this] {
            ++plainRuns;
            if (plain->text().size() > 2) {
                ShowMessage(u"Ο κωδικός έχει δύο γράμματα."_s, PromptKind::Warning);
                RefuseExit();
            }
        });
        connect(amount, &KVEditBase::Exited, this, [this] { doubled = amount->Value * 2; });
        go->setObjectName(u"btGo"_s);
        layout->addWidget(go);
        connect(go, &QPushButton::clicked, this,
                [this] { RunFinished(this, [this] { read << amount->Value; }); });
        HoldBoxesToCodePage(this);
    }

    TEditInt* whole = new TEditInt;
    TEditReal* amount = new TEditReal;
    TMaskEditDate* date = new TMaskEditDate;
    QLineEdit* plain = new QLineEdit;
    QPushButton* go = new QPushButton(u"Εκτέλεση"_s);
    QList<double> read;
    double doubled = 0;
    int plainRuns = 0;
};

class BoxExitStep : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::ShowActive(w.get()));
        w->whole->setFocus(Qt::OtherFocusReason);
        Settle();
    }
    void TearDown() override { w.reset(); }

    static void DropOn(QWidget* box, const QString& text) {
        QMimeData data;
        data.setText(text);
        EXPECT_TRUE(test::Drop(box, data)) << box->objectName().toStdString();
        Settle();
    }

    void Command() {
        QTest::keyClick(w->go, Qt::Key_Space);
        Settle();
    }

    test::ScriptedPrompts prompts;
    std::unique_ptr<Window> w = std::make_unique<Window>();
};

// What a drop brings stays as it came until a command judges it; a refused text stops the
// command with the box's own message and the keyboard in it, and nothing is read.
TEST_F(BoxExitStep, ADroppedTextIsJudgedByTheNextCommand) {
    const struct {
        const char* box;
        QString dropped;
        const char* says;
    } cases[] = {
        {"edWhole", u"34-5"_s, "έγκυρος αριθμός"},
        {"edWhole", u"12345678901"_s, "έγκυρος αριθμός"},
        {"edAmount", u"100,00-5"_s, "έγκυρος αριθμός"},
        {"edDate", u"31022020"_s, "δεν υπάρχει"},
        {"edPlain", u"ΑΒΓ"_s, "δύο γράμματα"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        w = std::make_unique<Window>();
        SetUp();
        auto* box = FindByName<QLineEdit>(w.get(), QLatin1String(c.box));
        QWidget* keyboard = box == w->whole ? static_cast<QWidget*>(w->plain) : w->whole;
        keyboard->setFocus(Qt::OtherFocusReason);
        Settle();
        const size_t told = prompts.asked().size();
        DropOn(box, c.dropped);
        EXPECT_EQ(prompts.asked().size(), told) << "nothing is said as it lands";
        EXPECT_EQ(QApplication::focusWidget(), keyboard);
        EXPECT_TRUE(Unjudged(box));
        Command();
        ASSERT_EQ(prompts.asked().size(), told + 1);
        EXPECT_TRUE(prompts.asked().back().text.contains(QString::fromUtf8(c.says)))
            << prompts.asked().back().text.toStdString();
        EXPECT_TRUE(w->read.isEmpty()) << "the command read the boxes";
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(ExitRefused(box));
    }
}

// A valid text dropped is judged too, so that what leaving the box computes is there for the
// command; once judged, a box is not judged again.
TEST_F(BoxExitStep, AValidDropRunsTheBoxRulesBeforeTheCommand) {
    DropOn(w->amount, u"150"_s);
    EXPECT_EQ(w->doubled, 0.0) << "not judged as it lands";
    Command();
    ASSERT_EQ(w->read, QList<double>{150.0});
    EXPECT_EQ(w->amount->text(), u"150,00"_s);
    EXPECT_EQ(w->doubled, 300.0);
    EXPECT_TRUE(prompts.asked().empty());
    const int runs = w->plainRuns;
    DropOn(w->plain, u"ΑΒ"_s);
    Command();
    Command();
    EXPECT_EQ(w->plainRuns, runs + 1);
    EXPECT_EQ(w->read.size(), 3);
}

// The window recomputes as the box with the keyboard is left and hands every box back its own
// value: a text dropped into another box, not judged yet, stays as it came, and the next command
// judges it.
TEST_F(BoxExitStep, ARecomputationGivingADroppedBoxItsOwnValueKeepsItsText) {
    const struct {
        const char* box;
        QString dropped;
    } cases[] = {
        {"edWhole", u"34-5"_s},
        {"edAmount", u"100,00-5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        w = std::make_unique<Window>();
        SetUp();
        auto* box = FindByName<KVEditBase>(w.get(), QLatin1String(c.box));
        KVEditBase* keyboard = box == w->whole ? static_cast<KVEditBase*>(w->amount) : w->whole;
        QObject::connect(keyboard, &KVEditBase::Exited, w.get(), [this] {
            w->whole->SetValue(w->whole->Value);
            w->amount->SetValue(w->amount->Value);
        });
        keyboard->setFocus(Qt::OtherFocusReason);
        Settle();
        DropOn(box, c.dropped);
        w->plain->setFocus(Qt::TabFocusReason); // the clerk goes on
        Settle();
        EXPECT_EQ(box->text(), c.dropped);
        const size_t told = prompts.asked().size();
        Command();
        ASSERT_EQ(prompts.asked().size(), told + 1);
        EXPECT_TRUE(prompts.asked().back().text.contains(c.dropped))
            << prompts.asked().back().text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(w->read.isEmpty());
    }
}

// The menu's paste into a box while a refused one keeps the keyboard: the refused box speaks
// first; mended, the pasted one is judged in turn.
TEST_F(BoxExitStep, APasteFromTheMenuIntoABoxWithoutTheKeyboardIsJudged) {
    w->whole->setFocus(Qt::OtherFocusReason);
    test::TypeText(w->whole, u"2-"_s);
    QTest::keyClick(w->whole, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(prompts.asked().size(), 1u);
    w->whole->setFocus(Qt::OtherFocusReason); // as the clerk goes back to mend it
    Settle();
    QApplication::clipboard()->setText(u"2147483648-"_s);
    test::PasteFromMenu(w->amount);
    EXPECT_EQ(w->amount->text(), u"2147483648-"_s);
    Command();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), w->whole);
    w->whole->selectAll();
    test::TypeText(w->whole, u"2"_s);
    Command();
    ASSERT_EQ(prompts.asked().size(), 3u);
    EXPECT_TRUE(prompts.asked().back().text.contains(u"2147483648-"_s));
    EXPECT_EQ(QApplication::focusWidget(), w->amount);
    EXPECT_TRUE(w->read.isEmpty());
}

// Several boxes wait to be judged: the command judges them in the window's focus order, whatever
// order their texts came in, and stops at the first that refuses; mended, the next speaks.
TEST_F(BoxExitStep, TheBoxesWaitingToBeJudgedAreJudgedInTheWindowsFocusOrder) {
    w->plain->setFocus(Qt::OtherFocusReason);
    Settle();
    DropOn(w->date, u"31022020"_s);
    DropOn(w->amount, u"3-"_s);
    DropOn(w->whole, u"8-0"_s);
    const struct {
        QLineEdit* box;
        const char* says;
        QString mended;
    } order[] = {
        {w->whole, "«8-0»", u"8"_s},
        {w->amount, "«3-»", u"3"_s},
        {w->date, "31/02/2020", u"01022020"_s},
    };
    for (const auto& o : order) {
        SCOPED_TRACE(o.box->objectName().toStdString());
        const size_t told = prompts.asked().size();
        Command();
        ASSERT_EQ(prompts.asked().size(), told + 1);
        EXPECT_TRUE(prompts.asked().back().text.contains(QString::fromUtf8(o.says)))
            << prompts.asked().back().text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), o.box);
        o.box->selectAll();
        test::TypeText(o.box, o.mended);
    }
    Command();
    EXPECT_EQ(w->read, QList<double>{3.0});
}

// A box the program sets is not the clerk's change; one the clerk typed in is left by the
// command itself.
TEST_F(BoxExitStep, WhatTheProgramOrTheKeyboardPutsInIsNoUnjudgedChange) {
    w->amount->setText(u"1-2"_s);
    EXPECT_FALSE(Unjudged(w->amount));
    w->amount->setText(QString());
    w->whole->setFocus(Qt::OtherFocusReason);
    test::TypeText(w->whole, u"7"_s);
    EXPECT_FALSE(Unjudged(w->whole));
    Command();
    EXPECT_EQ(w->read, QList<double>{0.0});
}

// A click on the command while the box with the keyboard refuses: the press leaves the box, whose
// refusal shows once; the command the click gives stops without saying it again, and the
// keyboard is back in the box, as from the keyboard. The same for a box refused and left before.
TEST_F(BoxExitStep, AClickOnTheCommandFromARefusedBoxTellsOnceAndGoesBackToTheBox) {
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{w->whole, w->date}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        box->selectAll();
        test::TypeText(box, box == w->date ? u"31022020"_s : u"8-0"_s);
        const size_t told = prompts.asked().size();
        QTest::mouseClick(w->go, Qt::LeftButton);
        Settle();
        EXPECT_EQ(prompts.asked().size(), told + 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(w->read.isEmpty());
        // Pressed again from the keyboard, the command says it again.
        Command();
        EXPECT_EQ(prompts.asked().size(), told + 2);
        EXPECT_EQ(QApplication::focusWidget(), box);
        box->clear();
    }
    // The date refused as Tab left it keeps the keyboard; a click then says it once more, only.
    w->date->setFocus(Qt::OtherFocusReason);
    Settle();
    test::TypeText(w->date, u"31022020"_s);
    QTest::keyClick(w->date, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), w->date);
    const size_t told = prompts.asked().size();
    QTest::mouseClick(w->go, Qt::LeftButton);
    Settle();
    EXPECT_EQ(prompts.asked().size(), told + 1);
    EXPECT_EQ(QApplication::focusWidget(), w->date);
    EXPECT_TRUE(w->read.isEmpty());
}

// A message that the refusal shows may take the click's release, so the click gives no command:
// the refusal then counts as told no longer, and the first command from the keyboard says it
// again.
TEST_F(BoxExitStep, AClickWhoseReleaseTheMessageTookLeavesTheNextCommandToTellItAgain) {
    w->whole->setFocus(Qt::OtherFocusReason);
    Settle();
    test::TypeText(w->whole, u"8-0"_s);
    QTest::mousePress(w->go, Qt::LeftButton); // the release goes to the message
    Settle();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w->whole);
    Command();
    ASSERT_EQ(prompts.asked().size(), 2u) << "the keyboard's command stopped without a word";
    EXPECT_TRUE(prompts.asked().back().text.contains(u"«8-0»"_s))
        << prompts.asked().back().text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->whole);
    EXPECT_TRUE(w->read.isEmpty());
    QTest::mouseRelease(w->go, Qt::LeftButton); // the button let go, long after
}

// A date that cannot be read, left by a click into another box, takes the keyboard back; the box it
// takes it from was not left by the clerk: it says nothing and keeps its text, and the next
// command judges it.
TEST_F(BoxExitStep, ARefusedDateTakesTheKeyboardBackAndTheBoxItTakesItFromSaysNothing) {
    DropOn(w->plain, u"ΑΒΓ"_s);
    w->date->setFocus(Qt::OtherFocusReason);
    w->date->home(false);
    test::TypeText(w->date, u"122020"_s);
    QTest::mouseClick(w->plain, Qt::LeftButton);
    Settle();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked().back().text.startsWith(u"Η ημερομηνία 12/20/20__ δεν υπάρχει."_s));
    EXPECT_EQ(QApplication::focusWidget(), w->date);
    EXPECT_EQ(w->date->selectedText(), w->date->displayText()) << "its text chosen";
    EXPECT_EQ(w->plain->text(), u"ΑΒΓ"_s);
    EXPECT_TRUE(Unjudged(w->plain));
    w->date->clear(); // mended: the command goes on to the box the clerk never left
    Command();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked().back().text, u"Ο κωδικός έχει δύο γράμματα."_s);
    EXPECT_EQ(QApplication::focusWidget(), w->plain);
    EXPECT_TRUE(w->read.isEmpty());
}

// The same with a box judged before: what the clerk typed into it between the click and the
// keyboard's going back is judged by the next command, as the clerk never left it.
TEST_F(BoxExitStep, TheBoxARefusedDateTakesTheKeyboardFromIsJudgedAgainByTheNextCommand) {
    w->plain->setFocus(Qt::OtherFocusReason);
    test::TypeText(w->plain, u"ΑΒ"_s);
    w->date->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_EQ(w->plainRuns, 1);
    ASSERT_FALSE(Unjudged(w->plain));
    w->date->home(false);
    test::TypeText(w->date, u"122020"_s);
    QTest::mouseClick(w->plain, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w->plain);
    w->plain->end(false);
    test::TypeText(w->plain, u"Γ"_s); // before the keyboard goes back
    Settle();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w->date);
    EXPECT_EQ(w->plain->text(), u"ΑΒΓ"_s);
    EXPECT_EQ(w->plainRuns, 1) << "not left by the clerk";
    w->date->clear();
    Command();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked().back().text, u"Ο κωδικός έχει δύο γράμματα."_s);
    EXPECT_EQ(QApplication::focusWidget(), w->plain);
    EXPECT_TRUE(w->read.isEmpty());
}

} // namespace
