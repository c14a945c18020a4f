#pragma once

#include <QString>

// Start-up options kept as marker files in the office folder: only whether a file exists
// counts.
inline const QString AutocheckMarker = QStringLiteral("Autocheck17.ini"); // no update check
inline const QString OpenPraxiMarker = QStringLiteral("OpenPraxi.ini");   // reopen the last act

bool MarkerExists(const QString& name);
// present: the file is created or overwritten with the line "Not OK"; otherwise it is deleted
// when it exists. False, with a Greek message naming the file, when that could not be done.
bool SetMarker(const QString& name, bool present, QString* error = nullptr);
