/*
 * Exercises the office file layer on the temporary office of OfficeFixture. It prepares the folder
 * tree and the empty copies in ClrData, and copies those copies into an act's TABLES folder. It
 * points TfiFiles' eight act tables there, makes the register tables, rebuilds damaged empty
 * copies and clears a killed run's leftovers. AddRow and RowCount each open an OfficeTable, add or
 * count rows and close it. This lets a test tell a kept file (one row) from a fresh copy (none).
 * Names handed to the program use backslashes, while checks on disk use slashes under
 * office.path().
 */
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/office/Files.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "platform/base/Leftovers.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// Puts one row into a table file, so that a test can tell a kept file from a fresh copy.
void AddRow(OfficeTable& t) {
    // An ASSERT in a helper returns from the helper alone, so the calling test goes on and fails
    // later on its row count.
    ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    ASSERT_TRUE(t.Insert());
    t.FieldByName(t.Def().fields[0].name).SetValue(1);
    ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    t.Close();
}

// -1 when the table will not open, so a failed open is never mistaken for an empty table.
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
    // OfficeFolders gives backslashed names, turned to slashes in place before the check on disk.
    for (QString folder : OfficeFolders())
        EXPECT_TRUE(Exists(folder.replace(u'\\', u'/'))) << folder.toStdString();
    EXPECT_EQ(
        FilesIn(u"ClrData"_s),
        (QStringList{u"AAGHS.DB"_s, u"Custs.DB"_s, u"FYAA.DB"_s, u"Gonik.DB"_s, u"GonikDet.DB"_s,
                     u"Kapa.DB"_s, u"Klir.DB"_s, u"KlirDet.DB"_s, u"Praxeis.DB"_s, u"fma.DB"_s}));

    // A copy the office changed, spelt in another case, is neither replaced nor doubled.
    ASSERT_TRUE(QFile::rename(office.path() + u"/ClrData/FYAA.DB"_s,
                              office.path() + u"/ClrData/fyaa.db"_s));
    // Named in the upper case that no longer exists on disk, so the row reaches fyaa.db only if
    // the lookup ignores case; the count of 1 after preparing proves the file was kept.
    OfficeTable clean(FyaaDef(), u"ClrData\\FYAA.DB"_s);
    AddRow(clean);
    QFile::remove(office.path() + u"/ClrData/Custs.DB"_s);
    QString error;
    ASSERT_TRUE(PrepareOfficeFolder(&error)) << error.toStdString();
    EXPECT_EQ(RowCount(clean), 1);
    EXPECT_TRUE(Exists(u"ClrData/Custs.DB"_s));
    // Preparing made the missing Custs.DB again, but put no FYAA.DB beside the renamed fyaa.db.
    EXPECT_FALSE(Exists(u"ClrData/FYAA.DB"_s));
}

TEST_F(FilesTest, ANewActFolderGetsTheEightActTablesEmptyAndTheyOpen) {
    const QString folder = u"DATA\\000000007\\TABLES\\"_s;
    // A file of the same name in another case is never replaced, nor kept beside a copy.
    OfficeTable old(FyaaDef(), u"DATA\\000000008\\TABLES\\fyaa.db"_s);
    // Made straight from the definition at the write path, so the act folder holds only this
    // lower-case file.
    ASSERT_TRUE(CreateTableFile(OfficePathForWrite(old.TableName()), FyaaDef()));
    AddRow(old);
    QString error;
    EXPECT_FALSE(TfiFiles::CopyCleanFyaa(u"DATA\\000000008\\TABLES\\"_s, &error));
    EXPECT_EQ(error, u"Το αρχείο %1 υπάρχει ήδη και δεν αντικαταστάθηκε."_s.arg(
                         office.path() + u"/DATA/000000008/TABLES/fyaa.db"_s));
    // The refusal leaves the folder as it was: no second FYAA.DB beside fyaa.db.
    EXPECT_EQ(FilesIn(u"DATA/000000008/TABLES"_s), QStringList{u"fyaa.db"_s});
    EXPECT_EQ(RowCount(old), 1);

    ASSERT_TRUE(TfiFiles::CopyCleanTables(folder, &error)) << error.toStdString();
    EXPECT_EQ(FilesIn(u"DATA/000000007/TABLES"_s),
              (QStringList{u"AAGHS.DB"_s, u"FYAA.DB"_s, u"Gonik.DB"_s, u"GonikDet.DB"_s,
                           u"Kapa.DB"_s, u"Klir.DB"_s, u"KlirDet.DB"_s, u"fma.DB"_s}));

    // SetActTables only renames the tables. Opening each below shows the eight copies match their
    // definitions and hold no rows.
    Files().SetActTables(folder);
    for (OfficeTable* t :
         {&Files().tblFYAA, &Files().tblKapa, &Files().tblAAGHS, &Files().tblFMA,
          &Files().tblGonikes, &Files().tblGonikesDet, &Files().tblKlir, &Files().tblKlirDet}) {
        SCOPED_TRACE(t->TableName().toStdString());
        EXPECT_EQ(RowCount(*t), 0) << t->LastError().toStdString();
    }
}

// Before SetActTables the act tables sit under "Tables\". Afterwards only the eight take the act
// folder, each under its copy's spelling, so tblGonikesDet becomes GonikDet.DB.
TEST_F(FilesTest, SettingTheActTablesRenamesOnlyTheEight) {
    TfiFiles& f = Files();
    EXPECT_EQ(f.objectName(), u"fiFiles"_s);
    EXPECT_EQ(f.tblFYAA.TableName(), u"Tables\\FYAA.DB"_s);
    f.SetActTables(u"DATA\\000000007\\TABLES\\"_s);
    EXPECT_EQ(f.tblFYAA.TableName(), u"DATA\\000000007\\TABLES\\FYAA.DB"_s);
    EXPECT_EQ(f.tblKlirDet.TableName(), u"DATA\\000000007\\TABLES\\KlirDet.DB"_s);
    EXPECT_EQ(f.tblGonikesDet.TableName(), u"DATA\\000000007\\TABLES\\GonikDet.DB"_s);
    EXPECT_EQ(f.tblPraxeis.TableName(), u"Tables\\Praxeis.DB"_s);
    EXPECT_EQ(f.tblCust.TableName(), u"Tables\\Custs.DB"_s);
    EXPECT_EQ(f.tblDOYS.TableName(), u"Tables\\DOYS.DB"_s);
}

TEST_F(FilesTest, RegistersAreMadeFromTheirCopiesOnlyWhenMissing) {
    QString error;
    // The first calls make both registers from their ClrData copies. The second pair, after a row
    // is added to each, must keep those rows.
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
    // CopyCleanKlir fails naming KlirDet.DB, the one of its files removed here, with the same
    // message form.
    EXPECT_FALSE(TfiFiles::CopyCleanKlir(u"DATA\\000000001\\TABLES\\"_s, &error));
    EXPECT_EQ(error, u"Λείπει το κενό αρχείο KlirDet.DB από το φάκελο ClrData."_s);
}

namespace {

// A damaged, wrong or filled empty copy in "ClrData\" never reaches an act: it is checked
// before use, made again from its definition, and the user is told once.
TEST_F(FilesTest, ADamagedEmptyCopyIsRebuiltBeforeUse) {
    const QString folder = u"DATA\\000000007\\TABLES\\"_s;
    struct Case {
        const char* name;
        QString file;
        std::function<void()> damage;
    } cases[] = {
        {"not a database", u"FYAA.DB"_s,
         [&] {
             QByteArray bytes = office.ReadFile(u"ClrData/FYAA.DB"_s);
             // Overwrites the first 16 bytes so the file no longer begins as a table file.
             bytes.replace(0, 16, QByteArray(16, 'x'));
             office.WriteFile(u"ClrData/FYAA.DB"_s, bytes);
         }},
        {"pages damaged", u"Kapa.DB"_s,
         [&] {
             QByteArray bytes = office.ReadFile(u"ClrData/Kapa.DB"_s);
             // Keeps the first 4096 bytes and changes every seventh byte after them.
             for (qsizetype i = 4096; i < bytes.size(); i += 7)
                 bytes[i] = char(0xA5);
             office.WriteFile(u"ClrData/Kapa.DB"_s, bytes);
         }},
        {"another table's fields", u"fma.DB"_s,
         [&] {
             QFile::remove(office.path() + u"/ClrData/fma.DB"_s);
             // A sound table file under fma's name, but with Klir's fields.
             ASSERT_TRUE(CreateTableFile(office.path() + u"/ClrData/fma.DB"_s, KlirDef()));
         }},
        {"not empty", u"AAGHS.DB"_s,
         [&] {
             // Sound and of the right kind, but no longer empty.
             OfficeTable t(AaghsDef(), u"ClrData\\AAGHS.DB"_s);
             AddRow(t);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        // A recorder per case, so texts() holds only this case's messages.
        test::ScriptedPrompts own;
        QString error;
        ASSERT_TRUE(TfiFiles::CopyCleanFile(c.file, folder, &error)) << error.toStdString();
        ASSERT_EQ(own.texts().size(), 1);
        EXPECT_TRUE(own.texts()[0].startsWith(
            u"Το κενό αρχείο %1/ClrData/%2 ήταν κατεστραμμένο"_s.arg(office.path(), c.file)))
            << own.texts()[0].toStdString();
        const TableDef* def = nullptr;
        // Keeps the definition whose file name matches; def stays null if CleanTables has none.
        for (const CleanTable& t : CleanTables())
            def = t.fileName == c.file ? t.def : def;
        ASSERT_NE(def, nullptr);
        EXPECT_TRUE(CheckTableFile(office.path() + u"/ClrData/"_s + c.file, *def, &error))
            << error.toStdString();
        Table copy;
        ASSERT_TRUE(copy.Open(office.path() + u"/DATA/000000007/TABLES/"_s + c.file, *def))
            << copy.LastError().toStdString();
        EXPECT_EQ(copy.RecordCount(), 0);
        // Sound now: the next copy says nothing.
        QFile::remove(office.path() + u"/DATA/000000007/TABLES/"_s + c.file);
        // The act copy was removed first, since an existing file at the target is not replaced and
        // the copy would fail for that instead.
        ASSERT_TRUE(TfiFiles::CopyCleanFile(c.file, folder, &error));
        EXPECT_EQ(own.texts().size(), 1);
    }
}

} // namespace

namespace {

// What a killed run left behind goes at the next start: temporary files of its saves (not a
// save in progress, which is recent) and its scratch folder (not a running copy's).
TEST_F(FilesTest, LeftoversOfAKilledRunAreRemovedAtTheNextStart) {
    // An hour back, so the leftovers look old. PARAM/Symb.Prm.NoW123, written afterwards with the
    // current time, stands for a save in progress and is kept.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList leftovers = {u"PARAM/Symb.Prm.aB3xYz"_s, u"LastPraxi.ini.Q1w2E3"_s,
                                   u"Tables/kF93jd.tmp"_s, u"Tables/Praxeis.DB.4242.copy"_s,
                                   u"ClrData/x7Y8z9.tmp"_s};
    const QStringList kept = {u"PARAM/Symb.Prm"_s, u"PARAM/Symb.Prm.bak"_s, u"PARAM/notes.tmp"_s,
                              u"Tables/Custs.DB"_s};
    for (const QString& f : leftovers + kept) {
        office.WriteFile(f, "x");
        QFile file(office.path() + u'/' + f);
        // setFileTime needs an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    office.WriteFile(u"PARAM/Symb.Prm.NoW123"_s, "being saved right now");

    // A scratch folder of a run long gone (no process has id 0x7FFFFFF0), and this run's own.
    const QString dead = QDir::tempPath() + u"/ilvaro-scratch-2147483632-abcdef"_s;
    // The subfolder makes the removal recursive.
    ASSERT_TRUE(QDir().mkpath(dead + u"/sub"_s));
    // This run's own scratch folder from the same template; it must survive.
    QTemporaryDir mine(ScratchFolderTemplate());
    ASSERT_TRUE(mine.isValid());

    RemoveLeftovers();
    for (const QString& f : leftovers)
        EXPECT_FALSE(Exists(f)) << f.toStdString();
    for (const QString& f : kept + QStringList{u"PARAM/Symb.Prm.NoW123"_s})
        EXPECT_TRUE(Exists(f)) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo::exists(mine.path()));
}

} // namespace
