#include "OfficeFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

QString FindOfficeFolder(QString* error) {
    const QString named = qEnvironmentVariable("OFFICE_DIR");
    if (named.isEmpty())
        return QDir::currentPath();
    const QString path = QDir(named).absolutePath();
    if (!QFileInfo::exists(path) &&
        !QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        if (error)
            *error = u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος του γραφείου %1."_s.arg(
                QDir::toNativeSeparators(path));
        return {};
    }
    return path;
}

bool SeedOffice(const QString& seedDir, QString* error) {
    const QDir seed(seedDir);
    QDirIterator it(seedDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = OfficeFolder() + u'/' + seed.relativeFilePath(source);
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target) ||
            !GiveNewFileModes(target)) {
            if (error)
                *error =
                    u"Δεν ήταν δυνατή η αντιγραφή του αρχείου %1 στο φάκελο του γραφείου."_s.arg(
                        QDir::toNativeSeparators(target));
            return false;
        }
    }
    return true;
}
