#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The search group of the lists: its caption, the note, the box (typed through GreekKey) and
// the previous and next buttons, none of which Enter presses by itself.
struct SearchBar {
    QGroupBox* group = nullptr;
    QLineEdit* edSearchStr = nullptr;
    QPushButton* btSearchPrev = nullptr;
    QPushButton* btSearchNext = nullptr;
};
SearchBar MakeSearchBar(QWidget* parent, const QString& caption);
