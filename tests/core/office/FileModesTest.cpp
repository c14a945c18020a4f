#include <QDirIterator>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/acts/ActRegister.h"
#include "core/office/OfficeFixture.h"

// Every file the program creates gets the modes the user's umask gives: with 002 (an office
// shared by a group) the tables are group-writable like everything else, never private.

namespace {

class FileModesTest : public ::testing::Test {
protected:
    FileModesTest() : oldMask_(umask(002)) {}
    ~FileModesTest() override { umask(oldMask_); }

private:
    mode_t oldMask_;
};

TEST_F(FileModesTest, TablesCopiesAndNotesGetTheUmasksModes) {
    test::TempOffice office;
    ResetCore();
    ASSERT_TRUE(PrepareOfficeFolder());
    {
        TfiFiles files;
        NewActData data;
        data.descr = u"ΠΡΑΞΗ"_s;
        data.notes = u"σημείωση"_s;
        QString error;
        ASSERT_TRUE(CreateAct(data, &error)) << error.toStdString();
    }
    ResetCore();
    int seen = 0;
    QDirIterator it(office.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0664u) << path.toStdString();
        ++seen;
    }
    EXPECT_GT(seen, 18); // the empty copies, the register, the act's tables and notes
}

} // namespace
