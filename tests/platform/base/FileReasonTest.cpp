/*
 * Makes every kind of read or write failure happen in a temporary folder and checks the message
 * each reader or writer returns. The cases cover an owner-only file and table, a folder closed to
 * others, a write-refusing folder, a folder where a file should go and a missing folder. Cases
 * that depend on modes run as an unprivileged user in a child process, since root would pass them.
 * Each message must name the path as the system writes it and contain the Greek reason, with no
 * Latin word before that reason apart from the path itself.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "platform/base/FileSafety.h"
#include "platform/base/SafeWrite.h"
#include "platform/table/Table.h"
#include "platform/table/TableDef.h"

using namespace Qt::StringLiterals;

// Why a file could not be read or written is said in Greek first, through every reader and
// writer that says it; the system's own English words may only follow.
TEST(FileReasons, EveryReadOrWriteFailureSaysWhyInGreekFirst) {
    QTemporaryDir dir;
    // Full rights for the owner and read plus traverse for group and others; no write for anyone
    // but the owner.
    constexpr auto kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // Open to every user, so that only the modes of what lies inside refuse.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpen));
    const QString secret = dir.filePath(u"Symb.Prm"_s);
    ASSERT_TRUE(WriteFileSafely(secret, "secret"));
    ASSERT_TRUE(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
    const TableDef def = {u"Notes"_s, {FieldDef::Text(u"Id"_s, 9)}, {u"Id"_s}, {}};
    const QString secretTable = dir.filePath(u"Praxeis.DB"_s);
    ASSERT_TRUE(CreateTableFile(secretTable, def));
    ASSERT_TRUE(QFile::setPermissions(secretTable, QFile::ReadOwner | QFile::WriteOwner));
    const QString closed = dir.filePath(u"PRINTS"_s);
    ASSERT_TRUE(QDir().mkpath(closed));
    // kOpen minus the owner's write leaves nobody but root able to create files in PRINTS.
    ASSERT_TRUE(QFile::setPermissions(closed, kOpen & ~QFile::WriteOwner));
    const QString folder = dir.filePath(u"FYAA1.Pdf"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString missing = dir.filePath(u"no/such/folder/x.Pdf"_s);
    const QString shut = dir.filePath(u"TABLES"_s);
    ASSERT_TRUE(QDir().mkpath(shut));
    ASSERT_TRUE(CreateTableFile(shut + u"/FYAA.DB"_s, def));
    // The owner keeps every right on TABLES while group and others get none, so the unprivileged
    // user cannot reach FYAA.DB even though the file itself is unchanged.
    ASSERT_TRUE(
        QFile::setPermissions(shut, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const auto written = [](const QString& path) {
        QString error;
        return WriteFileSafely(path, "new", &error) ? u"written"_s : error;
    };
    const auto made = [&def](const QString& path) {
        QString error;
        return CreateTableFile(path, def, &error) ? u"made"_s : error;
    };
    const struct {
        const char* name;
        QString path;
        std::function<QString()> said;
        bool unprivileged; // run by a user the modes refuse, as root passes them all
        QString reason;
    } cases[] = {
        {"a file that may not be read", secret, [&] { return ReadRegularFile(secret).error; }, true,
         u"δεν επιτρέπεται η ανάγνωση του αρχείου"_s},
        {"a table that may not be read", secretTable,
         [&] {
             Table t;
             return t.Open(secretTable, def) ? u"opened"_s : t.LastError();
         },
         true, u"το αρχείο ή ο φάκελός του λείπει ή δεν επιτρέπει την πρόσβαση"_s},
        {"a table in a folder that may not be read", shut,
         [&] {
             Table t;
             return t.Open(shut + u"/FYAA.DB"_s, def) ? u"opened"_s : t.LastError();
         },
         true, u"δεν επιτρέπεται η ανάγνωση του φακέλου"_s},
        {"a folder where a file is written", folder, [&] { return written(folder); }, false,
         u"στη θέση του αρχείου υπάρχει φάκελος"_s},
        {"a file written in a missing folder", missing, [&] { return written(missing); }, false,
         u"ο φάκελος του αρχείου δεν υπάρχει"_s},
        {"a file written in a folder that refuses", closed + u"/x.Pdf"_s,
         [&] { return written(closed + u"/x.Pdf"_s); }, true,
         u"το αρχείο ή ο φάκελός του δεν επιτρέπει εγγραφή"_s},
        {"a table made in a missing folder", missing, [&] { return made(missing); }, false,
         u"ο φάκελος του αρχείου δεν υπάρχει"_s},
        {"a table made in a folder that refuses", closed + u"/T.DB"_s,
         [&] { return made(closed + u"/T.DB"_s); }, true,
         u"το αρχείο ή ο φάκελός του δεν επιτρέπει εγγραφή"_s},
    };
    const QRegularExpression latinWord(u"[A-Za-z]{2,}"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A nullopt means the case gave no message, and the case stops at the ASSERT below.
        const std::optional<QString> said =
            c.unprivileged ? test::RunAsUnprivilegedUser(c.said) : c.said();
        ASSERT_TRUE(said.has_value());
        const QString shown = QDir::toNativeSeparators(c.path);
        EXPECT_TRUE(said->contains(shown)) << said->toStdString();
        const qsizetype at = said->indexOf(c.reason);
        ASSERT_GE(at, 0) << said->toStdString();
        // The path is removed before the search because file and folder names such as Symb.Prm
        // contain Latin letters. Any remaining two-letter Latin run before the Greek reason means
        // system text came first.
        EXPECT_FALSE(said->left(at).remove(shown).contains(latinWord)) << said->toStdString();
    }

    // A missing file is no error to a reader: it says nothing.
    const FileBytes none = ReadRegularFile(dir.filePath(u"none"_s));
    EXPECT_TRUE(none.missing);
    EXPECT_EQ(none.error, QString());
    // Of everything made here, only closed lacks an owner right, so it alone gets it back before
    // the temporary folder is removed.
    QFile::setPermissions(closed, kOpen);
}
