#include "ActNotesSwap.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "platform/base/FileReason.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

QString StagedFile(const QString& actId) {
    const QString name = ActNotesFile(actId);
    return name.isEmpty() ? QString() : name + u".new"_s;
}

} // namespace

QString ActNotesFile(const QString& actId) {
    const QString folder = ActFolder(actId);
    return folder.isEmpty() ? QString() : folder + u"TABLES\\Details.txt"_s;
}

bool StageActNotes(const QString& actId, const QString& notes, QString* error) {
    const QString name = StagedFile(actId);
    return WriteFileSafely(name.isEmpty() ? QString() : OfficePathForWrite(name), notes.toUtf8(),
                           error);
}

void DropStagedActNotes(const QString& actId) {
    const QString name = StagedFile(actId);
    if (!name.isEmpty())
        QFile::remove(OfficePath(name));
}

bool MarkActNotesPending(Table& praxeis, const QString& actId) {
    return praxeis.PutSideRow(NotesSwapDef(), {actId});
}

bool PutStagedActNotes(const QString& actId, QString* error) {
    const QString staged = OfficePath(StagedFile(actId));
    const QString target = OfficePathForWrite(ActNotesFile(actId));
    // rename() replaces the old file in one step; a link in its place is replaced, not followed.
    if (!staged.isEmpty() && !target.isEmpty() &&
        std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) ==
            0)
        return true;
    if (error)
        *error = FileNotWrittenText(target, FileReason(FileUse::Write, errno, target));
    return false;
}

bool ClearActNotesMark(Table& praxeis, const QString& actId) {
    return praxeis.DeleteSideRow(NotesSwapDef(), {actId});
}

bool SettleActNotes(const QString& actId, QString* error) {
    const QString staged = StagedFile(actId);
    if (staged.isEmpty())
        return true;
    Table praxeis;
    if (!praxeis.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef())) {
        if (error)
            *error = praxeis.LastError();
        return false;
    }
    const std::optional<bool> marked = praxeis.HasSideRow(NotesSwapDef(), {actId});
    bool ok = marked.has_value();
    if (ok && *marked) {
        // Killed after the row: the new notes belong to it.
        ok = (!QFileInfo::exists(OfficePath(staged)) || PutStagedActNotes(actId, error)) &&
             ClearActNotesMark(praxeis, actId);
    } else if (ok) {
        // Killed before the row: the old notes belong to it.
        DropStagedActNotes(actId);
    }
    if (!ok && error && error->isEmpty())
        *error = praxeis.LastError();
    return ok;
}
