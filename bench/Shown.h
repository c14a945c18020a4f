#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

// Shows the window and runs its events until it is on the screen and painted: what the user
// waits for. QTest::qWaitForWindowExposed would sleep 10 ms between its looks.
inline bool ShowOnScreen(QWidget* window) {
    window->show();
    const QDeadlineTimer deadline(5000);
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents); // the paint the exposure asked for
    return true;
}
