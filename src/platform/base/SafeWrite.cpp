#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString FileSystemReason(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return u"ο δίσκος είναι γεμάτος ή το αρχείο δεν μπορεί να μεγαλώσει άλλο· ελευθερώστε "
               u"χώρο στο δίσκο και δοκιμάστε ξανά"_s;
    case EROFS:
        return u"ο δίσκος είναι μόνο για ανάγνωση"_s;
    case EACCES:
    case EPERM:
        return u"το αρχείο ή ο φάκελός του δεν επιτρέπει εγγραφή"_s;
    case ENOENT:
    case ENOTDIR:
        return u"ο φάκελος του αρχείου δεν υπάρχει"_s;
    case EISDIR:
        return u"στη θέση του αρχείου υπάρχει φάκελος"_s;
    case EIO:
        return u"ο δίσκος ανέφερε σφάλμα"_s;
    default:
        return {};
    }
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = FileNotWrittenText(path, why);
        return false;
    };
    // The system's reason of the call that just failed, in Greek where the user can act on it;
    // Qt's own text otherwise, unless it says nothing.
    const auto reason = [](int code, const QString& said) {
        const QString greek = FileSystemReason(code);
        if (!greek.isEmpty())
            return greek;
        return said.compare(u"Unknown error"_s, Qt::CaseInsensitive) == 0 ? QString() : said;
    };
    if (path.isEmpty())
        return fail(QString());
    if (const QString link = OfficeWriteProblem(path); !link.isEmpty())
        return fail(link);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason(errno, file.errorString()));
    // commit() alone is not enough: it can report success after a flush that failed for
    // lack of space, and the short temporary file would then replace the real one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = reason(errno, file.errorString());
        file.cancelWriting();
        return fail(why);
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
