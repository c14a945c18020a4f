// The main window's keys: F10 to the menu, and the docked form's keys wherever the focus stands.
#include "ApaMainKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "app/mainwindow/ApaMain.h"
#include "app/mainwindow/ImageMenu.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"

bool PassesToDockedForm(int key, bool focusInForm) {
    return !focusInForm &&
           (key == Qt::Key_PageDown || key == Qt::Key_PageUp || key == Qt::Key_Escape);
}

void TfiAAMain::BuildMenuKeys() {
    // F10 takes the keyboard to the menu, as to a desktop program's menu bar.
    QAction* menuKey = AddAction("acMenuKeys");
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] { menu_->FocusMenu(); });
}

void TfiAAMain::keyPressEvent(QKeyEvent* event) {
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    const QWidget* focused = QApplication::focusWidget();
    if (form && !passingKey_ &&
        PassesToDockedForm(event->key(), focused && form->isAncestorOf(focused))) {
        passingKey_ = true;
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                       event->isAutoRepeat());
        QCoreApplication::sendEvent(form, &copy);
        passingKey_ = false;
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
