#pragma once

#include <QString>
#include <QStringList>

// The help files of the parameters folder ("Param\LhFYAA.TXT", "Param\LhAAGHS.TXT") are cut
// into sections by lines holding "[S]"; a section begins after the line equal to its key
// ("[S] 1.4.").

// The lines after the first line equal to the key (compared exactly) up to the next line that
// holds "[S]". Empty when no line equals the key.
QStringList HelpSection(const QStringList& lines, const QString& key);

// The lines of a help file, in UTF-8 or, for a file from the old office machine, code page
// 1253. False when the file is missing or cannot be read; the reason of the latter (a pipe or a
// device under the name) in *error, which a missing file leaves empty.
bool ReadHelpFile(const QString& systemName, QStringList* lines, QString* error = nullptr);
