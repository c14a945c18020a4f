#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/ChildProcess.h"
#include "common/TestSupport.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// A write that fails part-way (the file may not grow past 4 KiB) leaves the old file whole and
// says so, naming the file; small writes (inside the QSaveFile's buffer, caught only at the
// flush) and large ones (failing in write) alike.
TEST(SafeWrite, FailedWriteKeepsTheOldFileAndSaysWhich) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Symb.Prm"_s);
    const QByteArray old(3000, 'o');
    for (const qsizetype size : {qsizetype(6000), qsizetype(100'000)}) {
        ASSERT_TRUE(WriteFileSafely(path, old));
        const std::optional<QString> said = test::RunWithFileSizeLimit(4096, [&] {
            QString error;
            if (WriteFileSafely(path, QByteArray(size, 'n'), &error))
                return u"reported success"_s;
            return error;
        });
        ASSERT_TRUE(said.has_value()) << size;
        EXPECT_TRUE(said->contains(QDir::toNativeSeparators(path)))
            << size << ' ' << said->toStdString();
        EXPECT_TRUE(said->startsWith(u"Δεν ήταν δυνατή η αποθήκευση"_s)) << said->toStdString();
        EXPECT_EQ(ReadAll(path), old) << size;
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Symb.Prm"_s}) << size;
    }
}

TEST(SafeWrite, WritesWholeFilesWithTheUmaskModes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"new.txt"_s);
    const mode_t old = umask(022);
    EXPECT_TRUE(WriteFileSafely(path, "abc"));
    umask(old);
    EXPECT_EQ(ReadAll(path), "abc");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    QString error;
    EXPECT_FALSE(WriteFileSafely(dir.filePath(u"no/such/folder/x"_s), "abc", &error));
    EXPECT_TRUE(error.contains(u"no/such/folder/x"_s)) << error.toStdString();
}
