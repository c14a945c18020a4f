#include "ActNotes.h"

#include <optional>

#include "core/acts/ActNotesSwap.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"
#include "platform/services/Prompts.h"

namespace {

// The notes a file holds; nothing when it is missing.
std::optional<ActNotes> NotesIn(const QString& path) {
    const FileBytes file = ReadRegularFileOrSay(path, kMaxNotesBytes);
    if (file.missing)
        return std::nullopt;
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

} // namespace

ActNotes ReadActNotes(const QString& actId) {
    const QString name = ActNotesFile(actId);
    if (name.isEmpty())
        return {};
    const QString path = OfficePath(name);
    // Notes a save kept for the next opening are the act's latest: what the clerk edits builds
    // on them, and a save of them replaces them.
    QString why;
    const std::optional<QString> kept = KeptActNotes(actId, &why);
    if (!kept) {
        ShowMessage(QStringLiteral("Οι σημειώσεις της πράξης (αρχείο %1) δεν διαβάστηκαν: δεν "
                                   "ήταν δυνατό να ελεγχθεί αν περιμένουν νεότερες από μια "
                                   "αποθήκευση.\n%2")
                        .arg(ShownOfficePath(name), why),
                    PromptKind::Error);
        ActNotes unread;
        unread.Path = path;
        unread.Unread = true;
        return unread;
    }
    if (!kept->isEmpty()) {
        // Gone meanwhile: another copy of the program has put them in place.
        if (std::optional<ActNotes> notes = NotesIn(*kept))
            return *notes;
    }
    return NotesIn(path).value_or(ActNotes{});
}

bool WriteActNotes(const QString& actId, const QString& notes, QString* error) {
    const QString name = ActNotesFile(actId);
    return WriteFileSafely(name.isEmpty() ? QString() : OfficePathForWrite(name), notes.toUtf8(),
                           error);
}
