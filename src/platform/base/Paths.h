#pragma once

#include <QString>
#include <QStringList>

// The office folder is the program's working folder. The system names its files with "\"
// and without regard to case ("PARAM\AAParams.Prm" and "Param\aaparams.prm" are one file);
// these functions turn such a name into a real path below the office folder.

// The folders an office holds, as the system spells them ("DBConst\Maps" is one folder below
// another). A prepared office has them all; a new folder of the tree takes this spelling.
const QStringList& OfficeFolders();

void SetOfficeFolder(const QString& dir);
QString OfficeFolder();

// The real path of a system name. Each segment is taken as spelled when that exists, else
// matched case-insensitively against the folder's entries (a listing kept while the folder
// is unchanged); a segment that does not exist yet takes its fixed spelling (the known
// folders) or the spelling given. Empty for a name that would leave the office folder.
QString OfficePath(const QString& systemName);

bool OfficeFileExists(const QString& systemName);

// A system name as a message shows it: the real path, never the name with its "\".
QString ShownOfficePath(const QString& systemName);

// Like OfficePath, creating the folders on the way (not the last segment). Empty on failure.
// No folder is made through a symbolic link; the path is given uncreated then, for the write
// to refuse (OfficeWriteProblem).
QString OfficePathForWrite(const QString& systemName);

// Like OfficePathForWrite for a folder: the folder itself is created too.
QString EnsureOfficeFolder(const QString& systemName);
