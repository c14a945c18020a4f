#include "BoxExit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "core/widgets/KVEdits.h"

namespace {

int refusals = 0;
// The boxes whose exit rules are running, the innermost last: a refusal marks it at once, so that
// the rest of its rules (a computation giving back its own value) leave its text for mending.
QList<QPointer<QWidget>> leaving;

// Dynamic properties, so that a mark lives and goes with its widget.
constexpr char kRefused[] = "exitRefused";
constexpr char kSilenced[] = "exitRulesSilenced";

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

bool Leave(QWidget* box) {
    const int before = refusals;
    Send(box, QEvent::FocusOut);
    return refusals == before;
}

void EnterAgain(QWidget* box) {
    if (box && FocusedIn(box->window()) == box)
        Send(box, QEvent::FocusIn);
}

bool IsTabPage(const QWidget* w) {
    const QWidget* stack = w->parentWidget();
    return qobject_cast<const QStackedWidget*>(stack) &&
           qobject_cast<const QTabWidget*>(stack->parentWidget());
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

// Every box of root still refused, but the one just finished, in the focus order of its window;
// false at the first that refuses again, which then has the keyboard.
bool JudgeRefused(QWidget* root, const QWidget* finished) {
    QList<QPointer<QWidget>> refused;
    QWidget* window = root->window();
    QWidget* w = window;
    do {
        if (w != finished && w->property(kRefused).isValid() && root->isAncestorOf(w) &&
            Reachable(w, root))
            refused << w;
        w = w->nextInFocusChain();
    } while (w != window);
    for (const QPointer<QWidget>& box : refused) {
        if (!box || Leave(box))
            continue;
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(box.data()))
            edit->selectAll();
        return false;
    }
    return true;
}

} // namespace

FinishedBox::FinishedBox(QWidget* root) : box_(FocusedIn(root)) {
    if (box_)
        held_ = Leave(box_);
    if (held_ && root)
        held_ = JudgeRefused(root, box_);
}

FinishedBox::~FinishedBox() {
    EnterAgain(box_);
}

bool FinishBox(QWidget* box) {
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
        leaving.last()->setProperty(kRefused, true);
}

bool RunExitRules(QWidget* box, const std::function<void()>& leave) {
    if (ExitRulesSilenced(box))
        return true;
    const QPointer<QWidget> alive(box);
    const int before = refusals;
    leaving << alive;
    struct Done {
        ~Done() { leaving.removeLast(); }
    } done;
    leave();
    const bool held = refusals == before;
    if (alive)
        alive->setProperty(kRefused, held ? QVariant() : QVariant(true));
    return held;
}

bool ExitRefused(const QWidget* box) {
    return box->property(kRefused).isValid();
}

void ForgetRefusal(QWidget* box) {
    if (box->property(kRefused).isValid())
        box->setProperty(kRefused, QVariant());
}

void SilenceExitRules(QWidget* form) {
    form->setProperty(kSilenced, true);
}

bool ExitRulesSilenced(const QWidget* box) {
    for (const QWidget* w = box; w; w = w->parentWidget()) {
        if (w->property(kSilenced).isValid())
            return true;
    }
    return false;
}
