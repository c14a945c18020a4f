#include "Markers.h"

#include <QFile>
#include <QSaveFile>

#include "platform/base/Paths.h"

bool MarkerExists(const QString& name) {
    return OfficeFileExists(name);
}

bool SetMarker(const QString& name, bool present) {
    if (!present) {
        const QString path = OfficePath(name);
        return path.isEmpty() || !QFile::exists(path) || QFile::remove(path);
    }
    QSaveFile f(OfficePathForWrite(name));
    return f.open(QIODevice::WriteOnly) && f.write("Not OK\n") >= 0 && f.commit();
}
