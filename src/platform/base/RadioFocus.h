#pragma once

#include <QList>

class QAbstractButton;

// Tab reaches the radio group's items once, on the chosen one (the first while none is), however
// it came to be chosen: a click, an arrow or the program. The desktop's buttons fix this only when
// one of them takes the focus, so a group chosen by the program would be entered on its first item.
void TabEntersOnChosen(const QList<QAbstractButton*>& items);
