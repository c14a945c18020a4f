/*
 * Gives tests a shown main window, plus helpers that find its widgets and actions by object name
 * and drive them with synthetic clicks and enter/leave events. The constructor and destructor both
 * reset the shared core state and the work-form registry, so each test starts and ends clean. On
 * teardown the window is destroyed and its deferred deletes are flushed before those resets.
 */
#include "AppFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

#include "CoreState.h"
#include "KVImage.h"
#include "MenuPictures.h"
#include "MenuWidgets.h"
#include "ObjectNames.h"
#include "WorkForms.h"

namespace test {

MainWindowTest::MainWindowTest() {
    ResetCore();
    ClearWorkFormRegistry();
}

MainWindowTest::~MainWindowTest() {
    // The window goes first, then whatever it left to deleteLater is freed, so none of it outlives
    // the registry and core state cleared after.
    window.reset();
    FreeDeferred();
    ClearWorkFormRegistry();
    ResetCore();
}

void MainWindowTest::Open() {
    window = std::make_unique<TfiAAMain>();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QWidget* MainWindowTest::Widget(const char* name) const {
    auto* w = FindByName<QWidget>(window.get(), QLatin1String(name));
    // A missing name fails the test but still returns null, which is why the callers below check
    // the pointer.
    EXPECT_NE(w, nullptr) << name;
    return w;
}

bool MainWindowTest::Visible(const char* name) const {
    QWidget* w = Widget(name);
    return w && w->isVisibleTo(window.get());
}

QColor MainWindowTest::Color(const char* name) const {
    QWidget* w = Widget(name);
    return w ? w->palette().color(QPalette::Active, QPalette::Window) : QColor();
}

QColor MainWindowTest::TextColor(const char* name) const {
    QWidget* w = Widget(name);
    return w ? w->palette().color(QPalette::Active, QPalette::WindowText) : QColor();
}

QImage MainWindowTest::Picture(const char* name) const {
    auto* image = qobject_cast<TImageX*>(Widget(name));
    return image ? image->Picture().toImage() : QImage();
}

QImage MainWindowTest::MenuImage(const char* picture, int state) {
    return MenuPicture(QLatin1String(picture), PictureState(state)).toImage();
}

void MainWindowTest::Click(const char* name) {
    QWidget* w = Widget(name);
    ASSERT_TRUE(w && w->isVisible()) << name << " is not there to click";
    // The click lands at (5, 5), just inside the widget's top-left corner. It is made only when
    // the widget is found and visible; otherwise the test stops here.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void MainWindowTest::Enter(const char* name) {
    QWidget* w = Widget(name);
    // Enter and Leave are sent straight to the widget, so hover handling runs without moving the
    // real pointer.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &e);
}

void MainWindowTest::Leave(const char* name) {
    QWidget* w = Widget(name);
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

void MainWindowTest::Trigger(const char* action) {
    auto* a = FindByName<QAction>(window.get(), QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

void MainWindowTest::Settle() {
    // Posted events are delivered first, then the loop handles what they raised, such as
    // relayouts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void MainWindowTest::FreeDeferred() {
    // Only DeferredDelete events are delivered, for every object, which frees deleteLater targets
    // without running other posted work.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
