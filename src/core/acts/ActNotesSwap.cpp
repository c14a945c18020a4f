#include "ActNotesSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "platform/base/FileReason.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

const QString kOldStaged = u"Details.txt.new"_s;

// A staged file: "Details.txt.<its save's own name>.new"; with six more letters after it while
// the save writes it; and "Details.txt.new", as the program staged every save before.
bool IsStagedName(const QString& name) {
    static const QRegularExpression staged(
        u"\\ADetails\\.txt\\.([a-z0-9]+\\.)?new(\\.[a-z0-9]{6})?\\z"_s,
        QRegularExpression::CaseInsensitiveOption);
    return staged.match(name).hasMatch();
}

// The real path of the act's "TABLES\" folder; empty for no act id.
QString TablesFolder(const QString& actId) {
    const QString notes = ActNotesFile(actId);
    return notes.isEmpty() ? QString() : QFileInfo(OfficePath(notes)).absolutePath();
}

QStringList StagedFiles(const QString& folder) {
    QStringList staged;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsStagedName(name))
            staged << name;
    return staged;
}

// The name of the staged file the act's mark names; empty when there is no mark; nothing, with
// praxeis's LastError, when the marks cannot be read.
std::optional<QString> MarkedFile(const Table& praxeis, const QString& actId) {
    const std::optional<QVariantList> row = praxeis.SideRow(NotesSwapDef(), {actId});
    if (!row)
        return std::nullopt;
    if (!row->isEmpty()) {
        // A mark naming anything but a staged file of the folder names nothing.
        const QString name = row->value(1).toString();
        return IsStagedName(name) ? name : u"-"_s;
    }
    const std::optional<bool> old = praxeis.HasSideRow(OldNotesSwapDef(), {actId});
    if (!old)
        return std::nullopt;
    return *old ? kOldStaged : QString();
}

bool ClearMark(Table& praxeis, const QString& actId) {
    return praxeis.DeleteSideRow(NotesSwapDef(), {actId}) &&
           praxeis.DeleteSideRow(OldNotesSwapDef(), {actId});
}

bool PutInPlace(const QString& staged, const QString& actId, QString* error) {
    const QString target = OfficePathForWrite(ActNotesFile(actId));
    // rename() replaces the old file in one step; a link in its place is replaced, not followed.
    if (!target.isEmpty() && std::rename(QFile::encodeName(staged).constData(),
                                         QFile::encodeName(target).constData()) == 0)
        return true;
    if (error)
        *error = FileReason(FileUse::Write, errno, target);
    return false;
}

} // namespace

QString ActNotesFile(const QString& actId) {
    const QString folder = ActFolder(actId);
    return folder.isEmpty() ? QString() : folder + u"TABLES\\Details.txt"_s;
}

QString StageActNotes(const QString& actId, const QString& notes, QString* why) {
    const QString file = ActNotesFile(actId);
    const QString staged =
        u"Details.txt.%1.new"_s.arg(QRandomGenerator::global()->generate64(), 0, 36);
    const QString path =
        file.isEmpty() ? QString() : OfficePathForWrite(ActFolder(actId) + u"TABLES\\"_s + staged);
    return WriteFileSafelyWithReason(path, notes.toUtf8(), why) ? staged : QString();
}

void DropStagedActNotes(const QString& actId, const QString& staged) {
    const QString folder = TablesFolder(actId);
    if (!folder.isEmpty() && IsStagedName(staged))
        QFile::remove(folder + u'/' + staged);
}

bool MarkActNotesPending(Table& praxeis, const QString& actId, const QString& staged) {
    return praxeis.PutSideRow(NotesSwapDef(), {actId, staged});
}

bool SettleActNotes(const QString& actId, QString* error, const std::function<void()>& putInPlace) {
    const QString folder = TablesFolder(actId);
    if (folder.isEmpty())
        return true;
    Table praxeis;
    const auto failed = [&] {
        if (error && error->isEmpty())
            *error = praxeis.LastError();
        return false;
    };
    if (!praxeis.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()))
        return failed();
    // Most openings find nothing to settle, and take no lock for it.
    std::optional<QString> marked = MarkedFile(praxeis, actId);
    if (!marked)
        return failed();
    if (marked->isEmpty() && StagedFiles(folder).isEmpty())
        return true;

    TableTransaction lock(praxeis);
    if (!lock.IsActive() || !(marked = MarkedFile(praxeis, actId)))
        return failed();
    if (!marked->isEmpty()) {
        // Killed after the row: the new notes belong to it. A marked file that is gone was put
        // in place already.
        const QString staged = folder + u'/' + *marked;
        if (IsStagedName(*marked) && QFileInfo::exists(staged)) {
            if (!PutInPlace(staged, actId, error))
                return false;
            if (putInPlace)
                putInPlace();
        }
        if (!ClearMark(praxeis, actId))
            return failed();
    }
    // Every other staged file is a save's whose row never came, or whose row a later one
    // replaced.
    for (const QString& name : StagedFiles(folder))
        QFile::remove(folder + u'/' + name);
    return lock.Commit() || failed();
}

std::optional<QString> KeptActNotes(const QString& actId, QString* why) {
    const QString folder = TablesFolder(actId);
    const QString acts = OfficePath(Files().tblPraxeis.TableName());
    if (folder.isEmpty() || !QFileInfo::exists(acts))
        return QString();
    Table praxeis;
    std::optional<QString> marked;
    if (praxeis.Open(acts, PraxeisDef()))
        marked = MarkedFile(praxeis, actId);
    if (!marked) {
        if (why)
            *why = praxeis.LastError();
        return std::nullopt;
    }
    if (!IsStagedName(*marked))
        return QString();
    const QString staged = folder + u'/' + *marked;
    // A marked file that is gone was put in place already.
    return QFileInfo::exists(staged) ? staged : QString();
}
