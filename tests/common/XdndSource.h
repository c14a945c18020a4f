#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

namespace test {

// Another program's drag, by a small X client that speaks the drag protocol (XDND) itself, so
// that it sends exactly what these tests need, whatever a toolkit's own source would: its window
// pressed by the real pointer, which it then moves (XTest) step by step from `from` to `to`,
// telling every drop-aware window under the pointer where it is and waiting for each answer.
struct XdndDrag {
    enum class End {
        Leave, // at `to`: the button let go and the target told the drag has left
        Drop,  // at `to`: dropped, the text served until the target has finished, then one more
               // position at the same point, no button held, and no leave after it
        Stop,  // at the first point a target takes it (or `to`): the button let go and the source
               // gone, with no drop and no leave
    };
    End end = End::Leave;
    bool moveOnly = false; // offers only a move, else only a copy
    bool textless = false; // offers a kind of data that no box takes, not text
    QPoint from{};
    QPoint to{};
    QString text = QStringLiteral("12");
};

// What the drag's source saw: one line a fact, "status x y accepted action" for each answer,
// then "finished accepted action" for a drop and "late accepted action" for the position after it,
// and "end" once the source is done. Actions: copy, move, none.
QStringList ChildArguments(const XdndDrag& drag);
// The child mode that runs it (registered by the test file that uses it).
int RunXdndSource(const QStringList& args);

} // namespace test
