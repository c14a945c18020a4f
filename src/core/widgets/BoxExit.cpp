#include "BoxExit.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace {

int refusals = 0;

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

} // namespace

FinishedBox::FinishedBox(QWidget* root) : box_(FocusedIn(root)) {
    if (!box_)
        return;
    held_ = Leave(box_);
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
}
