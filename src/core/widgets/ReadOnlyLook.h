#pragma once

class QLineEdit;

// A box the user cannot type into (a pick fills it, or a computation): read-only, and drawn on
// the window's colour instead of the white of a box to type into. Its text keeps the text
// colour, which reads on either.
void SetReadOnlyLook(QLineEdit* box);
