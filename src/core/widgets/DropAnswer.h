#pragma once

class QDropEvent;
class QWidget;

// Every drop target of the program answers a drag from elsewhere as a copy, never a move, so the
// drag's source keeps what it gave, whatever the target keeps of it; a source that gives only by
// moving is not taken. A target that refuses the dropped text does so before anything changes
// and answers the drop as ignored (the boxes' guard, CodePageGuard.h). A drag within one box is
// the box's own editing gesture, left to it: a memo moves its own text whole.
// The drag is narrowed to a copy before its target sees it, and Qt delivers it once, as it would
// without the rule. However the other program ends its drag (a drop, a leave, a late position,
// nothing at all), no widget stays Qt's drop target once it goes: a widget hidden or deleted while
// Qt holds it first gets the leave that ends the drag for it. Installed by InstallProgramRules
// (ProgramRules.h).
void InstallDropAnswers();

// Whether the drag comes from the box it is over (a memo's own drag starts from its viewport).
bool DraggedWithin(const QDropEvent& e, const QWidget* box);
