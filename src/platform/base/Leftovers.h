#pragma once

#include <QString>
#include <QStringList>

// What a run that was killed leaves behind: half-written temporary files beside the files it
// was saving, and its scratch folder. Each start removes them.

// The template of this run's scratch folder (for QTemporaryDir): below the system's temporary
// folder, named with this process's id so that a later start knows whose it was.
QString ScratchFolderTemplate();

// Removes the scratch folders of runs that are no longer running.
void RemoveDeadScratchFolders();

// Removes, in folder (a real path), the files whose names match one of the patterns (regular
// expressions matched whole, without regard to case) and that were last written at least
// minAgeSecs ago, so that a file another copy of the program is writing right now is left
// alone. Gives the names removed.
QStringList RemoveLeftoverFiles(const QString& folder, const QStringList& patterns, int minAgeSecs);
