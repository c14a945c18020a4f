#include "FieldKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// focusNextPrevChild is protected; a member pointer taken through a derived class reaches it
// without pretending the widget is of another type.
struct FocusAccess : QWidget {
    using QWidget::focusNextPrevChild;
};

bool IsMultiLine(const QObject* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

class FieldKeys : public QObject {
public:
    FieldKeys(ButtonEnter enter, QObject* parent) : QObject(parent), enter_(enter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || IsMultiLine(widget))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (enter_ == ButtonEnter::Presses && qobject_cast<QAbstractButton*>(widget))
                return false;
            return MoveToNextField(widget, true);
        case Qt::Key_Down:
            return MoveToNextField(widget, true);
        case Qt::Key_Up:
            return MoveToNextField(widget, false);
        default:
            return false;
        }
    }

private:
    const ButtonEnter enter_;
};

// One filter for each behaviour of Enter, shared by every window.
QObject* SharedFilter(ButtonEnter enter) {
    static QObject* const presses = new FieldKeys(ButtonEnter::Presses, qApp);
    static QObject* const movesOn = new FieldKeys(ButtonEnter::MovesOn, qApp);
    return enter == ButtonEnter::Presses ? presses : movesOn;
}

} // namespace

void InstallFieldKeys(QWidget* root, ButtonEnter enter) {
    if (!root)
        return;
    QList<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            widgets << child;
    }
    InstallFieldKeysOn(widgets, enter);
}

void InstallFieldKeysOn(const QList<QWidget*>& widgets, ButtonEnter enter) {
    QObject* filter = SharedFilter(enter);
    for (QWidget* w : widgets) {
        if (w)
            w->installEventFilter(filter);
    }
}

bool MoveToNextField(QWidget* from, bool next) {
    if (!from)
        return false;
    bool (QWidget::*move)(bool) = &FocusAccess::focusNextPrevChild;
    (from->*move)(next);
    return true;
}
