#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>

#include "app/mainwindow/CodePageWalk.h"
#include "app/mainwindow/DockedFormFixture.h"
#include "app/mainwindow/RealMessages.h"
#include "core/common/CodePage.h"
#include "core/widgets/KVEditsRules.h"

// A date box that refuses what it holds as the clerk leaves it keeps the keyboard once its message
// has closed, on a real display too, where the window is not active again until a window manager,
// or the clerk, makes it so (DateKeyboard: offscreen, and under tests/under-x with a window manager
// and without one). And on X, where Ctrl+Shift+Insert pastes the selection, every paste key is
// judged by the text it pastes (UnderX: under tests/under-x alone).

namespace {

using namespace Qt::StringLiterals;
using namespace test::RealMessages;
using test::CodePageWalks::Bring;
using test::CodePageWalks::Way;

std::string Name(const QWidget* w) {
    if (!w)
        return "no widget";
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

// How the clerk leaves the box.
enum class LeftBy { Tab, Click };

class DateKeyboard : public DockedFormFixture {
protected:
    // Messages shown as windows of their own, which take the window's activation while they are
    // up; otherwise the fixture's scripted prompts, with which the window stays active.
    void ShowMessages() { shown.emplace(prompts, server); }
    QStringList Said() const { return shown ? shown->said : prompts.texts(); }

    // The window made active again once the message has closed: the program's own answer to the
    // move comes first, as the server is held; then the manager, where there is one, or the
    // clerk's click on the window, activates it.
    void Reactivated(QWidget* w) {
        QCoreApplication::processEvents();
        server.LetGo();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, test::kEventWaitMs))
            << Name(w) << " never became active again";
        Settle();
    }

    // The box given the keyboard in its window, made active as the clerk's click makes it, all of
    // it chosen, the digits typed over it.
    static void TypeInto(QLineEdit* box, const QString& digits) {
        ShowTabOf(box);
        QWidget* w = box->window();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, test::kEventWaitMs))
            << Name(w) << " never became active";
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), box) << "the window is not active";
        box->selectAll();
        test::TypeText(box, digits);
    }

    // Another box the clerk can click in the box's window: shown, open to typing.
    static QLineEdit* AnotherBox(const QLineEdit* box) {
        for (QLineEdit* other : box->window()->findChildren<QLineEdit*>()) {
            if (other != box && other->isVisible() && other->isEnabled() && !other->isReadOnly() &&
                !other->visibleRegion().isEmpty() && other->focusPolicy() & Qt::ClickFocus)
                return other;
        }
        ADD_FAILURE() << "no other box beside " << Name(box);
        return nullptr;
    }

    // The box left holding a date that cannot be read, its message closed so; then the keyboard is
    // in it, its text chosen, and a key typed lands there.
    void LeaveRefused(QLineEdit* box, LeftBy way, Closed closed) {
        QWidget* w = box->window();
        QWindow* handle = w->windowHandle();
        const qsizetype from = Said().size();
        TypeInto(box, u"122020"_s);
        ASSERT_EQ(box->displayText(), u"12/20/20__"_s);
        shown->closed = closed;
        if (way == LeftBy::Tab) {
            QTest::keyClick(handle, Qt::Key_Tab);
        } else {
            QLineEdit* other = AnotherBox(box);
            ASSERT_NE(other, nullptr);
            SCOPED_TRACE("clicked into " + Name(other));
            QTest::mousePress(handle, Qt::LeftButton, {}, CentreInWindow(other));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, CentreInWindow(other));
        }
        Reactivated(w);
        const QStringList said = Said().mid(from);
        EXPECT_EQ(said.size(), 1) << said.join(u" | "_s).toStdString();
        EXPECT_TRUE(!said.isEmpty() &&
                    said[0].startsWith(u"Η ημερομηνία 12/20/20__ δεν υπάρχει."_s));
        EXPECT_EQ(QApplication::focusWidget(), box)
            << "the keyboard is on " << Name(QApplication::focusWidget());
        EXPECT_EQ(box->selectedText(), box->displayText()) << "its text chosen";
        QTest::keyClick(handle, Qt::Key_3);
        Settle();
        EXPECT_EQ(box->displayText().left(1), u"3"_s)
            << "the key went to " << Name(QApplication::focusWidget());
        box->clear(); // mended, so that leaving it says nothing
        Settle();
    }

    // Every way of leaving the box and of closing its message.
    void EveryLeave(QLineEdit* box) {
        for (const LeftBy way : {LeftBy::Tab, LeftBy::Click}) {
            for (const Closed closed : {Closed::ByReturn, Closed::ByClick}) {
                SCOPED_TRACE(std::string(way == LeftBy::Tab ? "left by Tab" : "left by a click") +
                             (closed == Closed::ByReturn ? ", message closed by Return"
                                                         : ", message closed by a click"));
                LeaveRefused(box, way, closed);
            }
        }
    }

    // The creation dialog, shown as its command shows it, the body run in it, then given up.
    void InCreationDialog(const std::function<void(QDialog&)>& body) {
        bool opened = false;
        prompts.OnDialog([&](QDialog& d) {
            opened = true;
            EXPECT_TRUE(test::ShowActive(&d));
            body(d);
            d.reject();
            return d.result();
        });
        Trigger("acNewIlvaro");
        Settle();
        EXPECT_TRUE(opened);
    }

    HeldServer server;
    std::optional<ShownMessages> shown;
};

TEST_F(DateKeyboard, ARefusedDateKeepsTheKeyboardAfterItsMessageCloses) {
    ShowMessages();
    {
        SCOPED_TRACE("the creation dialog");
        InCreationDialog(
            [&](QDialog& d) { EveryLeave(test::Find<QLineEdit>(&d, u"edSymbDate"_s)); });
    }
    {
        SCOPED_TRACE("ΦΥΑΑ 1");
        ASSERT_NE(Dock("acFyaa1"), nullptr);
        EveryLeave(Box<QLineEdit>("edAdeiaDate"));
        Docked()->SetModified(false);
        Trigger("acClose");
    }
    {
        SCOPED_TRACE("the act overview");
        Click("mn1lb1");
        ASSERT_NE(Core().DockedSheet.data(), nullptr);
        EveryLeave(FindByName<QLineEdit>(Core().DockedSheet.data(), u"edSymbDate"_s));
    }
}

// «12/20/20__» typed in one date box, «12» dropped on another, then a click from the first into the
// second: the first says so once and keeps the keyboard; the second, which the clerk did not
// leave, says nothing, so that the two never take the keyboard from each other.
TEST_F(DateKeyboard, TwoUnreadableDatesNeverTakeTheKeyboardFromEachOther) {
    for (const bool windows : {false, true}) {
        SCOPED_TRACE(windows ? "messages in windows of their own" : "the window kept active");
        if (windows)
            ShowMessages();
        InCreationDialog([&](QDialog& d) {
            auto* first = test::Find<QLineEdit>(&d, u"edSymbDate"_s);
            auto* second = test::Find<QLineEdit>(&d, u"edAxiesCalcDate"_s);
            second->clear();
            QMimeData twelve;
            twelve.setText(u"12"_s);
            EXPECT_TRUE(test::Drop(second, twelve));
            EXPECT_EQ(second->displayText(), u"12/__/____"_s);
            const qsizetype from = Said().size();
            TypeInto(first, u"122020"_s);
            if (shown)
                shown->closed = Closed::ByReturn;
            QWindow* handle = d.windowHandle();
            QTest::mousePress(handle, Qt::LeftButton, {}, CentreInWindow(second));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, CentreInWindow(second));
            Reactivated(&d);
            Settle();
            EXPECT_EQ(Said().mid(from), QStringList{u"Η ημερομηνία 12/20/20__ δεν υπάρχει."_s});
            EXPECT_EQ(QApplication::focusWidget(), first)
                << "the keyboard is on " << Name(QApplication::focusWidget());
            EXPECT_EQ(second->displayText(), u"12/__/____"_s) << "kept as it was";
            first->clear();
            second->clear();
        });
    }
}

// X's paste keys: Ctrl+Shift+Insert pastes the selection, and is judged by it.
class UnderX : public DockedFormFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "these tests need an X display: ctest -R app_tests_x11";
    }

    // The clipboard holding clipboard (nothing, when empty) and the selection chosen, then
    // Ctrl+Shift+Insert in the box: what it said.
    QStringList PastedBySelectionKey(QWidget* box, const QString& clipboard,
                                     const QString& chosen) {
        if (clipboard.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(clipboard);
        const qsizetype from = prompts.texts().size();
        Bring(box, chosen, Way::PastedFromSelectionByKey);
        Settle();
        return prompts.texts().mid(from);
    }

    static QLineEdit* Keyboard(QWidget* in, const char* name) {
        auto* box = FindByName<QLineEdit>(in, QLatin1String(name));
        ShowTabOf(box);
        box->setFocus(Qt::OtherFocusReason);
        box->clear();
        Settle();
        return box;
    }
};

// The transfer's «Περιγραφή», 50 places: the chosen 60 letters are refused whole, said by name,
// whatever the clipboard holds; «ΑΒ» chosen goes in, whatever the clipboard holds.
TEST_F(UnderX, EveryPasteKeyIsJudgedByTheTextItPastes) {
    const QString sixty(60, u'Λ');
    ASSERT_NE(Dock("acFMA"), nullptr);
    QLineEdit* box = Keyboard(Docked(), "edEntypoDescr");
    ASSERT_EQ(box->maxLength(), 50);
    EXPECT_EQ(PastedBySelectionKey(box, QString(), sixty),
              QStringList{UnfitTextMessage(sixty, 50)});
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(PastedBySelectionKey(box, QString(60, u'Ω'), u"ΑΒ"_s), QStringList());
    EXPECT_EQ(box->text(), u"ΑΒ"_s);
    box->clear();
    EXPECT_EQ(PastedBySelectionKey(box, u"ΑΒ"_s, sixty), QStringList{UnfitTextMessage(sixty, 50)});
    EXPECT_EQ(box->text(), QString());
    box->clear();

    // A date box the same: judged by the chosen text, whatever the clipboard holds.
    Docked()->SetModified(false);
    Trigger("acClose");
    Click("mn1lb1");
    ASSERT_NE(Core().DockedSheet.data(), nullptr);
    QLineEdit* date = Keyboard(Core().DockedSheet.data(), "edSymbDate");
    EXPECT_EQ(PastedBySelectionKey(date, QString(), u"1η"_s),
              QStringList{KVEditsRules::NotDateCharsText(u"1η"_s)});
    EXPECT_EQ(date->displayText(), u"__/__/____"_s);
    EXPECT_EQ(PastedBySelectionKey(date, u"1η"_s, u"01.02.2020"_s), QStringList());
    EXPECT_EQ(date->displayText(), u"01/02/2020"_s);
    EXPECT_EQ(PastedBySelectionKey(date, u"01022020"_s, u"abc"_s),
              QStringList{KVEditsRules::NotDateCharsText(u"abc"_s)});
    EXPECT_EQ(date->displayText(), u"01/02/2020"_s);
}

// The act's notes the same: Ctrl+Shift+Insert brings the selection into them, judged by it, so a
// clean selection goes in while the clipboard holds a tab, and one holding a tab is refused while
// the clipboard is clean.
TEST_F(UnderX, TheSelectionKeyIntoTheNotesIsJudgedByTheSelection) {
    Click("mn1lb1");
    ASSERT_NE(Core().DockedSheet.data(), nullptr);
    auto* notes = FindByName<QPlainTextEdit>(Core().DockedSheet.data(), u"mmIlvaroDetails"_s);
    ShowTabOf(notes);
    notes->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_EQ(notes->toPlainText(), QString());
    EXPECT_EQ(PastedBySelectionKey(notes, u"ΜΕ\tΣΤΗΛΟΘΕΤΗ"_s, u"ΚΑΘΑΡΟ"_s), QStringList());
    EXPECT_EQ(notes->toPlainText(), u"ΚΑΘΑΡΟ"_s);
    EXPECT_EQ(PastedBySelectionKey(notes, u"ΚΑΘΑΡΟ"_s, u"ΜΕ\tΣΤΗΛΟΘΕΤΗ"_s),
              QStringList{RefusedCharMessage(U'\t')});
    EXPECT_EQ(notes->toPlainText(), u"ΚΑΘΑΡΟ"_s);
}

} // namespace
