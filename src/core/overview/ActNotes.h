#pragma once

#include <QString>

// The act's free notes: "Details.txt" in its "TABLES\" folder, plain text lines in UTF-8 as the
// create form writes them. A file brought from the old office machine, in code page 1253,
// reads as well. The act is named by its id, so that no path comes from anything else.

// Empty when the file is missing or the id is no act id.
QString ReadActNotes(const QString& actId);
// Creates or replaces the file; false when it cannot be written (nothing half-written stays).
bool WriteActNotes(const QString& actId, const QString& notes);
