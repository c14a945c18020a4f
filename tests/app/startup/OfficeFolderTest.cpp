/*
 * Tests the start-up helpers for the office folder. ChooseOfficeFolder picks a path from the
 * arguments, then the environment, then the home folder. CreateOfficeFolder makes a new folder
 * owner-only and leaves an existing one's modes alone. LayMissingSeedFiles copies only the files
 * the office lacks. OfficeLock admits one holder, and a lock file left by a dead process does not
 * stop the next start. Each test works in its own temporary folders, so no test depends on
 * another's leftovers.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/startup/OfficeFolder.h"

using namespace Qt::StringLiterals;

namespace {

// Makes the parent folders first, so a nested path such as DBConst/Maps/Odoi.db can be written
// into an empty temporary folder. A failed ASSERT here only leaves this helper; the calling test
// goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unopenable file reads as "<missing>", so a failed comparison prints a telling value instead
// of an empty array.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each row is the arguments, the environment value and the expected folder. A given --office beats
// the environment, and the environment beats home plus NotaryOffice. The "--office=" form works
// too, and its trailing slash is dropped: "/data/b/" gives "/data/b".
TEST(OfficeFolder, ChosenFromTheCommandLineThenTheEnvironmentThenHome) {
    struct Row {
        QStringList args;
        QString env;
        QString expected;
    };
    const QString home = u"/home/clerk"_s;
    const Row rows[] = {
        {{u"ilvaro"_s}, {}, u"/home/clerk/NotaryOffice"_s},
        {{u"ilvaro"_s}, u"/srv/office"_s, u"/srv/office"_s},
        {{u"ilvaro"_s, u"--office"_s, u"/data/a"_s}, u"/srv/office"_s, u"/data/a"_s},
        {{u"ilvaro"_s, u"--office=/data/b/"_s}, {}, u"/data/b"_s},
        // The folder the program is started in is never taken for an office.
        {{u"ilvaro"_s, u"."_s}, {}, u"/home/clerk/NotaryOffice"_s},
    };
    for (const Row& row : rows) {
        QString error;
        EXPECT_EQ(ChooseOfficeFolder(row.args, row.env, home, &error), row.expected)
            << row.args.join(u' ').toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
    QString error;
    // A --office with nothing after it gives an empty path and fills the error text instead.
    EXPECT_TRUE(ChooseOfficeFolder({u"ilvaro"_s, u"--office"_s}, {}, home, &error).isEmpty());
    EXPECT_EQ(error, u"Μετά το --office δώστε το φάκελο του γραφείου."_s);
}

TEST(OfficeFolder, ANewOfficeIsPrivateAndAnExistingOneKeepsItsModes) {
    QTemporaryDir root;
    const QString office = root.filePath(u"a/b/Office"_s);
    // One call makes the whole nested a/b/Office path, so missing parents are created as well.
    ASSERT_TRUE(CreateOfficeFolder(office, nullptr));
    // Owner, group and other bits only (Qt's "User" bits repeat the owner's for the caller).
    EXPECT_EQ(QFileInfo(office).permissions() & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Adds a group read bit and runs the creation again on the folder that now exists; the bit
    // must survive.
    QFile::setPermissions(office, QFileInfo(office).permissions() | QFile::ReadGroup);
    ASSERT_TRUE(CreateOfficeFolder(office, nullptr));
    EXPECT_TRUE(QFileInfo(office).permissions() & QFile::ReadGroup);
}

TEST(OfficeFolder, TheSeedFillsOnlyWhatTheOfficeLacks) {
    QTemporaryDir seed, office;
    Write(seed.filePath(u"DBCnst16/Zones.DB"_s), "seed zones");
    Write(seed.filePath(u"DBConst/Maps/Odoi.db"_s), "seed streets");
    Write(office.filePath(u"DBCnst16/Zones.DB"_s), "the office's own");
    QString error;
    // The seed has two files and the office already has one of them. Only the missing one may be
    // copied, along with its DBConst/Maps folders.
    ASSERT_TRUE(LayMissingSeedFiles(seed.path(), office.path(), &error)) << error.toStdString();
    EXPECT_EQ(Read(office.filePath(u"DBCnst16/Zones.DB"_s)), "the office's own");
    EXPECT_EQ(Read(office.filePath(u"DBConst/Maps/Odoi.db"_s)), "seed streets");
    // Nothing is left beside the copy.
    EXPECT_EQ(QDir(office.filePath(u"DBConst/Maps"_s)).entryList(QDir::Files),
              QStringList{u"Odoi.db"_s});
}

TEST(OfficeFolder, OneRunningCopyAndNoLockLeftByACrash) {
    QTemporaryDir office;
    {
        // While the first lock lives in this scope, a second one on the same folder reports Busy.
        // Leaving the scope destroys both.
        OfficeLock first(office.path());
        ASSERT_EQ(first.Take(), OfficeLock::Result::Taken);
        OfficeLock second(office.path());
        EXPECT_EQ(second.Take(), OfficeLock::Result::Busy);
    }
    // A run killed while holding the lock: its process is gone, the next start goes on.
    const pid_t child = fork();
    // The child takes the lock and leaves through _exit, which runs no destructors. So ilvaro.lock
    // stays on disk, and exit code 0 reports that the lock was taken.
    if (child == 0) {
        OfficeLock held(office.path());
        _exit(held.Take() == OfficeLock::Result::Taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(office.filePath(u"ilvaro.lock"_s)));
    // The lock file still exists, but its holder's process is gone, so taking the lock succeeds.
    OfficeLock next(office.path());
    EXPECT_EQ(next.Take(), OfficeLock::Result::Taken);
    // The message puts the folder path into its text.
    EXPECT_EQ(AlreadyOpenMessage(u"/srv/office"_s),
              u"Το πρόγραμμα είναι ήδη ανοιχτό στο φάκελο του γραφείου /srv/office."_s);
}
