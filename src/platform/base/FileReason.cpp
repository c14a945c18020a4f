/*
 * Explains a refused file operation in Greek. FileReason first tries the given errno through
 * ByCode. If that names nothing, it tries the code that ByPath infers from what stands at path.
 * Otherwise it falls back to the system's own words. The wording from ByCode depends on whether
 * the operation was a read, a write or a folder access.
 */
#include "FileReason.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString ByCode(FileUse use, int code) {
    const bool read = use == FileUse::Read;
    const bool folder = use == FileUse::ReadFolder;
    switch (code) {
    case EACCES:
    case EPERM:
        return folder ? u"δεν επιτρέπεται η ανάγνωση του φακέλου"_s
               : read ? u"δεν επιτρέπεται η ανάγνωση του αρχείου"_s
                      : u"το αρχείο ή ο φάκελός του δεν επιτρέπει εγγραφή"_s;
    case EISDIR:
        return u"στη θέση του αρχείου υπάρχει φάκελος"_s;
    case ENOENT:
    case ENOTDIR:
        return folder ? u"ο φάκελος δεν υπάρχει"_s
               : read ? u"το αρχείο ή ο φάκελός του δεν υπάρχει"_s
                      : u"ο φάκελος του αρχείου δεν υπάρχει"_s;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return u"ο δίσκος είναι γεμάτος ή το αρχείο δεν μπορεί να μεγαλώσει άλλο· ελευθερώστε "
               u"χώρο στο δίσκο και δοκιμάστε ξανά"_s;
    case EROFS:
        return u"ο δίσκος είναι μόνο για ανάγνωση"_s;
    case EIO:
        return u"ο δίσκος ανέφερε σφάλμα"_s;
    case ETXTBSY:
    case EBUSY:
        return u"το αρχείο χρησιμοποιείται από άλλο πρόγραμμα"_s;
    case ELOOP:
        return u"οι συμβολικοί σύνδεσμοι προς το αρχείο κάνουν κύκλο"_s;
    case ENAMETOOLONG:
        return u"το όνομα του αρχείου είναι πολύ μεγάλο"_s;
    case EMFILE:
    case ENFILE:
        return u"είναι ανοιχτά πάρα πολλά αρχεία· κλείστε άλλα προγράμματα και δοκιμάστε ξανά"_s;
    case ENOMEM:
        return u"δεν υπάρχει αρκετή μνήμη· κλείστε άλλα προγράμματα και δοκιμάστε ξανά"_s;
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return u"ο φάκελος δικτύου του αρχείου δεν είναι διαθέσιμος"_s;
    default:
        return {};
    }
}

// The code the file at path would have given, judged by what stands there; 0 when nothing there
// explains a refusal.
int ByPath(FileUse use, const QString& path) {
    // An empty path gives 0, so FileReason goes on to the detail text.
    if (path.isEmpty())
        return 0;
    const QFileInfo file(path);
    if (use == FileUse::ReadFolder)
        return !file.isDir() ? ENOENT : file.isReadable() && file.isExecutable() ? 0 : EACCES;
    if (file.isDir())
        return EISDIR;
    // An existing file is checked for the permission its use needs: read for Read, write for
    // Write.
    if (file.exists())
        return (use == FileUse::Read ? file.isReadable() : file.isWritable()) ? 0 : EACCES;
    if (use == FileUse::Read)
        return 0;
    // A file about to be created needs an existing, writable parent folder.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return ENOENT;
    return folder.isWritable() ? 0 : EACCES;
}

} // namespace

QString FileReason(FileUse use, int code, const QString& path, const QString& detail) {
    if (QString greek = ByCode(use, code); !greek.isEmpty())
        return greek;
    if (QString greek = ByCode(use, ByPath(use, path)); !greek.isEmpty())
        return greek;
    QString words =
        detail.compare(u"Unknown error"_s, Qt::CaseInsensitive) == 0 ? QString() : detail;
    if (words.isEmpty() && code != 0)
        words = QString::fromLocal8Bit(std::strerror(code));
    // A zero code with no usable detail yields an empty string.
    return words.isEmpty() ? QString() : u"το σύστημα ανέφερε σφάλμα: "_s + words;
}
