/*
 * Tests how backslash system names map into the office folder: existing entries are found whatever
 * their case, messages show the spelling on disk, new folders get one fixed spelling, and names
 * that would leave the office resolve to nothing.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/Paths.h"

TEST(Paths, FindsExistingFilesWhateverTheCase) {
    test::TempOffice office;
    office.WriteFile(QStringLiteral("PARAM/symb.prm"), "x");
    // The lookup matches the entry on disk whatever the case of the name asked for, and returns
    // the disk's spelling.
    const QString p = OfficePath(QStringLiteral("Param\\Symb.Prm"));
    EXPECT_EQ(p, office.path() + QStringLiteral("/PARAM/symb.prm"));
    EXPECT_TRUE(OfficeFileExists(QStringLiteral("param/SYMB.PRM")));
    EXPECT_FALSE(OfficeFileExists(QStringLiteral("Param\\Other.Prm")));
}

TEST(Paths, MessagesShowRealPaths) {
    test::TempOffice office;
    office.WriteFile(QStringLiteral("PARAM/symb.prm"), "x");
    EXPECT_EQ(ShownOfficePath(QStringLiteral("Param\\Symb.Prm")),
              office.path() + QStringLiteral("/PARAM/symb.prm"));
    // A file not on disk keeps the spelling asked for, and a trailing backslash is dropped.
    EXPECT_EQ(ShownOfficePath(QStringLiteral("Tables\\Custs.DB")),
              office.path() + QStringLiteral("/Tables/Custs.DB"));
    EXPECT_EQ(ShownOfficePath(QStringLiteral("DATA\\000000002\\")),
              office.path() + QStringLiteral("/DATA/000000002"));
}

TEST(Paths, NewFoldersTakeTheirFixedSpelling) {
    test::TempOffice office;
    // OfficePathForWrite creates missing folders as it resolves, spelled PARAM however the name
    // spells them.
    const QString p = OfficePathForWrite(QStringLiteral("param\\New.Prm"));
    EXPECT_EQ(p, office.path() + QStringLiteral("/PARAM/New.Prm"));
    EXPECT_TRUE(QFileInfo(office.path() + QStringLiteral("/PARAM")).isDir());
    // A second writer with another spelling lands in the same folder.
    EXPECT_EQ(OfficePathForWrite(QStringLiteral("Param\\Other.Prm")),
              office.path() + QStringLiteral("/PARAM/Other.Prm"));
    EXPECT_EQ(EnsureOfficeFolder(QStringLiteral("data\\000000001\\tables")),
              office.path() + QStringLiteral("/DATA/000000001/TABLES"));
    EXPECT_TRUE(QFileInfo(office.path() + QStringLiteral("/DATA/000000001/TABLES")).isDir());
}

TEST(Paths, NeverLeavesTheOfficeFolder) {
    test::TempOffice office;
    // Parent steps, absolute Unix paths and drive letters all give an empty path.
    for (const char* bad : {"..\\x", "PARAM\\..\\..\\etc", "/etc/passwd", "c:\\KVTemp\\a"})
        EXPECT_TRUE(OfficePath(QString::fromLatin1(bad)).isEmpty()) << bad;
}
