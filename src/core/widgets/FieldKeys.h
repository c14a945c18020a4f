#pragma once

#include <QList>

class QWidget;

// What Enter does on a button: presses it, as in the work forms and the entry dialogs, or
// moves on like on any other field, as in the settings window, where a button is saved by
// its click alone.
enum class ButtonEnter { Presses, MovesOn };

// The keys of the work forms and the entry dialogs: Enter and Down move to the next field, Up
// to the previous one, in the window's tab order. One shared event filter does it through
// focusNextPrevChild; no key press is simulated.
//
// Installs the filter on the widget and on every descendant that takes the focus by Tab, as
// they stand now. Multi-line text boxes keep all three keys; keys held with Ctrl, Alt or Shift
// pass through.
void InstallFieldKeys(QWidget* root, ButtonEnter enter = ButtonEnter::Presses);

// The same on the widgets given and no others, for a window where the keys hold only on some
// of its fields.
void InstallFieldKeysOn(const QList<QWidget*>& widgets, ButtonEnter enter = ButtonEnter::Presses);

// Moves the focus from the widget to the next (or previous) field of its window.
bool MoveToNextField(QWidget* from, bool next);
