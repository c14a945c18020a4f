#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/base/Paths.h"

namespace test {

namespace {
const char* KindName(PromptKind k) {
    switch (k) {
    case PromptKind::Information:
        return "information";
    case PromptKind::Warning:
        return "warning";
    case PromptKind::Error:
        return "error";
    case PromptKind::Question:
        return "question";
    }
    return "?";
}
} // namespace

ScriptedPrompts::ScriptedPrompts() : previous_(&Prompts()) {
    SetPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts() {
    SetPrompts(previous_ == this ? nullptr : previous_);
}

PromptResult ScriptedPrompts::Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                                  const QString&) {
    // Every prompt is recorded before it is answered, so unscripted and Ok-only prompts appear in
    // asked() too.
    asked_.push_back({kind, text, buttons});
    // An Ok-only message uses no scripted answer, so queued answers stay in order for the
    // questions behind it.
    if (buttons == PromptButtons::Ok)
        return PromptResult::Ok; // a plain message needs no scripted answer
    if (answers_.empty()) {
        ADD_FAILURE() << "Unscripted " << KindName(kind) << ": " << text.toStdString();
        // With no answer left, a prompt that offers Cancel gets Cancel; a Yes/No prompt gets No.
        return buttons == PromptButtons::YesNoCancel || buttons == PromptButtons::OkCancel
                   ? PromptResult::Cancel
                   : PromptResult::No;
    }
    const PromptResult r = answers_.front();
    answers_.pop_front();
    return r;
}

int ScriptedPrompts::Exec(QDialog& dialog) {
    dialogsShown_ << dialog.objectName();
    if (dialogs_.empty()) {
        ADD_FAILURE() << "Unscripted dialog " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    // The script is removed from the queue before it runs, so a script that opens another dialog
    // reaches the next script, not itself.
    DialogScript script = std::move(dialogs_.front());
    dialogs_.pop_front();
    return script(dialog);
}

QStringList ScriptedPrompts::texts() const {
    QStringList out;
    for (const Asked& a : asked_)
        out << a.text;
    return out;
}

RecordingShell::RecordingShell() : previous_(&Shell()) {
    SetShell(this);
}

RecordingShell::~RecordingShell() {
    SetShell(previous_ == this ? nullptr : previous_);
}

bool RecordingShell::Open(const QUrl& url) {
    opened << url;
    return opens;
}

// The folder that was current before is kept and set back on destruction; the temporary folder is
// removed along with dir_.
TempOffice::TempOffice() : previous_(OfficeFolder()) {
    SetOfficeFolder(dir_.path());
}

TempOffice::~TempOffice() {
    SetOfficeFolder(previous_);
}

void TempOffice::WriteFile(const QString& relative, const QByteArray& bytes) const {
    const QString full = dir_.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    // ASSERT_TRUE in a void function returns from it, so a failed open writes nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TempOffice::ReadFile(const QString& relative) const {
    QFile f(dir_.path() + QLatin1Char('/') + relative);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void MakeFifo(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Fails the test when anything already exists at path, because mkfifo won't replace it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

bool ReturnsWithoutWaiting(const QString& fifo, const std::function<void()>& read) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    // The thread captures done and read by reference; the join below keeps both alive until the
    // thread ends.
    std::thread reader([&] {
        read();
        done.set_value();
    });
    using namespace std::chrono_literals;
    // A read that waits for a writer never returns by itself: the bound only ends that wait.
    const bool returned =
        finished.wait_for(std::chrono::milliseconds(kEventWaitMs)) == std::future_status::ready;
    // A writer that comes and goes ends a reader's wait in open() or read().
    while (finished.wait_for(10ms) != std::future_status::ready) {
        // A non-blocking open for writing fails while no reader has the pipe open, so it is
        // retried every 10 ms until the reader gets there. Opening and then closing it lets a
        // blocked read return with end of file.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    reader.join();
    return returned;
}

void Click(const QObject* root, const QString& name) {
    Find<QAbstractButton>(root, name)->click();
}

namespace {

DropAnswer SendDrop(QWidget* target, const QMimeData& data, Qt::DropActions actions,
                    Qt::KeyboardModifiers keys, QPoint at) {
    // A target that never accepted the event answers IgnoreAction, whatever action it set.
    const auto answer = [](const QDropEvent& e) {
        return e.isAccepted() ? e.dropAction() : Qt::IgnoreAction;
    };
    // Sends enter, move and drop in the order a real drag delivers them; the move's answer is not
    // reported.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, keys);
    // Read before the target handles the drop, so it is what the drop offered, not what the target
    // chose.
    const Qt::DropAction proposed = drop.proposedAction();
    QCoreApplication::sendEvent(target, &drop);
    return {proposed, answer(enter), answer(drop), enter.isAccepted() && drop.isAccepted()};
}

} // namespace

bool Drop(QWidget* target, const QMimeData& data, QPoint at) {
    return SendDrop(target, data, Qt::CopyAction, Qt::NoModifier, at).taken;
}

DropAnswer DropFrom(QWidget* target, const QMimeData& data, Qt::KeyboardModifiers keys, QPoint at,
                    Qt::DropActions offered) {
    return SendDrop(target, data, offered, keys, at);
}

bool TakesAMoveOnly(QWidget* target, const QMimeData& data) {
    const DropAnswer a = SendDrop(target, data, Qt::MoveAction, Qt::NoModifier, {5, 5});
    // Either answer counts: a target that accepts the entry but refuses the drop still gives true.
    return a.entry != Qt::IgnoreAction || a.drop != Qt::IgnoreAction;
}

void PasteFromMenu(QWidget* box) {
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    std::unique_ptr<QMenu> built;
    QMenu* menu = nullptr;
    // A memo's standard menu is built here and owned by built. Any other box opens its own menu on
    // the context event, and the last visible menu among its direct children is used.
    if (memo) {
        built.reset(memo->createStandardContextMenu());
        menu = built.get();
    } else {
        const QPoint at = box->rect().center();
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &open);
        for (QMenu* shown : box->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (shown->isVisible())
                menu = shown;
        }
    }
    if (!menu) {
        ADD_FAILURE() << "no menu on " << box->objectName().toStdString();
        return;
    }
    // Each kind of box translates its menu under its own context, so the item's text is looked up
    // the same way.
    const QString paste =
        QCoreApplication::translate(memo ? "QWidgetTextControl" : "QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        // Only the part before a tab is compared, which drops the shortcut shown after the item's
        // text.
        if (action->text().section(u'\t', 0, 0) == paste) {
            menu->close(); // as a click on the item closes it first
            action->trigger();
            // The window the menu took the keyboard from has it back, as the desktop gives it.
            box->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box->window(), kEventWaitMs));
            return;
        }
    }
    menu->close();
    ADD_FAILURE() << "no paste in the menu of " << box->objectName().toStdString();
}

void TypeText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the first plane comes as one key, both its halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, text.mid(i, 2),
                                Qt::NoModifier);
            ++i;
            continue;
        }
        // Digits, ASCII letters and four signs get their own keys: '7' gives Key_0 + 7, and 'b'
        // gives Key_A + 1, that is Key_B. Any other character, Greek included, goes as Key_unknown
        // and is carried by the event's text alone.
        const Qt::Key key = c.isDigit()             ? Qt::Key(Qt::Key_0 + c.digitValue())
                            : c == QLatin1Char(',') ? Qt::Key_Comma
                            : c == QLatin1Char('.') ? Qt::Key_Period
                            : c == QLatin1Char('-') ? Qt::Key_Minus
                            : c == QLatin1Char(' ') ? Qt::Key_Space
                            : c.isLetter() && c.unicode() < 128
                                ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'))
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

QString SourceDir() {
    const QByteArray env = qgetenv("ILVARO_SOURCE_DIR");
    return env.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(env);
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, kEventWaitMs);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            // Each channel from 0 to 1 is made linear: values up to 0.03928 are divided by 12.92,
            // and the rest follow the 2.4 power curve.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance always goes on top, so the order of the arguments doesn't matter.
    // White against black gives 1.05 / 0.05 = 21, and a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace test
