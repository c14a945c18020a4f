#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <xcb/xcb.h>

#include "common/TestSupport.h"
#include "platform/services/Prompts.h"

// Messages shown as the clerk sees them, each a window of its own over the one that asks it, and
// closed as the clerk closes it: on a display with a window manager, the window under a message
// is made active again by the manager a moment after it closes; offscreen and on a display with
// none, it stays inactive until it is made active.

namespace test::RealMessages {

// How the clerk closes a message.
enum class Closed { ByReturn, ByClick };

// Where a widget's centre lies in its window, for the events that go through the window as the
// display's do, held back while a modal message is up.
inline QPoint CentreInWindow(const QWidget* w) {
    return w->mapTo(w->window(), w->rect().center());
}

inline void ClickThroughWindow(QWidget* w) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, CentreInWindow(w));
}

// Whether the X server gives the keyboard to the window: the manager has made it so, since the
// message that had it closed. Asked of the server itself, so that every event that came before
// the answer is on its way to the program.
inline bool XKeyboardOn(const QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool on = reply && reply->focus == window->winId();
    free(reply);
    return on;
}

// The X server serving this program alone, while a message closes: the window manager makes the
// window under it active only once the program has answered the close and the server is let
// go, as on a busy desktop. Left free, the two race, and a test would see the fault only at times.
// Elsewhere than on X it does nothing.
class HeldServer {
public:
    HeldServer() = default;
    ~HeldServer() { LetGo(); }
    HeldServer(const HeldServer&) = delete;
    HeldServer& operator=(const HeldServer&) = delete;

    void Hold() {
        if (!held_)
            Send(xcb_grab_server);
        held_ = true;
    }
    void LetGo() {
        if (held_)
            Send(xcb_ungrab_server);
        held_ = false;
    }

private:
    static void Send(xcb_void_cookie_t (*request)(xcb_connection_t*)) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection()) // offscreen answers with no connection
            return;
        request(x11->connection());
        xcb_flush(x11->connection());
    }
    bool held_ = false;
};

// Every message shown as a window over the one that asks it, and closed as the clerk closes it
// once it is active, the server held while it closes. Dialogs go to the prompts it stands in for.
class ShownMessages : public IPrompts {
public:
    ShownMessages(IPrompts& dialogs, HeldServer& server) : dialogs_(dialogs), server_(server) {
        SetPrompts(this);
    }
    ~ShownMessages() override { SetPrompts(&dialogs_); }
    ShownMessages(const ShownMessages&) = delete;
    ShownMessages& operator=(const ShownMessages&) = delete;

    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        said << text;
        QTimer poll;
        const QDeadlineTimer deadline(test::kEventWaitMs);
        std::function<void()> shown = std::exchange(whileShown, {});
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!message || !message->isVisible())
                return;
            if (shown)
                std::exchange(shown, {})();
            if (!message->isActiveWindow() && !deadline.hasExpired())
                return;
            poll.stop();
            EXPECT_TRUE(message->isActiveWindow()) << "the message never became active";
            if (beforeClosing)
                std::exchange(beforeClosing, {})();
            server_.Hold();
            QWidget* button = message->defaultButton();
            if (closed == Closed::ByClick && !button)
                ADD_FAILURE() << "the message has no button to click; closed by Return";
            if (closed == Closed::ByReturn || !button)
                QTest::keyClick(message, Qt::Key_Return);
            else
                ClickThroughWindow(button);
        });
        poll.start(5);
        return real_.Ask(kind, text, buttons, caption);
    }
    int Exec(QDialog& dialog) override { return dialogs_.Exec(dialog); }

    QStringList said;
    Closed closed = Closed::ByReturn;
    std::function<void()> whileShown;    // the next message up, maybe not active yet
    std::function<void()> beforeClosing; // the next message active, before it is closed

private:
    IPrompts& dialogs_;
    HeldServer& server_;
    QtPrompts real_;
};

} // namespace test::RealMessages
