#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <xcb/xcb.h>

#include "app/mainwindow/DockedFormFixture.h"
#include "app/mainwindow/OtherPrograms.h"
#include "app/mainwindow/RealMessages.h"
#include "common/RealPointer.h"
#include "core/office/Files.h"
#include "core/widgets/KVEditsRules.h"

// On a clerk's desktop a window manager decides which window is active: when a message closes,
// the window under it is made active again by the manager, a moment later. A click on a command
// while a box refuses says so once, and afterwards the keyboard is in the box, wherever the
// manager's activation would put it. These tests run on an X display of their own with a window
// manager (ctest's app_tests_wm, through tests/under-x --wm) and fail where there is none.

namespace {

using namespace Qt::StringLiterals;
using namespace test::RealMessages;

// The button let go at once, before the message shows (the message takes the release, as a
// modal window does), or held until the message has closed.
enum class ClickSpeed { Quick, Slow };

class UnderAWindowManager : public DockedFormFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "these tests need an X display with a window manager: ctest -R app_tests_wm";
        // A managed window gets the manager's frame around it.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return window->frameGeometry().top() < window->geometry().top(); },
            test::kEventWaitMs))
            << "no window manager frames the main window";
    }

    // The message, if any, closed: the server let go, and the manager done.
    bool Answered(QWidget* w) {
        server.LetGo();
        return Settled(w);
    }

    // Once the manager has made the window active, the keyboard where that left it: the server
    // gives the window the keyboard, the program has taken it to a box of the window, and what
    // the activation posted has run. No time is waited but for that, however long a busy machine
    // makes it; a manager that never brings it fails the test, and nothing more is sent.
    bool Settled(QWidget* w) {
        const QWidget* top = w->window();
        const bool settled = !lost && QTest::qWaitFor(
                                          [top] {
                                              const QWidget* box = QApplication::focusWidget();
                                              return XKeyboardOn(top) && top->isActiveWindow() &&
                                                     box && box->window() == top;
                                          },
                                          test::kEventWaitMs);
        Settle();
        if (!settled && !lost) {
            lost = true;
            ADD_FAILURE() << "the manager never made " << Name(w) << " active again, the "
                          << "keyboard in it; the keyboard is on "
                          << Name(QApplication::focusWidget());
        }
        return settled;
    }

    static std::string Name(const QWidget* w) {
        return w ? (w->objectName().isEmpty() ? w->metaObject()->className()
                                              : w->objectName().toStdString())
                 : std::string("no widget");
    }

    // The text typed into the box, which is not left.
    static QLineEdit* TypeInto(QWidget* in, const char* name, const QString& text) {
        auto* box = FindByName<QLineEdit>(in, QLatin1String(name));
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), box) << "the window is not active";
        box->selectAll();
        test::TypeText(box, text);
        return box;
    }

    // The command clicked so, the message it brings closed so, and the manager done; a click that
    // closes the window waits for no manager to make it active again.
    void ClickOn(QWidget* in, const char* name, ClickSpeed speed, Closed closed,
                 bool closing = false) {
        auto* command = FindByName<QAbstractButton>(in, QLatin1String(name));
        QWindow* handle = in->window()->windowHandle();
        const QPoint at = CentreInWindow(command);
        bool released = false;
        const auto release = [handle, at, &released] {
            released = true;
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        };
        messages.closed = closed;
        if (speed == ClickSpeed::Quick)
            messages.whileShown = release;
        else if (closed == Closed::ByClick) // let go before the click that closes it
            messages.beforeClosing = release;
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        messages.whileShown = {};
        messages.beforeClosing = {};
        if (closing) {
            server.LetGo();
            if (!released)
                release();
            return;
        }
        const bool settled = Answered(in->window());
        if (!released)
            release();
        if (settled)
            Answered(in->window());
    }

    static int Acts() {
        OfficeTable& t = Files().tblPraxeis;
        EXPECT_TRUE(t.Open());
        int rows = 0;
        for (t.First(); !t.Eof(); t.Next())
            ++rows;
        t.Close();
        return rows;
    }

    static void ExpectKeyboardIn(const QWidget* box) {
        EXPECT_EQ(QApplication::focusWidget(), box)
            << "the keyboard is on " << Name(QApplication::focusWidget());
    }

    // The dialog the opener opens, shown as its caller shows it, the body run in it, then given
    // up; false when it never opened.
    bool InDialog(const std::function<void()>& opener, const std::function<void(QDialog&)>& body) {
        bool opened = false;
        prompts.OnDialog([&](QDialog& d) {
            opened = true;
            EXPECT_TRUE(test::ShowActive(&d)) << d.objectName().toStdString();
            if (Settled(&d))
                body(d);
            if (d.isVisible()) {
                if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                    box->clear(); // mended, so that giving up says nothing
                d.reject();
            }
            return d.result();
        });
        opener();
        Settle();
        return opened;
    }

    // Where the component lies on the screen, for the display's own pointer; the server let go
    // first, as a message may have held it, so that the hand's events reach it.
    QPoint OnScreen(QWidget* in, const char* name) {
        server.LetGo();
        const auto* w = FindByName<QWidget>(in, QLatin1String(name));
        return w->mapToGlobal(w->rect().center());
    }

    HeldServer server;
    ShownMessages messages{prompts, server};
    test::RealPointer hand;
    // The manager once failed to bring a window back: the rest would only wait for it again.
    bool lost = false;
};

const struct {
    ClickSpeed speed;
    Closed closed;
    const char* name;
} kClicks[] = {
    {ClickSpeed::Quick, Closed::ByReturn, "quick click, message closed by Return"},
    {ClickSpeed::Quick, Closed::ByClick, "quick click, message closed by a click"},
    {ClickSpeed::Slow, Closed::ByReturn, "slow click, message closed by Return"},
    {ClickSpeed::Slow, Closed::ByClick, "slow click, message closed by a click"},
};

// Every window the clerk reaches with the mouse: its box left holding a text that is no number by
// a click on its command.
TEST_F(UnderAWindowManager, AClickOnACommandLeavesTheKeyboardInTheRefusedBox) {
    struct Row {
        const char* window;
        std::function<void()> open; // docks or places what opens the dialog; none: the overview
        const char* opener;
        const char* box;
        QString text;
        const char* command;
    };
    const Row rows[] = {
        {"fiEidikoK", [this] { Dock("acFyaa3"); }, "lbK3", "edEpifania1", u"8-0"_s, "BitBtn1"},
        {"fiCreatePraxi", [] {}, "acNewIlvaro", "edSymbNo", u"34-5"_s, "btCreate"},
        {"fiSES", [this] { Dock("acFyaa1"); }, "cb118", "edDapani", u"1-2"_s, "BitBtn1"},
        {"fiSqr",
         [this] {
             Dock("acFyaa1");
             PlaceTheSheet();
         },
         "btGetOT", "edTZ", u"1-2"_s, "btSelectSynts"},
        {"the act overview", {}, nullptr, "edSymbNo", u"34-5"_s, "btSaveGenika"},
    };
    for (const Row& r : rows) {
        for (const auto& c : kClicks) {
            if (lost)
                return; // failed with its message
            SCOPED_TRACE(std::string(r.window) + ", " + c.name);
            const QStringList says{KVEditsRules::NotANumberText(r.text)};
            if (!r.open) {
                if (Docked()) {
                    Docked()->SetModified(false);
                    Trigger("acClose");
                }
                Click("mn1lb1");
                if (!Settled(window.get()))
                    return;
                QWidget* overview = Core().DockedSheet.data();
                ASSERT_NE(overview, nullptr);
                const QString before = FindByName<QLineEdit>(overview, u"edSymbNo"_s)->text();
                const qsizetype from = messages.said.size();
                QLineEdit* box = TypeInto(overview, r.box, r.text);
                ClickOn(window.get(), r.command, c.speed, c.closed);
                EXPECT_EQ(messages.said.mid(from), says);
                ExpectKeyboardIn(box);
                box->setText(before);
                continue;
            }
            r.open();
            const auto opener = [&] {
                if (QLatin1String(r.opener).startsWith("ac"_L1)) {
                    Trigger(r.opener);
                } else {
                    ShowTabOf(Box(r.opener));
                    test::Click(Docked(), QLatin1String(r.opener));
                }
            };
            const bool opened = InDialog(opener, [&](QDialog& d) {
                qsizetype from = messages.said.size();
                QLineEdit* box = TypeInto(&d, r.box, r.text);
                ClickOn(&d, r.command, c.speed, c.closed);
                EXPECT_EQ(messages.said.mid(from), says);
                ExpectKeyboardIn(box);
                EXPECT_TRUE(d.isVisible());
                if (d.objectName() != u"fiCreatePraxi"_s)
                    return;
                // The keyboard's first Esc gives the dialog up, as from any box.
                from = messages.said.size();
                QWidget* keyboard = QApplication::focusWidget();
                if (!keyboard) {
                    ADD_FAILURE() << "no box has the keyboard for the Esc";
                    return;
                }
                QTest::keyClick(keyboard, Qt::Key_Escape);
                Settle();
                EXPECT_FALSE(d.isVisible()) << "the first Esc did nothing";
                EXPECT_EQ(messages.said.mid(from), QStringList());
            });
            EXPECT_TRUE(opened);
        }
    }
}

// A click on the button that closes a dialog without its result does there what Esc does, a box
// left holding a text its rule refuses: the dialog closes at once and says nothing, the sheet is
// as before the dialog opened (the particular-conditions dialog's line unticked again) and no act
// is made.
TEST_F(UnderAWindowManager, AClickOnTheDiscardingButtonClosesTheDialogSayingNothing) {
    const struct {
        const char* window;
        const char* form; // docked first; none: the menu's dialog
        const char* opener;
        const char* box;
        const char* text;
        const char* discard;
    } rows[] = {
        {"fiEidikoK", "acFyaa3", "lbK3", "edEpifania1", "3-", "BitBtn2"},
        {"fiSES", "acFyaa1", "cb118", "edDapani", "3-", "BitBtn2"},
        {"fiCreatePraxi", nullptr, "acNewIlvaro", "edSymbNo", "3-", "btExit"},
        {"fiCreatePraxi", nullptr, "acNewIlvaro", "edSymbDate", "31022019", "btExit"},
    };
    for (const auto& r : rows) {
        if (lost)
            return; // failed with its message
        SCOPED_TRACE(std::string(r.window) + ", " + r.box);
        if (r.form) {
            Dock(r.form);
            ShowTabOf(Box(r.opener));
            Docked()->Calculate(); // computed, as a dialog given up leaves it
        }
        const QStringList sheet = SheetShows();
        const int acts = Acts();
        const QString act = Core().CurPraxi.IlvaroID();
        const qsizetype from = messages.said.size();
        const bool opened = InDialog(
            [&] {
                if (r.form)
                    test::Click(Docked(), QLatin1String(r.opener));
                else
                    Trigger(r.opener);
            },
            [&](QDialog& d) {
                TypeInto(&d, r.box, QString::fromLatin1(r.text));
                // A message it would bring is closed by Return.
                messages.closed = Closed::ByReturn;
                hand.Click(OnScreen(&d, r.discard));
                EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, test::kEventWaitMs))
                    << "the dialog stayed open";
                EXPECT_EQ(d.result(), int(QDialog::Rejected));
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(messages.said.mid(from), QStringList());
        EXPECT_EQ(SheetShows(), sheet);
        EXPECT_EQ(Acts(), acts);
        EXPECT_EQ(Core().CurPraxi.IlvaroID(), act);
    }
}

// A press on the discarding button let go elsewhere is no click: nothing closes, nothing is said,
// and the next command judges the box once; the command itself stops there, once, as ever.
TEST_F(UnderAWindowManager, APressOnTheDiscardingButtonLetGoElsewhereDiscardsNothing) {
    ASSERT_TRUE(hand.Ready()) << "the X server lacks its test extension (XTest)";
    Dock("acFyaa3");
    ShowTabOf(Box("lbK3"));
    Docked()->Calculate();
    const bool opened = InDialog([&] { test::Click(Docked(), u"lbK3"_s); }, [&](QDialog& d) {
        QLineEdit* box = TypeInto(&d, "edEpifania1", u"3-"_s);
        const qsizetype from = messages.said.size();
        messages.closed = Closed::ByReturn;
        const QPoint elsewhere = OnScreen(&d, "edEpifania2");
        hand.MoveTo(OnScreen(&d, "BitBtn2"));
        hand.Press();
        hand.MoveTo(elsewhere);
        hand.Release();
        EXPECT_TRUE(test::DeliveredSoFar(&d));
        Settle();
        EXPECT_TRUE(d.isVisible()) << "a press let go elsewhere closed the dialog";
        EXPECT_EQ(messages.said.mid(from), QStringList());
        for (int command = 1; command <= 2 && d.isVisible(); ++command) {
            SCOPED_TRACE("«Αποδοχή» " + std::to_string(command));
            const qsizetype before = messages.said.size();
            hand.Click(OnScreen(&d, "BitBtn1"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return messages.said.size() > before; },
                                        test::kEventWaitMs))
                << "«Αποδοχή» said nothing";
            Answered(&d);
            EXPECT_EQ(messages.said.size(), before + 1);
            EXPECT_TRUE(d.isVisible());
            ExpectKeyboardIn(box);
        }
    });
    EXPECT_TRUE(opened);
}

} // namespace
