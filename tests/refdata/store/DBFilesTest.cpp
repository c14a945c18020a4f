/*
 * Checks the TfiDBFiles data module, using the RefOffice fixture's office folder and its Module(),
 * Work() and files members. Construction registers the module by object name and as the global
 * DBFiles(), and opens the TOK file at once. Other tables open at first use, and the block list
 * lives in a private temporary folder made on demand. Missing or broken files are named together
 * in one message at start and again by each feature that needs them. File lookup ignores the case
 * of names, and readers copy the current rows into the working location record.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/store/RefFixture.h"
#include "refdata/store/Syn_TO_K.h"

namespace {

using DBFilesModule = reftest::RefOffice;

} // namespace

TEST_F(DBFilesModule, StartsWithTheTOKFileOpenAndTheMapTablesOpenFromTheirFirstUse) {
    test::ScriptedPrompts prompts;
    QObject owner;
    // The QObject owner is the parent; the module is deleted by hand further on, and Qt detaches
    // it from owner so it is not deleted twice.
    auto* module = new TfiDBFiles(&owner);
    EXPECT_EQ(FindByName(&owner, QStringLiteral("fidbfiles")), module);
    EXPECT_EQ(&::DBFiles(), module);
    // On failure, the unexpected messages are printed one per line.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(module->MissingFiles().isEmpty());
    EXPECT_TRUE(RefData().TOK.Ready());
    // OpenForTheRun opens a map table on demand and reports success.
    for (RefTable* t : {&module->tblAllDrom, &module->tblOT_Katax}) {
        EXPECT_FALSE(t->IsOpen());
        EXPECT_TRUE(module->OpenForTheRun(*t));
        EXPECT_TRUE(t->IsOpen());
    }
    EXPECT_FALSE(module->tblDimoi.IsOpen());
    EXPECT_FALSE(module->tblZones.IsOpen());
    // tblDromoi has no table name until one is set, so Open fails with a reason in LastError.
    EXPECT_EQ(module->tblDromoi.TableName(), QString());
    EXPECT_FALSE(module->tblDromoi.Open());
    EXPECT_FALSE(module->tblDromoi.LastError().isEmpty());
    delete module;
    // Deleting the module unregisters the global and closes TOK.
    EXPECT_FALSE(DBFilesExist());
    EXPECT_FALSE(RefData().TOK.IsOpen());
}

// The block list is scratch of this run, made at its first use: never at start, never a fixed
// folder shared by every user.
TEST_F(DBFilesModule, TheBlockListLivesInAPrivateFolderOfTheRunFromItsFirstUse) {
    // No name before the first PrepareTempSqr; a second call keeps the same file.
    EXPECT_TRUE(Module().tblTSqr.TableName().isEmpty());
    ASSERT_TRUE(Module().PrepareTempSqr());
    const QString path = Module().tblTSqr.FilePath();
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(Module().PrepareTempSqr()); // made once
    EXPECT_EQ(Module().tblTSqr.FilePath(), path);
    EXPECT_FALSE(path.startsWith(office.path()));
    EXPECT_FALSE(path.contains(QStringLiteral("KVTemp"), Qt::CaseInsensitive));
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // The folder must deny group read and any access for others.
    EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
    RefTable& list = Module().tblTSqr;
    ASSERT_TRUE(list.Open()) << list.LastError().toStdString();
    EXPECT_EQ(list.RecordCount(), 0);
    ASSERT_TRUE(list.Insert());
    // A row is written so the table is shown to be usable, not just openable.
    list.FieldByName(QStringLiteral("Dromos1")).SetString(QStringLiteral("ΑΝΘΕΩΝ"));
    ASSERT_TRUE(list.Post()) << list.LastError().toStdString();
    list.Close();
    // Destroying the module removes the folder with the file in it.
    files.reset();
    EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath()));
}

// Two files are removed and Kapod.DB is overwritten with junk. One start-up message names all
// three by relative path, and intact files such as Dimoi are left out.
TEST_F(DBFilesModule, MissingOrBrokenFilesAreNamedOnceAtStartAndAgainWhenNeeded) {
    ASSERT_TRUE(QFile::remove(office.path() + QStringLiteral("/DBCnst16/Zones_2018.DB")));
    ASSERT_TRUE(QFile::remove(office.path() + QStringLiteral("/DBCnst16/TOK2002.TXT")));
    office.WriteFile(QStringLiteral("DBCnst16/Kapod.DB"), "not a table");
    test::ScriptedPrompts prompts;
    Module();
    ASSERT_EQ(prompts.texts().size(), 1);
    const QString shown = prompts.texts().first();
    for (const char* name :
         {"DBCnst16\\Zones_2018.DB", "DBCnst16\\TOK2002.TXT", "DBCnst16\\Kapod.DB"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(shown.contains(QStringLiteral("Dimoi")));
    EXPECT_EQ(Module().MissingFiles().size(), 3);

    // The features that need them say so instead of computing with nothing.
    EXPECT_FALSE(Module().CheckTOK());
    EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("TOK2002.TXT")));
    // Preset to 7 so the check shows InterpolateTO leaves the result alone when it reports
    // kTOKNoFile.
    qint32 to = 7;
    qint32 err = 0;
    InterpolateTO(1200, 3600, to, err);
    EXPECT_EQ(err, kTOKNoFile);
    EXPECT_EQ(to, 7);
    // The 2019 date fails and names Zones_2018.DB, while the 2017 date still opens, so the zone
    // file needed depends on the date.
    EXPECT_FALSE(Module().OpenZoneTables(94, QStringLiteral("2019/03/01")));
    EXPECT_TRUE(prompts.texts().last().contains(QStringLiteral("Zones_2018.DB")));
    EXPECT_FALSE(Module().tblSqr.IsOpen());
    EXPECT_TRUE(Module().OpenZoneTables(94, QStringLiteral("2017/03/01")));
}

// Start-up reads only the files' first bytes: a table file holding other fields is named when
// it is first opened.
TEST_F(DBFilesModule, AWrongTableIsNamedWhenFirstOpened) {
    const QString kapod = office.path() + QStringLiteral("/DBCnst16/Kapod.DB");
    ASSERT_TRUE(QFile::remove(kapod));
    // Dimoi's bytes pass the start-up header check but carry other fields, so only tblKoinot's
    // opening fails and names Kapod.
    ASSERT_TRUE(QFile::copy(office.path() + QStringLiteral("/DBCnst16/Dimoi.DB"), kapod));
    test::ScriptedPrompts prompts;
    EXPECT_TRUE(Module().MissingFiles().isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(Module().tblKoinot.OpenOrReport());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains(QStringLiteral("Kapod")));
}

TEST_F(DBFilesModule, FindsItsFilesWhateverTheCaseOfTheirNames) {
    // A lower-case folder and file name must still be found, which matters on case-sensitive file
    // systems.
    ASSERT_TRUE(QDir(office.path()).rename(QStringLiteral("DBCnst16"), QStringLiteral("dbcnst16")));
    ASSERT_TRUE(QDir(office.path())
                    .rename(QStringLiteral("DBConst/Maps/OT_Katax.DB"),
                            QStringLiteral("DBConst/Maps/ot_katax.db")));
    test::ScriptedPrompts prompts;
    EXPECT_TRUE(Module().MissingFiles().isEmpty())
        << Module().MissingFiles().join(' ').toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(Module().OpenZoneTables(94, QStringLiteral("2017/03/01")));
}

TEST_F(DBFilesModule, ReadersCopyTheCurrentRowsIntoTheLocation) {
    TfiDBFiles& m = Module();
    ASSERT_TRUE(m.tblDimoi.Open());
    ASSERT_TRUE(m.tblDimoi.FindKey({94}));
    // Copies the row found for 94 into the working location record.
    m.ReadDimosRecord();
    const RecordImage& w = Work().Image;
    EXPECT_EQ(w.Get(LocationLayout::DimosCode), 94);
    EXPECT_EQ(w.Get(LocationLayout::Periferia), QStringLiteral("ΠΕΡΙΦΕΡΕΙΑ ΔΟΚΙΜΗΣ"));
    EXPECT_EQ(w.Get(LocationLayout::Dimos), QStringLiteral("ΔΗΜΟΣ ΔΟΚΙΜΗΣ"));
    EXPECT_EQ(w.Get(LocationLayout::Oikismos), QStringLiteral("ΔΟΚΙΜΗ"));
    EXPECT_EQ(w.Get(LocationLayout::ProgramCode), 94);

    // The path is relative to the office folder, with backslash separators.
    m.tblDromoi.SetTableName(QStringLiteral("DBCnst16\\0094\\Dromoi"));
    ASSERT_TRUE(m.tblDromoi.Open());
    // Finds the street nearest to the prefix within municipality 94, and ReadDromosRecord copies
    // that row.
    ASSERT_TRUE(m.FindNearestDromos(94, QStringLiteral("ΛΕΩ")));
    m.ReadDromosRecord();
    EXPECT_EQ(w.Get(LocationLayout::MainDistrict), 94);
    EXPECT_EQ(w.Get(LocationLayout::MainName), QStringLiteral("ΛΕΩΦΟΡΟΣ ΑΓΩΝΙΣΤΩΝ ΕΘΝΙΚΗΣ ΑΝΤ"));
    EXPECT_EQ(w.Get(LocationLayout::MainCode), 8);

    ASSERT_TRUE(m.FindNearestDromos(94, QStringLiteral("Δ'")));
    EXPECT_EQ(m.tblDromoi.FieldByName(QStringLiteral("F3")).AsInteger(), 6);
    // No name at or after "Ω" exists, so the search fails and leaves the table at Eof.
    EXPECT_FALSE(m.FindNearestDromos(94, QStringLiteral("Ω")));
    EXPECT_TRUE(m.tblDromoi.Eof());
}
