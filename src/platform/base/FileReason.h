#pragma once

#include <QString>

// What the program was doing with a file when the system refused; ReadFolder: listing or
// entering a folder.
enum class FileUse { Read, Write, ReadFolder };

// Why a file could not be read or written, in Greek, for a message to follow its own sentence.
// The system's error code (errno) decides first. Where it names nothing (no code, as Qt's own
// refusals leave it), what stands at path decides: a folder in the file's place, a file or folder
// that may not be read or written, a missing folder. Failing both, the Greek says the system
// refused, and the system's own English words (detail, else the code's text) follow it. Empty
// when nothing at all is known.
QString FileReason(FileUse use, int code, const QString& path = {}, const QString& detail = {});
