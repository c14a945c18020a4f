#include "FieldKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "core/widgets/BoxExit.h"
#include "core/widgets/TabPages.h"

namespace {

// The property that marks a radio group whose Down and Up are the form's moves.
constexpr char kUpDownToForm[] = "upDownToForm";

// focusNextPrevChild is protected; a member pointer taken through a derived class reaches it
// without pretending the widget is of another type.
struct FocusAccess : QWidget {
    using QWidget::focusNextPrevChild;
};

bool IsMultiLine(const QObject* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// A button that does something when pressed; a check box or a radio button is a field.
bool IsPressButton(const QObject* w) {
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// The page of the outermost tab widget that holds the widget, below its window: the moves keep
// to the tab shown. None when no tab widget holds it.
QWidget* ShownTabOf(QWidget* w) {
    QWidget* page = nullptr;
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (IsTabPage(w))
            page = w;
    }
    return page;
}

// A field Tab stops at, as the window's tab order reaches it.
bool TabStop(const QWidget* w, const QWidget* window) {
    return IsTabStop(w) && w->window() == window;
}

// Where the move from the last field of the page goes: its first field (its last one going
// back), the field itself when it is the page's only one. Null when the move stays on the page.
// The page itself is no field.
QWidget* WrapOnPage(QWidget* from, QWidget* page, bool next) {
    const QWidget* window = from->window();
    bool left = false;
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w)
            return nullptr;
        if (w == from)
            return from;
        if (!TabStop(w, window))
            continue;
        if (w != page && page->isAncestorOf(w))
            return left ? w : nullptr;
        left = true;
    }
}

// A list or grid whose rows are chosen keeps the arrows for them; one whose rows cannot be
// chosen is passed like a box.
bool ChoosesRows(const QObject* w) {
    const auto* view = qobject_cast<const QAbstractItemView*>(w);
    return view && view->selectionMode() != QAbstractItemView::NoSelection;
}

// Enter on a radio item belongs to its dialog when the dialog has a default button: the item
// has no action of its own for it, and a clerk who has chosen an order or a kind goes on with
// the dialog's main button, as from anywhere else in it.
bool EnterIsTheDialogs(const QWidget* w) {
    const auto* dialog = qobject_cast<const QDialog*>(w->window());
    if (!qobject_cast<const QRadioButton*>(w) || !dialog)
        return false;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) {
        return b->isDefault() && b->isVisible() && b->isEnabled();
    });
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool Unmodified(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class FieldKeys : public QObject {
public:
    FieldKeys(HeldKeys rule, QObject* parent) : QObject(parent), rule_(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || IsMultiLine(widget))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (HeldKeysStop(rule_, key->modifiers()))
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (IsPressButton(widget) || EnterIsTheDialogs(widget))
                return false;
            return MoveToNextField(widget, true);
        case Qt::Key_Down:
        case Qt::Key_Up:
            // A combo box's arrows change its choice, as F4 and its list do; a list box or a grid
            // whose rows can be chosen moves within it; a radio group chooses.
            if (qobject_cast<QComboBox*>(widget) || ChoosesRows(widget) || ArrowsChooseIn(widget))
                return false;
            return MoveToNextField(widget, key->key() == Qt::Key_Down);
        default:
            return false;
        }
    }

private:
    const HeldKeys rule_;
};

// One filter per rule, shared by every window that keeps it.
const QList<QObject*>& SharedFilters() {
    static const QList<QObject*> filters{new FieldKeys(HeldKeys::AnyStops, qApp),
                                         new FieldKeys(HeldKeys::CtrlAloneStops, qApp),
                                         new FieldKeys(HeldKeys::AltAloneStops, qApp)};
    return filters;
}

class ButtonEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !IsPressButton(watched))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnter(key->key()) || !Unmodified(key))
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // A held key presses once.
        if (button->isEnabled() && !key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

bool HeldKeysStop(HeldKeys rule, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (rule) {
    case HeldKeys::CtrlAloneStops:
        return held == Qt::ControlModifier;
    case HeldKeys::AltAloneStops:
        return held == Qt::AltModifier;
    case HeldKeys::AnyStops:
        break;
    }
    return held != Qt::NoModifier;
}

void InstallFieldKeys(QWidget* root, HeldKeys rule) {
    InstallFieldKeys(root, [rule](const QWidget*) { return rule; });
}

void InstallFieldKeys(QWidget* root, const std::function<HeldKeys(const QWidget*)>& ruleOf) {
    if (!root)
        return;
    QList<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) {
        // A radio group's items all keep the keys, though Tab reaches only its chosen one.
        if ((child->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(child))
            widgets << child;
    }
    for (QWidget* w : widgets)
        InstallFieldKeysOn({w}, ruleOf(w));
}

void InstallFieldKeysOn(const QList<QWidget*>& widgets, HeldKeys rule) {
    const QList<QObject*>& filters = SharedFilters();
    for (QWidget* w : widgets) {
        if (!w)
            continue;
        // A box keeps one rule: the last one given.
        for (QObject* other : filters)
            w->removeEventFilter(other);
        w->installEventFilter(filters[int(rule)]);
    }
}

void GiveUpDownToForm(QWidget* group) {
    group->setProperty(kUpDownToForm, true);
}

bool ArrowsChooseIn(const QWidget* w) {
    const QWidget* group = w ? w->parentWidget() : nullptr;
    return qobject_cast<const QRadioButton*>(w) && group &&
           !group->property(kUpDownToForm).toBool();
}

bool IsTabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

QList<QWidget*> FocusStopsIn(const QWidget* area) {
    QList<QWidget*> stops;
    QWidget* window = area->window();
    QWidget* w = window;
    do {
        if (w->focusPolicy() != Qt::NoFocus && area->isAncestorOf(w))
            stops << w;
        w = w->nextInFocusChain();
    } while (w != window);
    return stops;
}

void ChainTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool MoveToNextField(QWidget* from, bool next) {
    if (!from)
        return false;
    if (QWidget* page = ShownTabOf(from)) {
        if (QWidget* round = WrapOnPage(from, page, next)) {
            // The tab's only field keeps the keyboard, its exit rule run as if it were left.
            if (round == from)
                LeaveInPlace(from);
            else
                round->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    bool (QWidget::*move)(bool) = &FocusAccess::focusNextPrevChild;
    (from->*move)(next);
    return true;
}

void InstallButtonEnter() {
    qApp->installEventFilter(new ButtonEnter(qApp));
}

bool PressByKey(const QKeyEvent& key, const std::function<void()>& press) {
    if (!(IsEnter(key.key()) || key.key() == Qt::Key_Space) || !Unmodified(&key))
        return false;
    if (!key.isAutoRepeat())
        press();
    return true;
}
