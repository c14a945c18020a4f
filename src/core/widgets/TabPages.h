#pragma once

class QWidget;

// A box inside tabs is reached by bringing its pages forward; a rule that sends the keyboard to a
// box (a refusal, a check before a save) does so first.

// True when w is a page of a tab widget.
bool IsTabPage(const QWidget* w);
// Brings forward every tab page that holds w, from the outermost in.
void BringForward(QWidget* w);
