#pragma once

#include <QPointer>
#include <QWidget>

// A box's exit rule (what leaving it runs: a number box's formatting, a floor that ticks its
// column, the totals of a grid) has to run before anything reads the form, also when the focus
// never leaves the box: a command run from inside it, Enter on a tab's only box. The box is left
// as by a focus move, so every rule that listens for its leaving runs, and keeps the keyboard.
//
// A rule that refuses what its box holds (a floor that is no whole number, a date that does not
// exist) says why and calls RefuseExit; the command that finished the box then stops.

// Leaves the box of root's window that has the keyboard (or, the window inactive, will get it
// back), when it lies inside root, and enters it again once the command that holds this has
// read the form: until then the box shows what leaving it shows, which a record may keep.
class FinishedBox {
public:
    explicit FinishedBox(QWidget* root);
    ~FinishedBox();
    FinishedBox(const FinishedBox&) = delete;
    FinishedBox& operator=(const FinishedBox&) = delete;

    // False when the box's rule refused what it holds: the command stops.
    bool Held() const { return held_; }

private:
    QPointer<QWidget> box_;
    bool held_ = true;
};

// Leaves the box and enters it again at once; false when its rule refused.
bool FinishBox(QWidget* box);
// Called by an exit rule that refuses its box's content, once it has told the user why.
void RefuseExit();
