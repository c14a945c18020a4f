#pragma once

#include <QScrollArea>

// A scroll box round a page of boxes, as wide as the page lets it, without a frame. The keys go
// from box to box through it: it is no stop itself (a scroll area takes the focus by default, and
// a key landing on it would go nowhere), and the box the focus reaches scrolls into view.
QScrollArea* NewScrollBox(QWidget* parent, QWidget* content = nullptr);

// One notch of the mouse wheel over the area moves it by pixels (up while the wheel turns away
// from the user) rather than by lines; a finer wheel's turns add up to whole notches.
void WheelMovesBy(QAbstractScrollArea* area, int pixels);
