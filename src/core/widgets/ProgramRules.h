#pragma once

// The rules the program's windows keep that live on the application rather than on a window:
// Qt's own texts in Greek, Enter on a focused button, the focus marks and the answer to a drag
// from elsewhere. Called by the program and by every test binary, after the application is made
// and before its first window; a second call changes nothing.
void InstallProgramRules();
