#pragma once

class QLineEdit;

// A box the user cannot type into (a pick fills it, or a computation): read-only, and passed by
// Tab, Enter and the arrows, so the boxes to type into stay a key apart. A click still takes
// it (its text can be copied), and a window may still give it the focus.
void SetReadOnlyBox(QLineEdit* box);

// The same, drawn on the window's colour instead of the white of a box to type into. Its text
// keeps the text colour, which reads on either.
void SetReadOnlyLook(QLineEdit* box);
