#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "app/mainwindow/OtherPrograms.h"
#include "common/RealPointer.h"
#include "common/TestSupport.h"

// The program itself, started as a clerk starts it (its own main(), in an office folder of its
// own), on a display with a window manager; another program's drags come in over its act creation
// dialog, moved by the real pointer, and its keys are pressed as a clerk presses them. What the
// program installs at its start (the answer to a drag from elsewhere, the end of a drag whose
// target goes) is what keeps it alive here: a start without it fails.

namespace {

using namespace Qt::StringLiterals;
using test::XdndDrag;

constexpr std::uint32_t kEsc = 0xff1b, kF10 = 0xffc7, kReturn = 0xff0d;
const QString kCreateTitle = u"Δημιουργία Συμβολαιογραφικής Πράξης"_s;

class DropIntoTheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "these tests need an X display with a window manager: ctest -R app_tests_wm";
        ASSERT_TRUE(hand.Ready()) << "the X server lacks its test extension (XTest)";
        ASSERT_TRUE(office.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Its leaks are not what is judged here; a freed widget stays unreadable.
        environment.insert(u"ASAN_OPTIONS"_s,
                           environment.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.start(QStringLiteral(ILVARO_PROGRAM), {u"--office"_s, office.path()});
        ASSERT_TRUE(program.waitForStarted(test::kEventWaitMs)) << program.errorString().toStdString();
    }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // The program's window of that title (any, when empty), once the manager shows it.
    std::optional<test::ManagedWindow> WindowTitled(const QString& title) {
        std::optional<test::ManagedWindow> found;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                for (const test::ManagedWindow& w : test::ManagedWindows()) {
                    if (w.pid == program.processId() && (title.isEmpty() || w.title == title))
                        found = w;
                }
                return found.has_value() || !Alive();
            },
            test::kEventWaitMs));
        return found;
    }

    bool HasKeyboard(const test::ManagedWindow& w) {
        return QTest::qWaitFor([&] { return test::ManagedWindowWithKeyboard() == w.id || !Alive(); },
                               test::kEventWaitMs) &&
               Alive();
    }

    bool Gone(const QString& title) {
        return QTest::qWaitFor(
            [&] {
                for (const test::ManagedWindow& w : test::ManagedWindows()) {
                    if (w.pid == program.processId() && w.title == title)
                        return false;
                }
                return true;
            },
            test::kEventWaitMs);
    }

    bool Alive() { return program.state() == QProcess::Running; }

    std::string Died() {
        return "the program ended (exit " + std::to_string(program.exitCode()) + "): " +
               program.readAllStandardError().right(3000).toStdString();
    }

    // A drag from below the dialog straight up across it, over the boxes of its middle.
    QString DragAcross(const test::ManagedWindow& dialog, XdndDrag drag) {
        const int x = dialog.geometry.center().x();
        drag.from = {x, 760};
        drag.to = {x, dialog.geometry.top() + 4};
        test::OtherProgram source(u"xdnd-source"_s, test::ChildArguments(drag));
        EXPECT_TRUE(source.WaitForEnd()) << "the drag never ended: " << source.Transcript();
        return QString::fromStdString(source.Transcript());
    }

    QTemporaryDir office;
    QProcess program;
    test::RealPointer hand;
};

TEST_F(DropIntoTheProgram, ASourceStoppedOverADialogAndTheDragsAfterItsCloseEndNothing) {
    const auto main = WindowTitled({});
    ASSERT_TRUE(main && HasKeyboard(*main)) << Died();
    // «Πράξεις» › «Δημιουργία νέας πράξης» from the keyboard.
    for (const std::uint32_t key : {kF10, kReturn, kReturn})
        hand.Tap(key);
    auto dialog = WindowTitled(kCreateTitle);
    ASSERT_TRUE(dialog) << "the act creation dialog never opened; " << Died();

    // The other program stops in the middle of its drag, over the first box that takes it.
    const QString stopped = DragAcross(*dialog, {.end = XdndDrag::End::Stop});
    EXPECT_TRUE(stopped.contains(u" 1 copy"_s)) << "no box took it: " << stopped.toStdString();
    ASSERT_TRUE(Alive()) << Died();
    ASSERT_TRUE(HasKeyboard(*dialog)) << Died();
    hand.Tap(kEsc);
    ASSERT_TRUE(Gone(kCreateTitle)) << "Esc left the dialog open";

    // Opened again, from the menu item that kept the keyboard: drags that no box takes where
    // they enter, one offering what no box holds, one offering only a move.
    ASSERT_TRUE(HasKeyboard(*main)) << Died();
    hand.Tap(kReturn);
    dialog = WindowTitled(kCreateTitle);
    ASSERT_TRUE(dialog) << "the act creation dialog never opened again; " << Died();
    for (const XdndDrag& drag : {XdndDrag{.textless = true}, XdndDrag{.moveOnly = true}}) {
        const QString seen = DragAcross(*dialog, drag);
        ASSERT_TRUE(Alive()) << Died() << "\nthe drag saw: " << seen.toStdString();
        EXPECT_FALSE(seen.contains(u" 1 "_s)) << "a box took it: " << seen.toStdString();
    }
    ASSERT_TRUE(HasKeyboard(*dialog)) << Died();
    hand.Tap(kEsc);
    EXPECT_TRUE(Gone(kCreateTitle)) << "Esc left the dialog open";
    EXPECT_TRUE(Alive()) << Died();
}

} // namespace
