#pragma once

// Whether a key that no box took, pressed in the main window, goes on to the docked work form:
// PgDn, PgUp and Esc, the sheet's own keys, when the focus stands outside the form (on the menu,
// after a message); the form has had every key pressed inside it already.
bool PassesToDockedForm(int key, bool focusInForm);
