#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/mainwindow/DockedFormFixture.h"
#include "app/mainwindow/RealMessages.h"
#include "common/ChildProcess.h"

// A text dragged from another program into the program's dialogs, round after round, the dialogs
// closed between the rounds, as a clerk drags a figure from a mail or a spreadsheet: every drop is
// answered as a copy, the other program keeps its text, and the program lives on. The other
// program is a second process of these tests that drags with Qt's own drag over the X display
// (ctest's app_tests_wm, through tests/under-x --wm), so the drag crosses from one client to
// another as a real one does.

namespace {

using namespace Qt::StringLiterals;

// Far above what a drag on a loaded machine takes; a target that never answers ends it so.
constexpr int kDragWaitMs = test::kEventWaitMs;

// The other program: drags the text from the screen's first point to its second, in steps, Shift
// held or not, and lets go as soon as the target under it has answered that it takes it (or
// gives up when none answers). It keeps serving the text until the target says it is done with
// the drop, as a program does, and prints what the target answered, which the source acts on:
// a move would take the text from it.
int DragFromAnotherProgram(const QStringList& args) {
    if (args.size() < 5)
        return 2;
    const QPoint from(args[0].toInt(), args[1].toInt());
    const QPoint at(args[2].toInt(), args[3].toInt());
    const Qt::KeyboardModifiers keys =
        args.size() > 5 && args[5] == u"shift"_s ? Qt::ShiftModifier : Qt::NoModifier;
    QCursor::setPos(from);
    QObject source;
    QPointer<QDrag> drag = new QDrag(&source);
    auto* data = new QMimeData;
    data->setText(args[4]);
    drag->setMimeData(data);
    Qt::DropAction answer = Qt::IgnoreAction;
    QObject::connect(drag, &QDrag::actionChanged, [&answer](Qt::DropAction a) { answer = a; });
    const QDeadlineTimer deadline(kDragWaitMs);
    constexpr int kSteps = 40;
    int step = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        const bool arrived = step >= kSteps;
        const QPointF p = arrived ? QPointF(at) : from + (at - from) * (double(++step) / kSteps);
        const bool letGo = (arrived && answer != Qt::IgnoreAction) || deadline.hasExpired();
        QMouseEvent e(letGo ? QEvent::MouseButtonRelease : QEvent::MouseMove, p, p, p,
                      letGo ? Qt::LeftButton : Qt::NoButton, letGo ? Qt::NoButton : Qt::LeftButton,
                      keys);
        if (letGo)
            hand.stop();
        QCoreApplication::sendEvent(&source, &e);
    });
    hand.start(10);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // The platform lets the drag go once the target has finished with it.
    const QDeadlineTimer served(kDragWaitMs);
    while (drag && !served.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%s\n", drag                       ? "unfinished"
                        : answer == Qt::CopyAction ? "copy"
                        : answer == Qt::MoveAction ? "move"
                                                   : "none");
    std::fflush(stdout);
    return 0;
}

const bool registered = test::RegisterChildMode(u"drag-source"_s, DragFromAnotherProgram);

class DropFromAnotherProgram : public DockedFormFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "these tests need an X display with a window manager: ctest -R app_tests_wm";
        ASSERT_TRUE(registered);
    }

    // The other program drags the text onto the box and lets go: what its drag ended as, once
    // it has ended and the box shows what it took.
    QString DragOnto(QLineEdit* box, const QString& text, bool shift) {
        const QPoint at = box->mapToGlobal(box->rect().center());
        // From outside the window, across its frame and the boxes below the box, as a hand drags.
        const QRect frame = box->window()->frameGeometry();
        const QPoint from(qMin(frame.right() + 60, 1360), qMin(frame.bottom() + 60, 760));
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QString::number(from.x()), QString::number(from.y()),
                         QString::number(at.x()), QString::number(at.y()), text};
        if (shift)
            args << u"shift"_s;
        const QStringList command = test::ChildModeArguments(u"drag-source"_s, args);
        other.start(QCoreApplication::applicationFilePath(), command);
        const bool ended = QTest::qWaitFor(
            [&] { return other.state() == QProcess::NotRunning && box->text() == text; },
            2 * kDragWaitMs);
        EXPECT_TRUE(ended) << "the drag never ended with the text in "
                           << box->objectName().toStdString() << "; it shows «"
                           << box->text().toStdString() << "»";
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
        EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
        return QString::fromUtf8(other.readAllStandardOutput()).trimmed();
    }

    // The next dialog the program opens run modal as the program runs it, the body run in it
    // once the manager has made it active, and closed: by its button of that name, or by Esc
    // where none is named.
    void InNextDialog(const char* close, const std::function<void(QDialog&)>& body) {
        prompts.OnDialog([=, this](QDialog& d) {
            QTimer::singleShot(0, &d, [=, this, &d] {
                // Framed, raised and given the keyboard: the window the drag finds at its point.
                const bool placed = QTest::qWaitFor(
                    [&d] {
                        return d.frameGeometry().top() < d.geometry().top() && d.isActiveWindow() &&
                               test::RealMessages::XKeyboardOn(&d);
                    },
                    test::kEventWaitMs);
                Settle();
                EXPECT_TRUE(placed)
                    << "the manager never made " << d.objectName().toStdString() << " active";
                if (placed)
                    body(d);
                if (close)
                    test::Click(&d, QLatin1String(close));
                else if (QWidget* keyboard = QApplication::focusWidget())
                    QTest::keyClick(keyboard, Qt::Key_Escape);
                Settle();
                EXPECT_FALSE(d.isVisible()) << d.objectName().toStdString() << " stayed open";
                if (d.isVisible())
                    d.reject();
            });
            return d.exec();
        });
    }
};

TEST_F(DropFromAnotherProgram, RoundsOfDropsIntoDialogsClosedBetweenThemEndNothing) {
    struct Round {
        const char* dialog; // as the failures name it
        std::function<void()> open;
        const char* box;
        const char* close; // its button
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
    const Round k{"ΦΥΑΑ 3's particular Κ", particularK, "edEpifania1", "BitBtn2"};
    const Round act{"the act's creation", createAct, "edSymbNo", "btExit"};
    const Round land{"the land-zone picker", landZone, "edABA", nullptr};

    Dock("acFyaa3");
    auto* area = Box<QLineEdit>("edEpifania");
    ShowTabOf(area);
    area->setText(u"500"_s);
    const auto round = [this](Round r, const char* close, bool shift, int n) {
        SCOPED_TRACE(std::string("round ") + std::to_string(n) + ": " + r.dialog +
                     (shift ? ", Shift held" : "") + (close ? ", closed by its button" : ", Esc"));
        bool opened = false;
        InNextDialog(close, [&](QDialog& d) {
            opened = true;
            auto* box = test::Find<QLineEdit>(&d, QLatin1String(r.box));
            box->clear();
            EXPECT_EQ(DragOnto(box, u"12"_s, shift), u"copy"_s)
                << "the other program would lose its text";
            EXPECT_EQ(box->text(), u"12"_s);
            box->clear(); // nothing to ask about on closing
        });
        r.open();
        Settle();
        EXPECT_TRUE(opened) << r.dialog << " never opened";
    };
    int n = 0;
    for (int i = 0; i < 3; ++i)
        round(k, i % 2 ? nullptr : k.close, i == 1, ++n);
    for (int i = 0; i < 3; ++i)
        round(act, i % 2 ? nullptr : act.close, i == 2, ++n);
    Dock("acAAGHS");
    for (int i = 0; i < 2; ++i)
        round(land, nullptr, i == 1, ++n);
    Dock("acFyaa3");
    Box<QLineEdit>("edEpifania")->setText(u"500"_s);
    round(k, k.close, true, ++n);
}

} // namespace
