#include "FileSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/FileReason.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString LinkText(const QString& link, bool insideOffice) {
    // The link's own target decides the noun; a dangling link is taken for a file.
    QString text =
        (QFileInfo(link).isDir() ? u"Ο φάκελος %1"_s : u"Το αρχείο %1"_s).arg(Shown(link));
    text += u" είναι συμβολικός σύνδεσμος (symbolic link) προς άλλη θέση. Το πρόγραμμα δεν γράφει "
            u"μέσω συνδέσμων"_s;
    text += insideOffice ? u" μέσα στον φάκελο του γραφείου, ώστε να μη γράψει έξω από αυτόν."_s
                         : u"."_s;
    return text;
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return u"φάκελος"_s;
    if (S_ISFIFO(mode))
        return u"σωλήνωση (FIFO)"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"συσκευή"_s;
    if (S_ISSOCK(mode))
        return u"υποδοχή (socket)"_s;
    return u"ειδικό αρχείο"_s;
}

QString NotRegularText(const QString& path, mode_t mode) {
    return u"Το αρχείο %1 δεν διαβάστηκε: δεν είναι κανονικό αρχείο αλλά %2."_s.arg(Shown(path),
                                                                                    KindOf(mode));
}

QString CannotReadText(const QString& path, int error, FileUse use = FileUse::Read) {
    QString text = (use == FileUse::ReadFolder ? u"Δεν ήταν δυνατό να διαβαστεί ο φάκελος %1."_s
                                               : u"Δεν ήταν δυνατό να διαβαστεί το αρχείο %1."_s)
                       .arg(Shown(path));
    if (const QString why = FileReason(use, error, path); !why.isEmpty())
        text += u"\n("_s + why + u')';
    return text;
}

// 0 when the folder may be listed and entered, else the system's code.
int FolderAccess(const QString& folder) {
    errno = 0;
    return ::access(QFile::encodeName(folder).constData(), R_OK | X_OK) == 0 ? 0 : errno;
}

bool IsLink(const QString& path, bool* exists) {
    struct stat st {};
    *exists = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    return *exists && S_ISLNK(st.st_mode);
}

FileBytes ReadResource(const QString& path, qint64 limit) {
    FileBytes out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.missing = true;
        return out;
    }
    out.size = f.size();
    out.bytes = limit < 0 ? f.readAll() : f.read(limit);
    return out;
}

} // namespace

QString OfficeWriteProblem(const QString& path) {
    if (path.isEmpty())
        return {};
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString root = QDir::cleanPath(OfficeFolder());
    if (!root.endsWith(u'/'))
        root += u'/';
    if (!target.startsWith(root)) {
        bool exists = false;
        return IsLink(target, &exists) ? LinkText(target, false) : QString();
    }
    // From the office folder down, each part that exists: the first missing one ends the walk,
    // since nothing below it exists either.
    QString at = root.chopped(1);
    for (const QString& part : target.mid(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + part;
        bool exists = false;
        if (IsLink(at, &exists))
            return LinkText(at, true);
        if (!exists)
            break;
    }
    return {};
}

FileBytes ReadRegularFile(const QString& path, qint64 limit) {
    if (path.startsWith(u':'))
        return ReadResource(path, limit);
    FileBytes out;
    if (path.isEmpty()) {
        out.missing = true;
        return out;
    }
    // Non-blocking, so that opening a pipe with no writer returns at once; the type is then
    // read from the open file itself, so nothing can be swapped in between.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            out.missing = true;
        else
            out.error = CannotReadText(path, errno);
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = CannotReadText(path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        out.error = NotRegularText(path, st.st_mode);
    } else {
        out.size = qint64(st.st_size);
        const qint64 want = limit < 0 ? out.size : std::min(limit, out.size);
        out.bytes.reserve(want);
        char buffer[65536];
        // A file that grows while it is read gives what it held when asked, up to the limit.
        while (limit < 0 || out.bytes.size() < limit) {
            const qint64 room = limit < 0
                                    ? qint64(sizeof buffer)
                                    : std::min<qint64>(sizeof buffer, limit - out.bytes.size());
            const ssize_t n = ::read(fd, buffer, size_t(room));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                out.error = CannotReadText(path, errno);
                out.bytes.clear();
                break;
            }
            if (n == 0)
                break;
            out.bytes.append(buffer, n);
        }
    }
    ::close(fd);
    return out;
}

FileBytes ReadRegularFileOrSay(const QString& path, qint64 limit) {
    FileBytes read = ReadRegularFile(path, limit);
    if (!read.error.isEmpty())
        ShowMessage(read.error, PromptKind::Warning);
    return read;
}

QString FolderReadProblem(const QString& path) {
    if (path.isEmpty() || path.startsWith(u':'))
        return {};
    // Up to the first folder that may be read: the one below it on the way is the one that
    // refuses, when it exists (a folder that cannot be entered hides what lies below it).
    QString below;
    for (QString folder = QFileInfo(path).absolutePath();;) {
        const int code = FolderAccess(folder);
        if (code == 0)
            break;
        if (code != EACCES && code != EPERM && code != ENOENT && code != ENOTDIR)
            return CannotReadText(folder, code, FileUse::ReadFolder);
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return {};
        below = folder;
        folder = up;
    }
    if (below.isEmpty() || !QFileInfo(below).isDir())
        return {};
    const int code = FolderAccess(below);
    return code == EACCES || code == EPERM ? CannotReadText(below, code, FileUse::ReadFolder)
                                           : QString();
}

QString NotRegularFileProblem(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || path.startsWith(u':') ||
        ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return NotRegularText(path, st.st_mode);
}
