#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "platform/services/Shell.h"

class QMimeData;

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << b.toHex(' ').toStdString();
}

namespace test {

// A prompts service whose answers the test gives beforehand. Every question asked is recorded;
// a question with no answer left fails the test and is answered with Cancel (or No, or Ok).
class ScriptedPrompts : public IPrompts {
public:
    struct Asked {
        PromptKind kind;
        QString text;
        PromptButtons buttons;
    };
    using DialogScript = std::function<int(QDialog&)>;

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    void Answer(PromptResult r) { answers_.push_back(r); }
    void OnDialog(DialogScript script) { dialogs_.push_back(std::move(script)); }

    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override;
    int Exec(QDialog& dialog) override;

    const std::vector<Asked>& asked() const { return asked_; }
    QStringList texts() const;
    int pendingAnswers() const { return int(answers_.size()); }
    QStringList dialogsShown() const { return dialogsShown_; }

private:
    IPrompts* previous_ = nullptr;
    std::deque<PromptResult> answers_;
    std::deque<DialogScript> dialogs_;
    std::vector<Asked> asked_;
    QStringList dialogsShown_;
};

class RecordingShell : public IShell {
public:
    RecordingShell();
    ~RecordingShell() override;
    bool Open(const QUrl& url) override;
    QList<QUrl> opened;
    bool opens = true; // false: as a desktop with no program for the file

private:
    IShell* previous_ = nullptr;
};

// A throwaway office folder made current for the test's lifetime.
class TempOffice {
public:
    TempOffice();
    ~TempOffice();
    QString path() const { return dir_.path(); }
    // Writes bytes to a file given by its real relative path ("PARAM/symb.prm").
    void WriteFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The component of that name below root, found as every lookup finds it (without regard to
// case). A missing one, or one of another type, fails the test.
template <typename T = QWidget> T* Find(const QObject* root, const QString& name) {
    if (T* found = FindByName<T>(root, name))
        return found;
    throw std::runtime_error("no component " + name.toStdString() + " of the expected type");
}

// Presses the button of that name as the user does: a disabled button does nothing.
void Click(const QObject* root, const QString& name);

// Drags data into target and drops it there, as a drag from elsewhere does; true when both the
// entry and the drop were taken.
bool Drop(QWidget* target, const QMimeData& data, QPoint at = {5, 5});
// The same from a source that gives by a copy or a move (or as offered), with the keys held that
// the platform's drag reads (Shift proposes a move): what the entry and the drop answered,
// IgnoreAction for one not taken. The source gives up its text only when the drop answers a move.
struct DropAnswer {
    Qt::DropAction proposed = Qt::IgnoreAction; // what the drop offered
    Qt::DropAction entry = Qt::IgnoreAction;
    Qt::DropAction drop = Qt::IgnoreAction;
    bool taken = false; // the entry and the drop accepted, a drop refused as such included
};
DropAnswer DropFrom(QWidget* target, const QMimeData& data, Qt::KeyboardModifiers keys,
                    QPoint at = {5, 5}, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction);
// Whether target takes a drag from a source that gives only by moving, at its entry or its drop.
bool TakesAMoveOnly(QWidget* target, const QMimeData& data);

// The box's context menu, as the clerk opens it, and its «Επικόλληση»: a line box's opened by the
// clerk's right click, a memo's as its own handler builds it.
void PasteFromMenu(QWidget* box);

// Shows the window and makes it the active one, as keys need; false when it never became so.
[[nodiscard]] bool ShowActive(QWidget* window);

// How long a test waits for an event that must come (a window shown or made active by a display
// or a window manager, a read that must return): far above what any load makes it take, so that
// only an event that never comes fails the wait.
inline constexpr int kEventWaitMs = 60000;

// Types text into the focused widget one key event a character; works for Greek, where
// QTest::keyClicks aborts.
void TypeText(QWidget* widget, const QString& text);

// The source tree, for tests that read committed data.
QString SourceDir();

// Makes a named pipe (FIFO) at path, its folders first.
void MakeFifo(const QString& path);

// Runs read, which may open the pipe at fifo; true when it returned by itself (within
// kEventWaitMs). A read that waits on the pipe is released (a writer opens it and closes it again)
// and false is given, so that its test fails instead of hanging.
bool ReturnsWithoutWaiting(const QString& fifo, const std::function<void()>& read);

// The contrast ratio of two colours (1 to 21), as text on its background is judged.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace test
