#pragma once

#include <functional>

class QFocusEvent;
class QLineEdit;

// Whether a focus event moves the keyboard between boxes: switching windows or opening a menu
// does not, and leaves the box as it was.
bool IsFocusMove(const QFocusEvent* e);

// A plain line box whose exit rule its window gives (the boxes of KVEdits.h carry their own):
// rule runs through RunExitRules (BoxExit.h) whenever the box is left for another box or
// finished by a command's step, and may refuse what the box holds; a change of its text forgets
// what it refused.
void SetExitRule(QLineEdit* box, std::function<void()> rule);
