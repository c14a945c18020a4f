#pragma once

#include <QScrollArea>

// A scroll box round a page of boxes, as wide as the page lets it, without a frame. The keys go
// from box to box through it: it is no stop itself (a scroll area takes the focus by default, and
// a key landing on it would go nowhere). The control that takes the focus inside it, by any key,
// a click or the program, scrolls whole into view (from its start where it is larger than the
// box), in every scroll box round it.
QScrollArea* NewScrollBox(QWidget* parent, QWidget* content = nullptr);
// A scroll area of a class of its own made such a scroll box.
void MakeScrollBox(QScrollArea* area);

// One notch of the mouse wheel over the area moves it by pixels (up while the wheel turns away
// from the user) rather than by lines; a finer wheel's turns add up to whole notches.
void WheelMovesBy(QAbstractScrollArea* area, int pixels);
