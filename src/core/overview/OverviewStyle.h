#pragma once

class QFrame;
class QLabel;
class QWidget;

// The look the act overview's pages share: navy titles, grey captions, dark values on white
// panes.
void StyleTitle(QLabel* label);
void StyleCaption(QLabel* label);
void StyleValue(QLabel* label);
void StyleDetailPane(QFrame* pane);
// A page of the overview: the light background of the dock panel.
void StylePage(QWidget* page);
