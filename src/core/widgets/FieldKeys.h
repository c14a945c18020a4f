#pragma once

class QWidget;

// The keys of the work forms and the entry dialogs: Enter and Down move to the next field, Up
// to the previous one, in the window's tab order. One shared event filter does it through
// focusNextPrevChild; no key press is simulated.
//
// Installs the filter on the widget and on every descendant that takes the focus by Tab, as
// they stand now. Enter stays with buttons (it presses them) and multi-line text boxes keep
// all three keys; keys held with Ctrl, Alt or Shift pass through.
void InstallFieldKeys(QWidget* root);

// Moves the focus from the widget to the next (or previous) field of its window.
bool MoveToNextField(QWidget* from, bool next);
