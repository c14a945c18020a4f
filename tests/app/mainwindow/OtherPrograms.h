#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "common/XdndSource.h"

class QWidget;

// Other programs on the display, each a process of this test binary of its own, whose drags
// follow the display's real pointer as a clerk's hand moves it: a Qt text editor, dragging its
// chosen text with its own drag, and a small source speaking the drag protocol itself
// (common/XdndSource.h). What each sees is a line on its output.

namespace test {

// A running other program: its lines as they come, and what it is told on its input.
class OtherProgram {
public:
    OtherProgram(const QString& mode, const QStringList& args);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Waits, the events of this process running, for a line beginning so; the line, or empty
    // when the program ended or went silent past the bound first.
    QString WaitFor(const QString& start);
    // Waits for it to end by itself; false when it did not, or died.
    bool WaitForEnd();
    void Tell(const QString& line);
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // The last line that begins so, or empty.
    QString Last(const QString& start) const;
    // Everything it said, for a failure's message.
    std::string Transcript() const;

private:
    void Read();

    QProcess process_;
    QStringList lines_;
    QByteArray partial_;
};

// The editor at its place (its window's top left corner), its text chosen, pressed by the real
// pointer and dragged to `to`; there it says "arrived" and waits to be told "release". Then it lets
// go and says "ended <action> <its text>" once the drag is over for it: what the target's last
// answer was, and what it kept. On the way, "answer <action>" for each change of the target's
// answer.
QStringList EditorArguments(QPoint place, QPoint to, const QString& text);

// Where the other programs' windows lie: the screen's lower right corner, clear of the dialogs.
QPoint OtherProgramsCorner();

// Makes sure that every event another client sent to the window before now has been delivered to
// it (the server passes a mark after them, and it is awaited); false when the mark never came.
[[nodiscard]] bool DeliveredSoFar(QWidget* window);

} // namespace test
