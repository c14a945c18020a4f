#include "Markers.h"

#include <QDir>
#include <QFile>

#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

bool MarkerExists(const QString& name) {
    return OfficeFileExists(name);
}

bool SetMarker(const QString& name, bool present, QString* error) {
    if (!present) {
        const QString path = OfficePath(name);
        if (path.isEmpty() || !QFile::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error =
                u"Δεν ήταν δυνατή η διαγραφή του αρχείου %1."_s.arg(QDir::toNativeSeparators(path));
        return false;
    }
    return WriteFileSafely(OfficePathForWrite(name), "Not OK\n", error);
}
