/*
 * Clears what a killed run leaves behind. Scratch folders carry the id of the process that made
 * them, and a later start removes those whose process no longer runs. Old files in a given folder
 * whose names match one of the patterns are removed too. ScratchFolderTemplate and
 * RemoveDeadScratchFolders share kScratchPrefix, so the name a run creates is the name a later
 * start recognises.
 */
#include "Leftovers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "platform/base/FileSafety.h"

using namespace Qt::StringLiterals;

namespace {

const QString kScratchPrefix = u"ilvaro-scratch-"_s;

bool ProcessRuns(qint64 pid) {
    // Signal 0 sends nothing and only checks that the process exists. EPERM means it exists under
    // another user, so it still counts as running. A pid of 0 or below would address a process
    // group, so it is refused.
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

QString ScratchFolderTemplate() {
    return QDir::tempPath() + u'/' + kScratchPrefix +
           QString::number(QCoreApplication::applicationPid()) + u"-XXXXXX"_s;
}

void RemoveDeadScratchFolders() {
    // The group captures the pid: "ilvaro-scratch-4711-abc123" gives 4711, and \w+ takes the
    // suffix that replaced XXXXXX.
    static const QRegularExpression name(u"^"_s + kScratchPrefix + u"(\\d+)-\\w+$"_s);
    const QDir temp(QDir::tempPath());
    for (const QFileInfo& f : temp.entryInfoList({kScratchPrefix + u'*'}, QDir::Dirs)) {
        const QRegularExpressionMatch m = name.match(f.fileName());
        // Only our own folders: another user's are not ours to touch.
        if (m.hasMatch() && f.isDir() && !f.isSymLink() && f.ownerId() == getuid() &&
            !ProcessRuns(m.captured(1).toLongLong()))
            QDir(f.absoluteFilePath()).removeRecursively();
    }
}

QStringList RemoveLeftoverFiles(const QString& folder, const QStringList& patterns,
                                int minAgeSecs) {
    QList<QRegularExpression> expressions;
    for (const QString& p : patterns)
        expressions << QRegularExpression(QRegularExpression::anchoredPattern(p),
                                          QRegularExpression::CaseInsensitiveOption);
    // This is the cutoff. With minAgeSecs 60, a file written within the last minute is newer than
    // it and is skipped.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minAgeSecs);
    QStringList removed;
    // A folder behind a link is not the office's: nothing there is ours to remove.
    if (!OfficeWriteProblem(folder).isEmpty())
        return removed;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (f.lastModified().toUTC() > before)
            continue;
        for (const QRegularExpression& e : expressions) {
            // The break lists each removed file once even when several patterns match it. A failed
            // removal leaves the name out of the result.
            if (e.match(f.fileName()).hasMatch() && QFile::remove(f.absoluteFilePath())) {
                removed << f.fileName();
                break;
            }
        }
    }
    return removed;
}
