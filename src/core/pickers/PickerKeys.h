#pragma once

#include <QChar>
#include <QString>
#include <Qt>

// What a key pressed in a picker's grid does. The pickers share the pattern: some keys empty
// the search box before the grid moves as usual, Enter chooses, Esc closes, and typed
// characters of the list's alphabet go into the search box.
enum class GridKeyEffect {
    Pass,        // the grid handles it as usual
    Swallow,     // nothing happens
    ClearSearch, // the search box is emptied, then the grid handles the key
    Choose,      // the current row is chosen, as by a double click
    Close,       // the picker closes without a choice
    Search,      // Char is appended to the search box and the search runs
    Shorten,     // the search box loses its last character and the search runs
};

struct GridKeyAction {
    GridKeyEffect What = GridKeyEffect::Pass;
    QChar Char;
};

// Every list: Enter (either key) on the current row chooses it, as a double click does.
GridKeyAction ChoiceKey(int key);

// The parties picker: while Alt alone is held nothing happens here. The space, ".", digits,
// Latin letters and the unaccented Greek letters search, shown in capitals.
GridKeyAction CustListGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The tax-office picker: while Ctrl alone is held nothing happens here. A typed character
// becomes the Greek capital of its key (GreekKey); the space, ".", digits and the characters
// of code page 1253 from 65 to 217 (Latin letters, the signs between them, the Greek
// capitals) search.
GridKeyAction DOYSGridKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// The street picker: Enter and the other keys are the grid's own. A typed character becomes
// the Greek capital of its key (GreekKey); the space, ".", digits and Α to Ω search, and
// Backspace shortens the search.
GridKeyAction StreetListGridKey(int key, const QString& text);
