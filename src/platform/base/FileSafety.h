#pragma once

#include <QByteArray>
#include <QString>

// The office folder is shared by the members of an office, so a file or folder in it may have
// been put there by someone else: a symbolic link that sends a write elsewhere, or a pipe or a
// device that never answers a read. Every writer and every reader of the program asks here.

// Empty when path may be written, created or removed: neither path itself nor any folder
// between the office folder and it is a symbolic link (parts that do not exist yet are not
// links). The office folder itself and the folders above it may be links. Of a path outside
// the office folder (a folder of this run's own, a file the user chose) only the last part is
// checked. Otherwise a Greek sentence naming the link.
//
// This is a check before the write: a link planted in the instant between the check and the
// write is not seen. The writers that replace a file by renaming replace such a link rather
// than follow it (SafeWrite.h).
QString OfficeWriteProblem(const QString& path);

// A file read whole or up to a limit, as ReadRegularFile gives it.
struct FileBytes {
    QByteArray bytes; // the file's first bytes, up to the limit asked
    qint64 size = 0;  // the whole file's size
    bool missing = false;
    QString error; // Greek, naming the file; empty when read or missing

    bool Read() const { return !missing && error.isEmpty(); }
};

// Reads a file only when it is a regular file: a pipe (FIFO), a device, a socket or a folder
// under the name is refused at once, never waited on. A missing file (or an empty path) is
// not an error; a Qt resource (":/…") is read as it is. limit < 0 reads the whole file.
FileBytes ReadRegularFile(const QString& path, qint64 limit = -1);

// Like ReadRegularFile, showing the error (not a missing file) through the prompts service.
FileBytes ReadRegularFileOrSay(const QString& path, qint64 limit = -1);

// Empty when the folders that lead to path may be listed and entered, or end in one that does
// not exist; otherwise the Greek sentence naming the nearest that may not, and why. For a reader
// that did not find path: a file in a folder it may not read is not missing.
QString FolderReadProblem(const QString& path);

// Empty when path names a regular file (through links) or nothing; otherwise the Greek
// sentence saying what stands there instead. For readers that open files by name themselves
// (SQLite, a copy), checked just before.
QString NotRegularFileProblem(const QString& path);
