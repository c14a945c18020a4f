#pragma once

#include "declarations/list/SavedDeclarations.h"

// A saved declaration written to its PDF without docking it: a form of its kind built
// off-screen and never shown, the row of that key loaded into it, its key in its code box (the
// asset rows follow it), then the form's own PDF command (which opens the file); the form goes
// again. No tax is computed beyond what the record holds, and the main window's panels stay as
// they are. A row that has gone, or a kind whose form is not there, is told and writes nothing.
void ExportDeclarationPdf(DeclKind kind, qint32 inCode);
