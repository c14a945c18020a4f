#pragma once

class QDropEvent;
class QWidget;

// Every drop target of the program answers a drag from elsewhere as a copy, never a move, so the
// drag's source keeps what it gave, whatever the target keeps of it; a source that gives only by
// moving is not taken. A target that refuses the dropped text does so before anything changes
// and answers the drop as ignored (the boxes' guard, CodePageGuard.h). A drag within one box is
// the box's own editing gesture, left to it: a memo moves its own text whole.
// Installed once on the application, after it is made and before its windows; a second call
// changes nothing.
void InstallDropAnswers();

// The answer to a drag from elsewhere once its target has answered: a copy where its source
// allows one, else not taken; a drop the target took and refused stays refused.
void AnswerCopy(QDropEvent* e);

// Whether the drag comes from the box it is over (a memo's own drag starts from its viewport).
bool DraggedWithin(const QDropEvent& e, const QWidget* box);
