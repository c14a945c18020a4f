#pragma once

// Where the next key goes is always drawn, under the desktop's own style: the focused tab of a
// tab bar, the current row of a list or grid, a focused button, check box, combo box or spin box
// carry a frame whether the focus came by a key, a click or the program (a dialog's first box
// included, which the dialog focuses as it opens), and a focused scroll area (a page, a
// list, a grid, a memo) a ring along its edge, over what it shows.
//
// Installed on the application by InstallProgramRules (ProgramRules.h).
void InstallFocusMarks();
