#include <QFile>
#include <gtest/gtest.h>

#include "core/office/Files.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// Puts one row into a table file, so that a test can tell a kept file from a fresh copy.
void AddRow(OfficeTable& t) {
    ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    ASSERT_TRUE(t.Insert());
    t.FieldByName(t.Def().fields[0].name).SetValue(1);
    ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    t.Close();
}

int RowCount(OfficeTable& t) {
    if (!t.Open())
        return -1;
    const int n = t.RecordCount();
    t.Close();
    return n;
}

} // namespace

using FilesTest = OfficeFixture;

TEST_F(FilesTest, PreparingMakesTheFolderTreeAndTheEmptyCopiesAndKeepsWhatExists) {
    for (QString folder : OfficeFolders())
        EXPECT_TRUE(Exists(folder.replace(u'\\', u'/'))) << folder.toStdString();
    EXPECT_EQ(
        FilesIn(u"ClrData"_s),
        (QStringList{u"AAGHS.DB"_s, u"Custs.DB"_s, u"FYAA.DB"_s, u"Gonik.DB"_s, u"GonikDet.DB"_s,
                     u"Kapa.DB"_s, u"Klir.DB"_s, u"KlirDet.DB"_s, u"Praxeis.DB"_s, u"fma.DB"_s}));

    // A copy the office changed, spelt in another case, is neither replaced nor doubled.
    ASSERT_TRUE(QFile::rename(office.path() + u"/ClrData/FYAA.DB"_s,
                              office.path() + u"/ClrData/fyaa.db"_s));
    OfficeTable clean(FyaaDef(), u"ClrData\\FYAA.DB"_s);
    AddRow(clean);
    QFile::remove(office.path() + u"/ClrData/Custs.DB"_s);
    QString error;
    ASSERT_TRUE(PrepareOfficeFolder(&error)) << error.toStdString();
    EXPECT_EQ(RowCount(clean), 1);
    EXPECT_TRUE(Exists(u"ClrData/Custs.DB"_s));
    EXPECT_FALSE(Exists(u"ClrData/FYAA.DB"_s));
}

TEST_F(FilesTest, ANewActFolderGetsTheEightActTablesEmptyAndTheyOpen) {
    const QString folder = u"DATA\\000000007\\TABLES\\"_s;
    // A leftover of the same name in another case is replaced, not kept beside the copy.
    OfficeTable old(FyaaDef(), folder + u"fyaa.db"_s);
    ASSERT_TRUE(CreateTableFile(OfficePathForWrite(old.TableName()), FyaaDef()));
    AddRow(old);

    QString error;
    ASSERT_TRUE(TfiFiles::CopyCleanTables(folder, &error)) << error.toStdString();
    EXPECT_EQ(FilesIn(u"DATA/000000007/TABLES"_s),
              (QStringList{u"AAGHS.DB"_s, u"Gonik.DB"_s, u"GonikDet.DB"_s, u"Kapa.DB"_s,
                           u"Klir.DB"_s, u"KlirDet.DB"_s, u"fma.DB"_s, u"fyaa.db"_s}));
    EXPECT_EQ(RowCount(old), 0);

    Files().SetActTables(folder);
    for (OfficeTable* t :
         {&Files().tblFYAA, &Files().tblKapa, &Files().tblAAGHS, &Files().tblFMA,
          &Files().tblGonikes, &Files().tblGonikesDet, &Files().tblKlir, &Files().tblKlirDet}) {
        SCOPED_TRACE(t->TableName().toStdString());
        EXPECT_EQ(RowCount(*t), 0) << t->LastError().toStdString();
    }
}

TEST_F(FilesTest, SettingTheActTablesRenamesOnlyTheEight) {
    TfiFiles& f = Files();
    EXPECT_EQ(f.objectName(), u"fiFiles"_s);
    EXPECT_EQ(f.tblFYAA.TableName(), u"Tables\\FYAA.db"_s);
    f.SetActTables(u"DATA\\000000007\\TABLES\\"_s);
    EXPECT_EQ(f.tblFYAA.TableName(), u"DATA\\000000007\\TABLES\\Fyaa.DB"_s);
    EXPECT_EQ(f.tblKlirDet.TableName(), u"DATA\\000000007\\TABLES\\KlirDet.DB"_s);
    EXPECT_EQ(f.tblGonikesDet.TableName(), u"DATA\\000000007\\TABLES\\GonikDet.DB"_s);
    EXPECT_EQ(f.tblPraxeis.TableName(), u"Tables\\Praxeis.db"_s);
    EXPECT_EQ(f.tblCust.TableName(), u"Tables\\Custs.DB"_s);
    EXPECT_EQ(f.tblDOYS.TableName(), u"Tables\\DOYS.DB"_s);
}

TEST_F(FilesTest, RegistersAreMadeFromTheirCopiesOnlyWhenMissing) {
    QString error;
    ASSERT_TRUE(EnsurePraxeisTable(&error)) << error.toStdString();
    ASSERT_TRUE(EnsureCustsTable(&error)) << error.toStdString();
    EXPECT_EQ(FilesIn(u"Tables"_s), (QStringList{u"Custs.DB"_s, u"Praxeis.DB"_s}));
    AddRow(Files().tblPraxeis);
    AddRow(Files().tblCust);
    ASSERT_TRUE(EnsurePraxeisTable(&error));
    ASSERT_TRUE(EnsureCustsTable(&error));
    EXPECT_EQ(RowCount(Files().tblPraxeis), 1);
    EXPECT_EQ(RowCount(Files().tblCust), 1);
}

TEST_F(FilesTest, AMissingEmptyCopyIsReportedNotIgnored) {
    QFile::remove(office.path() + u"/ClrData/Praxeis.DB"_s);
    QFile::remove(office.path() + u"/ClrData/KlirDet.DB"_s);
    QString error;
    EXPECT_FALSE(EnsurePraxeisTable(&error));
    EXPECT_EQ(error, u"Λείπει το κενό αρχείο Praxeis.DB από το φάκελο ClrData."_s);
    EXPECT_FALSE(TfiFiles::CopyCleanKlir(u"DATA\\000000001\\TABLES\\"_s, &error));
    EXPECT_EQ(error, u"Λείπει το κενό αρχείο KlirDet.DB από το φάκελο ClrData."_s);
}
