#include "ActNotes.h"

#include "core/acts/Praxi.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"

namespace {

QString NotesFile(const QString& actId) {
    const QString folder = ActFolder(actId);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("TABLES\\Details.txt");
}

} // namespace

ActNotes ReadActNotes(const QString& actId) {
    const QString name = NotesFile(actId);
    if (name.isEmpty())
        return {};
    const QString path = OfficePath(name);
    const FileBytes file = ReadRegularFileOrSay(path, kMaxNotesBytes);
    if (!file.Read())
        return {};
    ActNotes notes;
    notes.Path = path;
    notes.Cut = file.size > kMaxNotesBytes;
    QString& text = notes.Text;
    text = FromUtf8OrCp1253(file.bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return notes;
}

bool WriteActNotes(const QString& actId, const QString& notes, QString* error) {
    const QString name = NotesFile(actId);
    return WriteFileSafely(name.isEmpty() ? QString() : OfficePathForWrite(name), notes.toUtf8(),
                           error);
}
