#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QDialog;
class QFocusEvent;

// A box's exit rule (what leaving it runs: a number box's formatting, a floor that ticks its
// column, the totals of a grid) has to run before anything reads the form, also when the focus
// never leaves the box: a command run from inside it, Enter on a tab's only box. The box is left
// as by a focus move, so every rule that listens for its leaving runs, and keeps the keyboard.
//
// A rule that refuses what its box holds (a floor that is no whole number, a date that does not
// exist) says why and calls RefuseExit. The box stays refused, however the clerk left it, until
// its text changes; a command that finishes the form judges it again and stops there.

// Leaves the box of root's window that has the keyboard (or, the window inactive, will get it
// back), when it lies inside root, and enters it again once the command that holds this has
// read the form: until then the box shows what leaving it shows, which a record may keep.
// Then every other box of root that stays refused, or whose text changed without its keyboard, is
// judged, in the window's focus order.
// Inside a command that has finished the same window (a save that a print leads to), it holds
// at once; a dialog that such a command opens is a window of its own and is finished anew.
class FinishedBox {
public:
    explicit FinishedBox(QWidget* root);
    ~FinishedBox();
    FinishedBox(const FinishedBox&) = delete;
    FinishedBox& operator=(const FinishedBox&) = delete;

    // False when a box's rule refused what it holds: it has said why and has the keyboard, its
    // tab brought forward; the command stops.
    bool Held() const { return held_; }

private:
    QPointer<QWidget> box_;
    QPointer<QWidget> window_; // while the command runs: finishing it again holds at once
    bool held_ = true;
};

// The one way a command reads a window's boxes (a form's command, button or link, the Ναι of a
// close question): command runs only when root's boxes hold (FinishedBox), and nothing is read,
// stored, printed or handed on otherwise. False when a refused box stopped it.
bool RunFinished(QWidget* root, const std::function<void()>& command);

// Leaves the box and enters it again at once; false when its rule refused.
bool LeaveInPlace(QWidget* box);
// Called by an exit rule that refuses its box's content, once it has told the user why.
void RefuseExit();
// How many refusals there have been: a rule that judges only what no rule before it refused
// compares it before and after.
int RefusalCount();

// What a box runs on leaving (leave: its rules), the box marked refused when one of them
// refuses, and no longer when none does; false when refused. Nothing runs in a form that goes
// without saving.
bool RunExitRules(QWidget* box, const std::function<void()>& leave);
// The box's text has changed: what its rule refused is gone.
void ForgetRefusal(QWidget* box);
// The clerk changed the box's text while it lacked the keyboard (a drop, the menu's paste into a
// box while a refused one keeps the keyboard): no rule has judged it, and the next command of
// its window judges it as it judges a refused box, leaving it and running its rules. A box that
// has the keyboard is left by the command itself.
void TextEditedBy(QWidget* box);
bool Unjudged(const QWidget* box);
// After a box's leave: a refusal on a leave that a click on a command caused (the press took the
// keyboard to the button) has been told once; the command the click gives, and no other, stops at
// the box without telling it again, and the keyboard goes back into the box, as from the
// keyboard, also when a window manager makes the window active again after the message.
void AfterLeave(QWidget* box, const QFocusEvent* e);
// After the clerk's move out of a box whose rule has just refused what it holds: once the move is
// done, the keyboard goes back into the box, in its window whether the window is active or not, so
// that a window manager that makes it active again after the message gives the box the keyboard;
// its text chosen. Only the clerk's move is judged: the box that loses the keyboard so says
// nothing and keeps its text, to be judged when the clerk leaves it and by every command. So two
// refused boxes never take the keyboard from each other: one message a move.
void KeyboardBackAfterRefusal(QWidget* box);
// Its rule refused what the box holds, and its text has not changed since.
bool ExitRefused(const QWidget* box);
// The form goes without saving: its boxes, leaving as it goes, run no rule and say nothing.
void SilenceExitRules(QWidget* form);
bool ExitRulesSilenced(const QWidget* box);
// The one way a dialog wires a button that closes it without its result: its click is the
// dialog's reject(), as Esc there. A window that is discarded judges nothing, so the press that
// takes the keyboard to the button from a box runs none of the box's rules and says nothing
// (LeftForDiscard). A dialog that asks before it discards still asks, and its «Ναι» judges the box.
void DiscardsWindow(QAbstractButton* button, QDialog* dialog);
// The box loses the keyboard (e) to a press on a button that discards its window: it is not
// judged now, and stays to be judged (Unjudged), so that a press let go elsewhere, which is no
// click and discards nothing, leaves it for the next command to judge, with one message.
bool LeftForDiscard(QWidget* box, const QFocusEvent* e);
// Gives the box the keyboard of its window, its tab brought forward and its text chosen.
void PutKeyboardIn(QWidget* box);
