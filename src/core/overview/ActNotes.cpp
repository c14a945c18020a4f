#include "ActNotes.h"

#include "core/acts/ActNotesSwap.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"

ActNotes ReadActNotes(const QString& actId) {
    const QString name = ActNotesFile(actId);
    if (name.isEmpty())
        return {};
    const QString path = OfficePath(name);
    const FileBytes file = ReadRegularFileOrSay(path, kMaxNotesBytes);
    if (file.missing)
        return {};
    ActNotes notes;
    notes.Path = path;
    notes.Unread = !file.Read();
    if (notes.Unread)
        return notes;
    notes.Cut = file.size > kMaxNotesBytes;
    QString& text = notes.Text;
    text = FromUtf8OrCp1253(file.bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return notes;
}

bool WriteActNotes(const QString& actId, const QString& notes, QString* error) {
    const QString name = ActNotesFile(actId);
    return WriteFileSafely(name.isEmpty() ? QString() : OfficePathForWrite(name), notes.toUtf8(),
                           error);
}
