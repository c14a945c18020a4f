#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/FileReason.h"
#include "platform/base/FileSafety.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

QString FileNotWrittenText(const QString& path, const QString& why) {
    QString text =
        u"Δεν ήταν δυνατή η αποθήκευση του αρχείου %1. Το αρχείο έμεινε όπως ήταν."_s.arg(
            QDir::toNativeSeparators(path));
    if (!why.isEmpty())
        text += u"\n("_s + why + u')';
    return text;
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error) {
    QString why;
    if (WriteFileSafelyWithReason(path, bytes, &why))
        return true;
    if (error)
        *error = FileNotWrittenText(path, why);
    return false;
}

bool WriteFileSafelyWithReason(const QString& path, const QByteArray& bytes, QString* why) {
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The reason of the call that just failed; Qt's own text only after it.
    const auto reason = [&path](int code, const QString& said) {
        return FileReason(FileUse::Write, code, path, said);
    };
    if (path.isEmpty())
        return fail(QString());
    if (const QString link = OfficeWriteProblem(path); !link.isEmpty())
        return fail(link);
    // Qt refuses a folder in the file's place with no code of the system's.
    if (QFileInfo(path).isDir())
        return fail(reason(EISDIR, {}));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason(errno, file.errorString()));
    // commit() alone is not enough: it can report success after a flush that failed for
    // lack of space, and the short temporary file would then replace the real one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString because = reason(errno, file.errorString());
        file.cancelWriting();
        return fail(because);
    }
    errno = 0;
    if (!file.commit())
        return fail(reason(errno, file.errorString()));
    return true;
}

bool WriteFileOrSay(const QString& path, const QByteArray& bytes) {
    QString error;
    if (WriteFileSafely(path, bytes, &error))
        return true;
    ShowMessage(error, PromptKind::Error);
    return false;
}

bool CopyFileSafely(const QString& source, const QString& target, QString* error) {
    QString problem = NotRegularFileProblem(source);
    if (problem.isEmpty())
        problem = OfficeWriteProblem(target);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const QString aside =
        target + u".%1"_s.arg(QCoreApplication::applicationPid()) + kCopyAsideSuffix;
    QFile::remove(aside);
    // A copy keeps its source's modes; the new file gets a new file's.
    const bool ok =
        QFile::copy(source, aside) && GiveNewFileModes(aside) && QFile::rename(aside, target);
    if (!ok)
        QFile::remove(aside);
    return ok;
}

bool GiveNewFileModes(const QString& path) {
    // The umask can only be read by setting it; set straight back.
    const mode_t mask = umask(0);
    umask(mask);
    const mode_t mode = 0666 & ~mask;
    // Through the file itself, never through a link put in its place.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}
