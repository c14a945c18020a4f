#include "BoxExit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include "core/widgets/TabPages.h"

namespace {

int refusals = 0;
// While the keyboard goes back into a refused box: the box that loses it is not left by the clerk.
bool givingBack = false;
// The boxes whose exit rules are running, the innermost last: a refusal marks it at once, so that
// the rest of its rules (a computation giving back its own value) leave its text for mending.
QList<QPointer<QWidget>> leaving;

// The marks, kept apart from the widgets so that reading one costs a look in a table that is
// nearly always empty: every change of every box asks. A mark goes with its widget.
class Marks {
public:
    bool Has(const QObject* w) const { return !marks_.isEmpty() && marks_.contains(w); }
    bool Any() const { return !marks_.isEmpty(); }
    void Set(QObject* w) {
        if (marks_.contains(w))
            return;
        marks_.insert(w, QObject::connect(w, &QObject::destroyed, [this, w] { marks_.remove(w); }));
    }
    void Clear(const QObject* w) {
        if (const auto it = marks_.constFind(w); it != marks_.constEnd()) {
            QObject::disconnect(*it);
            marks_.erase(it);
        }
    }

private:
    QHash<const QObject*, QMetaObject::Connection> marks_;
};

Marks refusedBoxes;
Marks unjudgedBoxes;
Marks silencedForms;
Marks discardingButtons;
// The box whose refusal a click on a command told as the press took the keyboard from it: told
// for the command that click gives, and for no other.
QPointer<QWidget> toldByClick;

// The click's command comes with its release, or never: once the release has been delivered, or
// a key or another press came first (the message took the release), the refusal is told no more.
class ClickCommandWatch : public QObject {
public:
    static void WatchForTheClicksCommand() { qApp->installEventFilter(&TheClickCommandWatch()); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [told = toldByClick] {
                if (toldByClick == told)
                    TheClicksCommandIsPast();
            });
        } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) {
            TheClicksCommandIsPast();
        }
        return false;
    }

private:
    using QObject::QObject;
    static ClickCommandWatch& TheClickCommandWatch() {
        static QPointer<ClickCommandWatch> watch;
        if (!watch)
            watch = new ClickCommandWatch(qApp); // goes with the application
        return *watch;
    }
    // The refusal the click told is told again by the next command, and the watch ends.
    static void TheClicksCommandIsPast() {
        toldByClick = nullptr;
        qApp->removeEventFilter(&TheClickCommandWatch());
    }
};

// The windows whose commands are running, past their step: a step inside one holds at once.
QList<QPointer<QWidget>> finishing;

// OtherFocusReason: a move between boxes, which neither selects the text nor counts as another
// window taking the keyboard.
void Send(QWidget* box, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &event);
}

// The box root's window gives the keyboard to: a wait window shown over it may have it now.
QWidget* FocusedIn(QWidget* root) {
    QWidget* box = root ? root->window()->focusWidget() : nullptr;
    return box && root->isAncestorOf(box) ? box : nullptr;
}

// Leaving judges what the box holds, a box with no rule of its own too.
bool Leave(QWidget* box) {
    const int before = refusals;
    unjudgedBoxes.Clear(box);
    Send(box, QEvent::FocusOut);
    return refusals == before;
}

// Not in a window the command closed: what it hands on is what the box shows on leaving.
void EnterAgain(QWidget* box) {
    if (box && box->isVisible() && FocusedIn(box->window()) == box)
        Send(box, QEvent::FocusIn);
}

// A box the clerk can reach once its tabs are brought forward: one the form has hidden or
// turned off since (a birth date while its owner holds full ownership) keeps nothing it shows.
bool Reachable(const QWidget* box, const QWidget* root) {
    if (!box->isEnabled())
        return false;
    for (const QWidget* w = box; w && w != root; w = w->parentWidget()) {
        if (w->isHidden() && !IsTabPage(w))
            return false;
    }
    return true;
}

// The box has the keyboard of its window, or will have it back, through its focus proxy.
bool HasWindowKeyboard(const QWidget* box) {
    const QWidget* w = box;
    while (w->focusProxy())
        w = w->focusProxy();
    return w->window()->focusWidget() == w;
}

// Its refusal was told as the click that gives this command took the keyboard from it.
bool ToldByTheClick(const QWidget* box) {
    return box == toldByClick && refusedBoxes.Has(box);
}

// Every box of root still refused or not yet judged, but the one just finished, in the focus
// order of its window; false at the first that refuses, which then has the keyboard.
bool JudgeRefused(QWidget* root, const QWidget* finished) {
    if (!refusedBoxes.Any() && !unjudgedBoxes.Any())
        return true;
    QList<QPointer<QWidget>> refused;
    QWidget* window = root->window();
    QWidget* w = window;
    do {
        if (w != finished && (refusedBoxes.Has(w) || unjudgedBoxes.Has(w)) &&
            root->isAncestorOf(w) && Reachable(w, root))
            refused << w;
        w = w->nextInFocusChain();
    } while (w != window);
    for (const QPointer<QWidget>& box : refused) {
        if (!box)
            continue;
        if (!ToldByTheClick(box) && (Leave(box) || !box))
            continue;
        PutKeyboardIn(box);
        return false;
    }
    return true;
}

bool Finishing(const QWidget* root) {
    for (const QPointer<QWidget>& w : finishing) {
        if (w && w == root->window())
            return true;
    }
    return false;
}

} // namespace

FinishedBox::FinishedBox(QWidget* root) {
    if (!root || Finishing(root))
        return; // the command this one runs inside has finished the window
    box_ = FocusedIn(root);
    // A box whose refusal the click told has the keyboard back before the click's release gives
    // this command: judged in its turn, not told again.
    if (box_ && ToldByTheClick(box_))
        box_ = nullptr;
    if (box_)
        held_ = Leave(box_);
    if (held_)
        held_ = JudgeRefused(root, box_);
    toldByClick = nullptr; // told for this one command only
    window_ = root->window();
    finishing << window_;
}

FinishedBox::~FinishedBox() {
    if (!window_)
        return;
    finishing.removeOne(window_);
    EnterAgain(box_);
}

bool RunFinished(QWidget* root, const std::function<void()>& command) {
    const FinishedBox box(root);
    if (box.Held())
        command();
    return box.Held();
}

bool LeaveInPlace(QWidget* box) {
    if (!box)
        return true;
    const QPointer<QWidget> alive(box);
    const bool held = Leave(box);
    EnterAgain(alive);
    return held;
}

void RefuseExit() {
    ++refusals;
    if (!leaving.isEmpty() && leaving.last())
        refusedBoxes.Set(leaving.last());
}

int RefusalCount() {
    return refusals;
}

bool RunExitRules(QWidget* box, const std::function<void()>& leave) {
    if (ExitRulesSilenced(box))
        return true;
    if (givingBack) {
        unjudgedBoxes.Set(box);
        return true;
    }
    unjudgedBoxes.Clear(box);
    if (toldByClick == box)
        toldByClick = nullptr;
    const QPointer<QWidget> alive(box);
    const int before = refusals;
    leaving << alive;
    struct Done {
        ~Done() { leaving.removeLast(); }
    } done;
    leave();
    const bool held = refusals == before;
    if (alive && held)
        refusedBoxes.Clear(alive);
    else if (alive)
        refusedBoxes.Set(alive);
    return held;
}

void KeyboardBackAfterRefusal(QWidget* box) {
    QTimer::singleShot(0, box, [box] {
        if (!box->isVisible() || !refusedBoxes.Has(box))
            return; // mended, or gone with its window, since
        const QScopedValueRollback quiet(givingBack, true);
        PutKeyboardIn(box);
    });
}

bool ExitRefused(const QWidget* box) {
    return refusedBoxes.Has(box);
}

void ForgetRefusal(QWidget* box) {
    refusedBoxes.Clear(box); // refused again, it is left again first, which forgets a click
}

void TextEditedBy(QWidget* box) {
    if (!HasWindowKeyboard(box))
        unjudgedBoxes.Set(box);
}

bool Unjudged(const QWidget* box) {
    return unjudgedBoxes.Has(box);
}

void AfterLeave(QWidget* box, const QFocusEvent* e) {
    if (e->reason() != Qt::MouseFocusReason || !refusedBoxes.Has(box))
        return;
    // The window's own: after the message a window manager may not have made it active yet.
    auto* command = qobject_cast<QAbstractButton*>(box->window()->focusWidget());
    if (!command || command->isCheckable())
        return;
    toldByClick = box;
    // Once the press is delivered. A message the refusal showed may have taken the click's
    // release: the command never comes. The box is the window's keyboard again at once, active
    // or not, so that a window manager that makes it active gives the keyboard to the box, not to
    // the button.
    QTimer::singleShot(0, box, [box, command = QPointer<QWidget>(command)] {
        if (toldByClick == box)
            ClickCommandWatch::WatchForTheClicksCommand();
        if (box->isVisible() && box->window()->focusWidget() == command && refusedBoxes.Has(box))
            PutKeyboardIn(box);
    });
}

void SilenceExitRules(QWidget* form) {
    silencedForms.Set(form);
}

bool ExitRulesSilenced(const QWidget* box) {
    if (!silencedForms.Any())
        return false;
    for (const QWidget* w = box; w; w = w->parentWidget()) {
        if (silencedForms.Has(w))
            return true;
    }
    return false;
}

void DiscardsWindow(QAbstractButton* button, QDialog* dialog) {
    discardingButtons.Set(button);
    QObject::connect(button, &QAbstractButton::clicked, dialog, &QDialog::reject);
}

bool LeftForDiscard(QWidget* box, const QFocusEvent* e) {
    // The window's own: the keyboard has gone to the button before the box hears of it.
    if (e->reason() != Qt::MouseFocusReason || !discardingButtons.Has(box->window()->focusWidget()))
        return false;
    unjudgedBoxes.Set(box);
    return true;
}

void PutKeyboardIn(QWidget* box) {
    BringForward(box);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
}
