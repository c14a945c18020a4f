/*
 * Marker files are tested and set through the office-folder helpers: a marker is turned on by
 * writing a small file and off by deleting it, and the deletion is refused when the office folder
 * is a link to somewhere else.
 */
#include "Markers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

bool MarkerExists(const QString& name) {
    return OfficeFileExists(name);
}

bool SetMarker(const QString& name, bool present, QString* error) {
    if (!present) {
        const QString path = OfficePath(name);
        // Nothing to delete counts as done, so turning off a marker that is already off succeeds.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return true;
        // Removed from the office's own folder only, never from one a link sends it to.
        const QString link = OfficeWriteProblem(QFileInfo(path).absolutePath());
        if (link.isEmpty() && QFile::remove(path))
            return true;
        if (error) {
            *error =
                u"Δεν ήταν δυνατή η διαγραφή του αρχείου %1."_s.arg(QDir::toNativeSeparators(path));
            if (!link.isEmpty())
                *error += u'\n' + link;
        }
        return false;
    }
    return WriteFileSafely(OfficePathForWrite(name), "Not OK\n", error);
}
