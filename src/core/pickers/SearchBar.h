#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class PickerGrid;

// The search group of the lists: its caption, the note, the box (typed through GreekKey) and
// the previous and next buttons, none of which Enter presses by itself.
struct SearchBar {
    QGroupBox* group = nullptr;
    QLineEdit* edSearchStr = nullptr;
    QPushButton* btSearchPrev = nullptr;
    QPushButton* btSearchNext = nullptr;
};
SearchBar MakeSearchBar(QWidget* parent, const QString& caption);

// Up, Down, Page Up and Page Down typed in a list's search box move the list's current row, as
// in the grid; the box keeps the focus and its text. The box takes any character, but refuses
// whole a text brought in that its length would cut (HoldToLength).
void SearchBoxMovesGrid(QLineEdit* box, PickerGrid* grid);
