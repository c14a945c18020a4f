#pragma once

#include <QString>

// Turns the readable reference data (data/refdata: one CSV file per table, named after the
// table's file, and the TO/K text file) into the files of an office folder: each table made
// from its definition and filled, street names and block codes stored through the codecs of
// the run, text files in code page 1253 with CR LF line ends. The target's files must not
// exist yet. False, with a message naming the source file and line, on the first problem.
bool WriteReferenceData(const QString& sourceDir, const QString& targetDir,
                        QString* error = nullptr);
