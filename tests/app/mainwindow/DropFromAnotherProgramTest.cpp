#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <xcb/xcb.h>

#include "app/mainwindow/DockedFormFixture.h"
#include "app/mainwindow/OtherPrograms.h"
#include "app/mainwindow/RealMessages.h"
#include "common/RealPointer.h"

// Texts dragged from other programs into the program's dialogs and sheets, round after round, the
// windows closed between the rounds as a clerk closes them: every drop is answered as a copy, the
// other program keeps its text, and the program lives on, however the other program ends its drag
// (a drop, a position after the drop, a source that stops midway) and whatever drag comes next.
// The other programs are processes of their own whose drags follow the display's real pointer
// (ctest's app_tests_wm, through tests/under-x --wm). A widget Qt still held as its drop target
// once gone would be read at the next drag that its window does not take at once: the sanitizer
// fills freed memory (ASAN_OPTIONS in ctest's environment), so that read faults at once.

namespace {

using namespace Qt::StringLiterals;
using test::OtherProgram;
using test::XdndDrag;

constexpr std::uint32_t kEsc = 0xff1b;

enum class Close { ByButton, ByEsc, ByFrame };

const char* Named(Close c) {
    return c == Close::ByButton ? "its button" : c == Close::ByEsc ? "Esc" : "its frame's close button";
}

// Whether Qt has delivered a drag move to the box: the program has answered a position over it.
class MoveSeenBy : public QObject {
public:
    explicit MoveSeenBy(QWidget* box) : box_(box) { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::DragMove && o == box_)
            seen = true;
        return false;
    }

private:
    QWidget* box_;
};

class DropFromAnotherProgram : public DockedFormFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "these tests need an X display with a window manager: ctest -R app_tests_wm";
        ASSERT_TRUE(hand.Ready()) << "the X server lacks its test extension (XTest)";
    }

    static QPoint Centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

    // The editor's text dragged onto the box by the real pointer and let go once the pointer has
    // stopped there and the editor has the program's answer to its drag over the box (a toolkit's
    // source need not tell every point it passes): a copy, the editor keeping its text, the box
    // showing it.
    void EditorDrop(QLineEdit* box, const QString& text) {
        MoveSeenBy answered(box);
        OtherProgram editor(u"editor-source"_s,
                            test::EditorArguments(test::OtherProgramsCorner(), Centre(box), text));
        ASSERT_FALSE(editor.WaitFor(u"arrived"_s).isEmpty())
            << "the editor's drag never arrived: " << editor.Transcript();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.seen; }, test::kEventWaitMs))
            << "the program never heard the drag over " << box->objectName().toStdString()
            << ": " << editor.Transcript();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return editor.Last(u"answer"_s) == u"answer copy"_s || !editor.Running(); },
            test::kEventWaitMs))
            << "the editor never had the program's copy: " << editor.Transcript();
        // The answer has left the program before the editor is let go.
        test::XRoundTrip(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
        editor.Tell(u"release"_s);
        EXPECT_EQ(editor.WaitFor(u"ended"_s), u"ended copy "_s + text)
            << "the other program would lose its text: " << editor.Transcript();
        EXPECT_TRUE(editor.WaitForEnd()) << editor.Transcript();
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == text; }, test::kEventWaitMs))
            << box->objectName().toStdString() << " shows «" << box->text().toStdString() << "»";
        // A position the editor sent after its drop has reached the program.
        EXPECT_TRUE(test::DeliveredSoFar(box->window()));
    }

    // The small source's drop onto the box and its position after the drop, no button held.
    void LateDrop(QLineEdit* box) {
        const QString seen = Xdnd({.end = XdndDrag::End::Drop,
                                   .from = test::OtherProgramsCorner(), .to = Centre(box)});
        EXPECT_TRUE(seen.contains(u"finished 1 copy"_s)) << seen.toStdString();
        EXPECT_TRUE(seen.contains(u"late "_s)) << seen.toStdString();
        EXPECT_EQ(box->text(), u"12"_s);
        EXPECT_TRUE(test::DeliveredSoFar(box->window()));
    }

    // The small source's drag, to its end: what it saw.
    QString Xdnd(const XdndDrag& drag) {
        OtherProgram source(u"xdnd-source"_s, test::ChildArguments(drag));
        EXPECT_TRUE(source.WaitForEnd()) << "the drag never ended: " << source.Transcript();
        return QString::fromStdString(source.Transcript());
    }

    // A drag from elsewhere that the window does not take where it enters: one that offers only a
    // move, onto the box from the other programs' corner.
    void MoveOnlyOnto(QWidget* box) {
        ASSERT_NE(box, nullptr);
        const QString seen = Xdnd({.moveOnly = true, .from = test::OtherProgramsCorner(), .to = Centre(box)});
        EXPECT_FALSE(seen.contains(u" 1 "_s)) << "a move was taken: " << seen.toStdString();
    }

    // A drag that comes in level with the read-only box from its right, and stops on it.
    void AcrossReadOnly(QLineEdit* box) {
        ASSERT_TRUE(box && box->isReadOnly() && box->isVisible());
        const QPoint to = Centre(box);
        const QRect frame = box->window()->frameGeometry();
        const QPoint from(qMin(frame.right() + 30, 1350), to.y());
        const QString seen = Xdnd({.from = from, .to = to});
        EXPECT_TRUE(seen.contains(u"status %1 %2 0"_s.arg(to.x()).arg(to.y())))
            << box->objectName().toStdString() << " took it: " << seen.toStdString();
    }

    static QLineEdit* ReadOnlyBoxIn(QWidget* root) {
        for (auto* box : root->findChildren<QLineEdit*>()) {
            if (box->isReadOnly() && box->isVisible() && box->width() > 40)
                return box;
        }
        return nullptr;
    }

    // The window has the X keyboard, as a clerk's click on its title gives it.
    void Activate(QWidget* top) {
        if (test::RealMessages::XKeyboardOn(top))
            return;
        const QRect frame = top->frameGeometry();
        hand.Click({frame.center().x(), frame.top() + (top->geometry().top() - frame.top()) / 2});
        EXPECT_TRUE(QTest::qWaitFor([&] { return test::RealMessages::XKeyboardOn(top); },
                                    test::kEventWaitMs))
            << "the window manager never gave " << top->objectName().toStdString() << " the keyboard";
    }

    void CloseDialog(QDialog& d, Close way, const char* button) {
        switch (way) {
        case Close::ByButton:
            hand.Click(Centre(test::Find<QAbstractButton>(&d, QLatin1String(button))));
            break;
        case Close::ByEsc:
            Activate(&d);
            hand.Tap(kEsc);
            break;
        case Close::ByFrame: {
            const QRect frame = d.frameGeometry();
            const int title = d.geometry().top() - frame.top();
            hand.Click({frame.right() - title / 2 - 2, frame.top() + title / 2});
            break;
        }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, test::kEventWaitMs))
            << d.objectName().toStdString() << " stayed open after " << Named(way);
        if (d.isVisible())
            d.reject();
    }

    // The next dialog the program opens run modal as the program runs it, the body run in it
    // once the manager has made it active.
    void InNextDialog(const std::function<void(QDialog&)>& body) {
        prompts.OnDialog([=, this](QDialog& d) {
            QTimer::singleShot(0, &d, [=, this, &d] {
                // The manager may leave a window opened after another program's press inactive, as
                // it guards against a window taking the keyboard: the clerk clicks its title then.
                const bool framed = QTest::qWaitFor(
                    [&d] { return d.frameGeometry().top() < d.geometry().top(); },
                    test::kEventWaitMs);
                if (framed)
                    Activate(&d);
                const bool placed =
                    framed && QTest::qWaitFor(
                                  [&d] {
                                      return d.isActiveWindow() &&
                                             test::RealMessages::XKeyboardOn(&d);
                                  },
                                  test::kEventWaitMs);
                Settle();
                EXPECT_TRUE(placed) << "the manager never made " << d.objectName().toStdString() << " active";
                body(d);
                if (d.isVisible())
                    d.reject();
            });
            return d.exec();
        });
    }

    test::RealPointer hand;
};

TEST_F(DropFromAnotherProgram, RoundsOfEditorDropsIntoDialogsClosedEveryWayEndNothing) {
    struct Round {
        const char* dialog; // as the failures name it
        std::function<void()> open;
        const char* box;
        const char* button; // its discarding button, if it has one
        Close close;
    };
    const auto particularK = [this] {
        ShowTabOf(Box("lbK3"));
        test::Click(Docked(), u"lbK3"_s);
    };
    const auto createAct = [this] { Trigger("acNewIlvaro"); };
    const auto landZone = [this] {
        ShowTabOf(Box("btGetDimo"));
        test::Click(Docked(), u"btGetDimo"_s);
    };
    const auto fyaa3 = [this] {
        Dock("acFyaa3");
        auto* area = Box<QLineEdit>("edEpifania");
        ShowTabOf(area);
        area->setText(u"500"_s);
        ShowTabOf(Box("lbK3"));
    };
    const std::vector<std::pair<std::function<void()>, std::vector<Round>>> sheets = {
        {fyaa3,
         {{"ΦΥΑΑ 3's particular Κ", particularK, "edEpifania1", "BitBtn2", Close::ByButton},
          {"ΦΥΑΑ 3's particular Κ", particularK, "edEpifania1", "BitBtn2", Close::ByEsc},
          {"ΦΥΑΑ 3's particular Κ", particularK, "edEpifania1", "BitBtn2", Close::ByFrame},
          {"the act's creation", createAct, "edSymbNo", "btExit", Close::ByButton},
          {"the act's creation", createAct, "edPraxiDescr", "btExit", Close::ByEsc},
          {"the act's creation", createAct, "edSymbNo", "btExit", Close::ByFrame}}},
        {[this] { Dock("acAAGHS"); },
         {{"the land-zone picker", landZone, "edABA", nullptr, Close::ByEsc},
          {"the land-zone picker", landZone, "edABA", nullptr, Close::ByFrame}}},
        {fyaa3, {{"ΦΥΑΑ 3's particular Κ", particularK, "edEpifania1", "BitBtn2", Close::ByEsc}}},
    };
    int n = 0;
    for (const auto& [dock, rounds] : sheets) {
        dock();
        for (const Round& r : rounds) {
            SCOPED_TRACE(std::string("round ") + std::to_string(++n) + ": " + r.dialog +
                         ", closed by " + Named(r.close));
            bool opened = false;
            InNextDialog([&](QDialog& d) {
                opened = true;
                auto* box = test::Find<QLineEdit>(&d, QLatin1String(r.box));
                ASSERT_NE(box, nullptr) << r.box;
                MoveOnlyOnto(box);
                if (auto* k1 = FindByName<QLineEdit>(&d, u"edNewSyntK"_s))
                    AcrossReadOnly(k1);
                box->clear();
                EditorDrop(box, u"12"_s);
                // Whether a toolkit's source tells a position after its drop depends on its
                // timing; this one always does.
                box->clear();
                LateDrop(box);
                box->clear(); // nothing to ask about on closing
                CloseDialog(d, r.close, r.button);
            });
            r.open();
            Settle();
            EXPECT_TRUE(opened) << r.dialog << " never opened";
            AcrossReadOnly(ReadOnlyBoxIn(Docked()));
            MoveOnlyOnto(ReadOnlyBoxIn(Docked()));
        }
    }
}

// A source that tells one more position after its drop, no button held: the program may take it
// as a new drag; the dialog closed, nothing of it stays.
TEST_F(DropFromAnotherProgram, APositionAfterTheDropLeavesNothingHeldOnceTheDialogCloses) {
    Dock("acFyaa3");
    Box<QLineEdit>("edEpifania")->setText(u"500"_s);
    ShowTabOf(Box("lbK3"));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        InNextDialog([&](QDialog& d) {
            auto* box = test::Find<QLineEdit>(&d, u"edEpifania1"_s);
            box->clear();
            LateDrop(box);
            box->clear();
            CloseDialog(d, round == 1 ? Close::ByEsc : Close::ByButton, "BitBtn2");
        });
        test::Click(Docked(), u"lbK3"_s);
        Settle();
        MoveOnlyOnto(ReadOnlyBoxIn(Docked()));
        AcrossReadOnly(ReadOnlyBoxIn(Docked()));
    }
}

// A source that stops in the middle of its drag, over a dialog's box and over a sheet's box: the
// dialog or the sheet closed, the next drag from elsewhere ends nothing.
TEST_F(DropFromAnotherProgram, ASourceThatStopsMidwayLeavesNothingHeldOnceItsWindowCloses) {
    Dock("acFyaa3");
    Box<QLineEdit>("edEpifania")->setText(u"500"_s);
    ShowTabOf(Box("lbK3"));
    InNextDialog([&](QDialog& d) {
        auto* box = test::Find<QLineEdit>(&d, u"edEpifania1"_s);
        const QString seen = Xdnd({.end = XdndDrag::End::Stop,
                                   .from = test::OtherProgramsCorner(), .to = Centre(box)});
        EXPECT_TRUE(seen.contains(u" 1 copy"_s)) << "the box never took it: " << seen.toStdString();
        EXPECT_TRUE(test::DeliveredSoFar(&d));
        CloseDialog(d, Close::ByEsc, nullptr);
    });
    test::Click(Docked(), u"lbK3"_s);
    Settle();
    MoveOnlyOnto(ReadOnlyBoxIn(Docked()));

    // Over a sheet's box in the main window, the sheet then closed and another one docked.
    auto* area = Box<QLineEdit>("edEpifania");
    ShowTabOf(area);
    const QString seen = Xdnd({.end = XdndDrag::End::Stop, .from = test::OtherProgramsCorner(),
                               .to = Centre(area)});
    EXPECT_TRUE(seen.contains(u" 1 copy"_s)) << "the box never took it: " << seen.toStdString();
    EXPECT_TRUE(test::DeliveredSoFar(window.get()));
    Docked()->SetModified(false);
    Trigger("acClose");
    Settle();
    FreeDeferred();
    EXPECT_EQ(Docked(), nullptr);
    Dock("acFyaa3");
    auto* next = ReadOnlyBoxIn(Docked());
    MoveOnlyOnto(next);
    AcrossReadOnly(next);
}

} // namespace
