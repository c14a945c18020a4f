#pragma once

#include <QByteArray>
#include <QString>

// Every file of ours is written through here: whole or not at all, and never through a symbolic
// link inside the office folder (OfficeWriteProblem, FileSafety.h). The bytes go to a temporary
// file beside the target; only when all of them were written and flushed does it take the
// target's name. On any failure (a full disk, a size limit, a missing folder) the temporary file
// is dropped and the old file stays exactly as it was.
//
// A new file gets the modes the user's umask gives; a replaced file keeps its own.

// False, with a Greek message naming the real path in *error, when the file was not written.
bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Like WriteFileSafely, with only the reason in *why (empty when none is known), for a writer
// whose message names another file than the one written: a copy staged for its target.
bool WriteFileSafelyWithReason(const QString& path, const QByteArray& bytes, QString* why);

// Like WriteFileSafely, showing the message through the prompts service on failure.
bool WriteFileOrSay(const QString& path, const QByteArray& bytes);

// The Greek message for a file that could not be written; why is the reason, following it.
QString FileNotWrittenText(const QString& path, const QString& why);

// A copy on its way in lies beside its target as "<target>.<process id>" + this suffix.
inline const QString kCopyAsideSuffix = QStringLiteral(".copy");

// Copies source to target whole or not at all, and never replaces a file at target: the copy is
// made beside it under a name of this process, takes the new file's modes, then the target's
// name (which fails if another copy of the program put a file there meanwhile). A source that is
// no regular file and a target behind a link are refused, with the reason in *error; other
// failures leave *error as it was.
bool CopyFileSafely(const QString& source, const QString& target, QString* error = nullptr);

// Gives a file the program has just created the modes the user's umask gives a new file
// (0644 with the usual 022, 0664 with 002 for an office shared by a group). For files made by
// a route that does not (a temporary file moved into place, a copy that keeps its source's).
bool GiveNewFileModes(const QString& path);
