/*
 * Handles the office folder at start-up: choosing it, making it, testing it for writes, laying in
 * the missing reference files and locking it for one run. main calls them in that order, taking
 * the lock before the seed files are laid.
 */
#include "OfficeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include "platform/base/FileSafety.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

QString ChooseOfficeFolder(const QStringList& arguments, const QString& officeEnv,
                           const QString& home, QString* error) {
    // Index 0 is the program itself; the first "--office" found wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.startsWith(u"--office="_s))
            return QDir::cleanPath(QDir(a.mid(9)).absolutePath());
        if (a == u"--office"_s) {
            // "--office" as the last argument, or followed by an empty one, is an error, and the
            // empty result makes main refuse to start.
            if (i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
                return QDir::cleanPath(QDir(arguments[i + 1]).absolutePath());
            if (error)
                *error = u"Μετά το --office δώστε το φάκελο του γραφείου."_s;
            return {};
        }
    }
    if (!officeEnv.isEmpty())
        return QDir::cleanPath(QDir(officeEnv).absolutePath());
    return QDir::cleanPath(home + u"/NotaryOffice"_s);
}

bool CreateOfficeFolder(const QString& folder, QString* error) {
    // An existing folder is accepted as it is, and its modes are left alone.
    if (QFileInfo(folder).isDir())
        return true;
    // The parent folders are ordinary ones; only the office itself is private.
    const QString parent = QFileInfo(folder).absolutePath();
    // The missing parents are made with default modes; only the last folder gets owner read, write
    // and search.
    if ((QFileInfo(parent).isDir() || QDir().mkpath(parent)) &&
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    if (error)
        *error = u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος του γραφείου %1."_s.arg(folder);
    return false;
}

bool OfficeFolderWritable(const QString& folder) {
    // QTemporaryFile swaps the X's for a unique name, and its destructor deletes the probe.
    QTemporaryFile probe(folder + u"/.ilvaro-probe-XXXXXX"_s);
    return probe.open();
}

bool LayMissingSeedFiles(const QString& seed, const QString& office, QString* error) {
    const QDir from(seed);
    // Walks files only, at any depth, in whatever order the file system gives.
    QDirIterator it(seed, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = from.relativeFilePath(source);
        const QString target = office + u'/' + relative;
        // Any existing target is kept, whatever its contents.
        if (QFileInfo::exists(target))
            continue;
        QString why = OfficeWriteProblem(target);
        // The checks stop at the first failure: a reason from OfficeWriteProblem, then the folder
        // not being made, then the copy failing.
        if (!why.isEmpty() || !QDir().mkpath(QFileInfo(target).absolutePath()) ||
            !CopyFileSafely(source, target, &why)) {
            if (error)
                *error = u"Δεν ήταν δυνατό να γραφτεί το αρχείο αναφοράς %1."_s.arg(
                             QDir::toNativeSeparators(target)) +
                         (why.isEmpty() ? QString() : u'\n' + why);
            return false;
        }
    }
    return true;
}

QString BuiltSeedFolder() {
    // The build writes its seed beside the program's folders: <build>/src/app/ilvaro and
    // <build>/seed.
    const QString beside = QCoreApplication::applicationDirPath() + u"/../../seed"_s;
    // When no seed folder sits beside the build, the folder compiled in as ILVARO_SEED_DIR is
    // used.
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QString::fromUtf8(ILVARO_SEED_DIR);
}

OfficeLock::OfficeLock(const QString& folder)
    : lock_(std::make_unique<QLockFile>(folder + u"/ilvaro.lock"_s)) {
    // Only a crashed owner makes a lock stale, never its age: a run may last all day.
    lock_->setStaleLockTime(0);
}

OfficeLock::~OfficeLock() = default;

OfficeLock::Result OfficeLock::Take() {
    // A timeout of 0 returns at once, without waiting for the other holder.
    if (lock_->tryLock(0))
        return Result::Taken;
    // LockFailedError means another process holds the lock; permission and other errors are
    // reported as Failed.
    return lock_->error() == QLockFile::LockFailedError ? Result::Busy : Result::Failed;
}

QString AlreadyOpenMessage(const QString& folder) {
    return u"Το πρόγραμμα είναι ήδη ανοιχτό στο φάκελο του γραφείου %1."_s.arg(folder);
}
