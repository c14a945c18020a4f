/*
 * Runs helper programs as child processes of this same test binary. The editor child mode shows a
 * text editor, presses its chosen text with the display's real pointer, moves the pointer step by
 * step to a target and reports each stage as a line on its standard output. It lets go only when
 * told "release" on its standard input. OtherProgram starts such a child, gathers its output into
 * whole lines, and lets a test wait for a line by its start, send a line or wait for a clean end.
 * DeliveredSoFar sends a numbered client message to a window on a connection of its own and waits
 * until this process's native filter sees that number.
 */
#include "OtherPrograms.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDrag>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <xcb/xcb.h>

#include "common/ChildProcess.h"
#include "common/RealPointer.h"
#include "common/TestSupport.h"

namespace test {

namespace {

using namespace Qt::StringLiterals;

// Pointer moves are cut into steps of about this size: a 100 px path gives int(100 / 8) = 12
// steps.
constexpr int kStepPx = 8;

// Flushing after each line hands it to the parent at once, since stdout into a pipe is otherwise
// buffered.
void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Any action other than copy or move reads as none.
QString ActionName(Qt::DropAction a) {
    return a == Qt::CopyAction ? u"copy"_s : a == Qt::MoveAction ? u"move"_s : u"none"_s;
}

// The editor: a plain text box holding the text, all of it chosen, dragged by the real pointer
// with the drag the box starts itself.
int RunEditor(const QStringList& args) {
    // Expects the window's x and y, the target's x and y, and the text; exit codes 2, 3 and 4 mark
    // too few arguments, a window never exposed and a pointer that cannot be driven.
    if (args.size() < 5)
        return 2;
    const QPoint place(args[0].toInt(), args[1].toInt());
    const QPoint to(args[2].toInt(), args[3].toInt());
    QPlainTextEdit editor;
    editor.setWindowTitle(u"Other editor"_s);
    editor.setPlainText(args[4]);
    editor.selectAll();
    editor.resize(180, 60);
    editor.move(place);
    editor.setAttribute(Qt::WA_ShowWithoutActivating); // the window the drag goes to keeps the keyboard
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor, kEventWaitMs))
        return 3;
    QTextCursor middle(editor.document());
    // Position 1 lies inside the chosen text, so the press lands on the selection.
    middle.setPosition(1);
    const QPoint from = editor.viewport()->mapToGlobal(editor.cursorRect(middle).center());
    RealPointer hand;
    if (!hand.Ready())
        return 4;
    hand.MoveTo(from);
    hand.Press();

    QPointer<QDrag> drag;
    bool found = false;
    bool released = false;
    Qt::DropAction answer = Qt::IgnoreAction;
    // At least one step, so a target that equals the start still moves once and says "arrived".
    const int steps = std::max(1, int(QLineF(from, to).length() / kStepPx));
    int step = 0;
    QTimer timer;
    // Each 15 ms tick first looks for the QDrag the editor has made as its child, then moves the
    // pointer one step; after the last step, a release and the QPointer turning null mark the drag
    // as over.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!found && (drag = editor.findChild<QDrag*>())) {
            found = true;
            QObject::connect(drag, &QDrag::actionChanged, [&answer](Qt::DropAction a) {
                answer = a;
                Say(u"answer "_s + ActionName(a));
            });
        }
        if (step < steps) {
            // At step k of n the pointer is at from + (to − from)·k/n, so the last step lands
            // exactly on to.
            hand.MoveTo(from + (to - from) * (double(++step) / steps));
            if (step == steps)
                Say(u"arrived"_s);
        } else if (released && found && !drag) {
            // All it sent has reached the server before it says so.
            XRoundTrip(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
            Say(u"ended %1 %2"_s.arg(ActionName(answer), editor.toPlainText()));
            QCoreApplication::exit(0);
        }
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        // Reads one less than the buffer, so the zero-filled buffer always ends in a terminator
        // for the QByteArray below.
        const ssize_t n = read(STDIN_FILENO, line, sizeof line - 1);
        // End of input or an error means the parent has closed the pipe, so the button is let go
        // before exiting with 5.
        if (n <= 0) {
            hand.Release();
            QCoreApplication::exit(5); // the tests are gone
        } else if (QByteArray(line).startsWith("release")) {
            hand.Release();
            released = true;
        }
    });
    timer.start(15);
    // The drag runs its own loop inside the press's handling; the editor's runs around it.
    return QCoreApplication::exec();
}

// Registered during static initialisation; the constructor asserts this before it starts any
// child.
const bool registered = RegisterChildMode(u"editor-source"_s, RunEditor) &&
                        RegisterChildMode(u"xdnd-source"_s, RunXdndSource);

// Counts the marks the server passes to this process.
class Marks : public QAbstractNativeEventFilter {
public:
    // Only client messages of the mark's atom carrying the currently expected number are taken and
    // swallowed, returning true; every other event passes on to Qt.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // The high bit of response_type flags an event sent by another client, so it is masked off
        // before the type is compared.
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(message);
        if (m->type != atom || m->data.data32[0] != expected)
            return false;
        seen = true;
        return true;
    }
    xcb_atom_t atom = XCB_NONE;
    uint32_t expected = 0;
    bool seen = false;
};

} // namespace

OtherProgram::OtherProgram(const QString& mode, const QStringList& args) {
    Q_ASSERT(registered);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { Read(); });
    // The child is this binary started again with arguments that select the mode; its error output
    // goes straight to the parent's.
    process_.start(QCoreApplication::applicationFilePath(), ChildModeArguments(mode, args));
}

OtherProgram::~OtherProgram() {
    if (Running()) {
        process_.kill();
        process_.waitForFinished();
    }
}

// Splits at each newline and keeps an unfinished tail in partial_: "arr" then "ived\nans" gives
// the line "arrived" and leaves "ans" waiting.
void OtherProgram::Read() {
    partial_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = partial_.indexOf('\n')) >= 0) {
        lines_ << QString::fromUtf8(partial_.left(end));
        partial_.remove(0, end + 1);
    }
}

QString OtherProgram::Last(const QString& start) const {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (lines_[i].startsWith(start))
            return lines_[i];
    }
    return {};
}

QString OtherProgram::WaitFor(const QString& start) {
    // Only lines that arrive after the call are searched, so an earlier line with the same start
    // does not end a new wait.
    const qsizetype seen = lines_.size();
    const auto said = [&] {
        for (qsizetype i = seen; i < lines_.size(); ++i) {
            if (lines_[i].startsWith(start))
                return lines_[i];
        }
        return QString();
    };
    // The wait ends on a match, on the child's end, or after kEventWaitMs; the final Read picks up
    // output that arrived along with the end.
    static_cast<void>(QTest::qWaitFor([&] { return !said().isEmpty() || !Running(); }, kEventWaitMs));
    Read();
    return said();
}

bool OtherProgram::WaitForEnd() {
    static_cast<void>(QTest::qWaitFor([&] { return !Running(); }, kEventWaitMs));
    Read();
    // True only for a child that has stopped, exited normally and returned exit code 0.
    return !Running() && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

void OtherProgram::Tell(const QString& line) {
    process_.write((line + u"\n"_s).toUtf8());
    // Blocks until the line has been written to the child's input, so the child can act on it
    // before the test goes on.
    process_.waitForBytesWritten();
}

std::string OtherProgram::Transcript() const {
    // Any unfinished last line is appended as it stands.
    return (lines_.join(u" | "_s) + QString::fromUtf8(partial_)).toStdString();
}

QStringList EditorArguments(QPoint place, QPoint to, const QString& text) {
    return {QString::number(place.x()), QString::number(place.y()), QString::number(to.x()),
            QString::number(to.y()), text};
}

QPoint OtherProgramsCorner() {
    // (1366 − 200, 768 − 90) = (1166, 678), which leaves room for the editor's 180 by 60 window.
    return {1366 - 200, 768 - 90};
}

bool DeliveredSoFar(QWidget* window) {
    // The filter is static and installed on the first call only, so later calls reuse it and its
    // running count.
    static Marks marks;
    static bool installed = false;
    if (!installed) {
        qApp->installNativeEventFilter(&marks);
        installed = true;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    marks.atom = XAtom(c, "ILVARO_TEST_MARK");
    marks.seen = false;
    // Each call raises the expected number, so a mark left over from an earlier call is never
    // taken for this one.
    ++marks.expected;
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(window->winId());
    m.type = marks.atom;
    // With an empty event mask, X delivers a sent event to the client that created the window,
    // which is this process.
    m.data.data32[0] = marks.expected;
    // Checked: the server has taken it before the connection goes.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_send_event_checked(c, 0, m.window, XCB_EVENT_MASK_NO_EVENT,
                                  reinterpret_cast<const char*>(&m)));
    xcb_disconnect(c);
    if (error) {
        free(error);
        return false;
    }
    // Succeeds only once the filter has seen this call's number, within kEventWaitMs.
    return QTest::qWaitFor([] { return marks.seen; }, kEventWaitMs);
}

} // namespace test
