#pragma once

#include <QString>

// Where the program works: the folder OFFICE_DIR names, else the working folder. A folder
// OFFICE_DIR names that does not exist yet is created private to the user (0700); an office
// shared by a group is prepared by hand (README). Empty, with a Greek message in *error, when
// the folder cannot be made.
QString FindOfficeFolder(QString* error);

// Copies into the office the files of seedDir (the build's reference data) that it lacks;
// nothing existing is replaced. False, with a Greek message naming the file, on failure.
bool SeedOffice(const QString& seedDir, QString* error);
