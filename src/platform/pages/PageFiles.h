#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

#include "platform/base/FileSafety.h"

// Reads a file of the page engine (a page, a flowing list) with parse(bytes, path, error). A
// resource never changes during a run, so it is parsed once; a file on disk (with the files it
// includes) may be edited, so it is read each time. Only the GUI thread prints, so the cache
// has no lock.
template <typename T, typename Parse>
std::optional<T> LoadPageFile(const QString& path, QString* error, Parse parse) {
    static QHash<QString, T> resources;
    const bool resource = path.startsWith(u':');
    if (resource) {
        if (const auto it = resources.constFind(path); it != resources.cend())
            return *it;
    }
    const FileBytes file = ReadRegularFile(path);
    if (!file.Read()) {
        if (error)
            *error =
                file.missing ? QStringLiteral("Η σελίδα %1 δεν βρέθηκε.").arg(path) : file.error;
        return std::nullopt;
    }
    std::optional<T> read = parse(file.bytes, path, error);
    if (resource && read)
        resources.insert(path, *read);
    return read;
}
