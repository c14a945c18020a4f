/*
 * Checks how writers and readers cope with entries planted in the shared office folder: a symbolic
 * link at a file or at its first folder, and a FIFO under a file's name. Real turns an
 * office-relative path into a full one, and Plant clears what stands there and puts a link in its
 * place. Each writer must fail with an error naming the link as a symbolic link, leaving the
 * linked-to temporary folder holding only its unchanged victim file. Each reader must return
 * without blocking and raise one prompt naming the pipe and saying FIFO.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/acts/ActRegister.h"
#include "core/office/Markers.h"
#include "core/office/NotaryRecord.h"
#include "core/office/OfficeFixture.h"
#include "core/office/Params.h"
#include "core/online/OnlineSettings.h"
#include "core/overview/ActNotes.h"
#include "core/parties/DOYSData.h"
#include "core/widgets/LHelp.h"

// An office folder is shared: another member may plant a link that sends a write outside it,
// or a pipe that never answers a read. The program writes nothing through the one and waits
// on nothing at the other, and names the file either way.

namespace {

class ForeignFiles : public OfficeFixture {
protected:
    QString Real(const QString& relative) const { return office.path() + u'/' + relative; }

    // Replaces what stands at relative with a link to target.
    void Plant(const QString& relative, const QString& target) {
        // Both removals run because the path may hold a folder or a file from the office or an
        // earlier case. The parent is made so the link can be created where no folder stood.
        const QString path = Real(relative);
        QDir(path).removeRecursively();
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    }
};

TEST_F(ForeignFiles, WritersRefuseALinkAtTheFileOrAtItsFolder) {
    struct Case {
        const char* name;
        QString file;   // real relative path
        QString folder; // its first folder, empty at the top of the office
        std::function<bool(QString*)> write;
    } cases[] = {
        {"notes", u"DATA/000000001/TABLES/Details.txt"_s, u"DATA"_s,
         [](QString* e) { return WriteActNotes(u"000000001"_s, u"σημειώσεις"_s, e); }},
        {"last act",
         u"LastPraxi.ini"_s,
         {},
         [](QString* e) { return SaveLastAct(u"2024/03/05"_s, u"000000007"_s, e); }},
        {"notary", u"PARAM/Symb.Prm"_s, u"PARAM"_s, [](QString* e) { return SaveNotaryRecord(e); }},
        {"servers", u"PARAM/Online.ini"_s, u"PARAM"_s,
         [](QString* e) {
             return SaveOnlineAddresses({u"https://a.example"_s, {}}, e);
         }},
        {"marker",
         u"OpenPraxi.ini"_s,
         {},
         [](QString* e) { return SetMarker(OpenPraxiMarker, true, e); }},
        {"tax offices",
         u"doys.txt"_s,
         {},
         [](QString* e) {
             return ExportDOYS({{u"1101"_s, u"Α ΑΘΗΝΩΝ"_s}}, e);
         }},
        {"empty table into an act", u"DATA/000000002/TABLES/FYAA.db"_s, u"DATA"_s,
         [](QString* e) {
             return TfiFiles::CopyCleanFile(u"FYAA.db"_s, u"DATA\\000000002\\TABLES\\"_s, e);
         }},
    };
    for (const Case& c : cases) {
        // Each writer meets the link at its file and at its first folder; files at the top of the
        // office have no folder case.
        for (const bool atFolder : {false, true}) {
            if (atFolder && c.folder.isEmpty())
                continue;
            SCOPED_TRACE(std::string(c.name) + (atFolder ? ", folder" : ", file"));
            QTemporaryDir outside;
            QFile victim(outside.filePath(u"victim"_s));
            ASSERT_TRUE(victim.open(QIODevice::WriteOnly) && victim.write("victim") == 6);
            victim.close();
            const QString link = atFolder ? c.folder : c.file;
            Plant(link, atFolder ? outside.path() : victim.fileName());

            QString error;
            EXPECT_FALSE(c.write(&error));
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(Real(link))))
                << error.toStdString();
            EXPECT_TRUE(error.contains(u"συμβολικός σύνδεσμος"_s)) << error.toStdString();
            // Nothing new appeared beside the victim, so no write went through the link.
            EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList{u"victim"_s});
            ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
            EXPECT_EQ(victim.readAll(), "victim");
            victim.close();
            // The link goes before the next round, which plants its own.
            QFile::remove(Real(link));
        }
    }
}

// A pipe (FIFO) under the name of a parameter, help, settings or notes file.
TEST_F(ForeignFiles, ReadersNameAPipeInsteadOfWaitingOnIt) {
    const struct {
        QString file;
        std::function<void()> read;
    } cases[] = {
        {u"PARAM/AAParams.Prm"_s, [] { TfiParams::LoadParams(); }},
        {u"PARAM/Symb.Prm"_s, [] { LoadNotaryRecord(); }},
        {u"PARAM/Follder.Prm"_s, [] { LoadTemplatesFolder(); }},
        {u"PARAM/LhFYAA.TXT"_s, [] { ShowHelpSection(u"Param\\LhFYAA.TXT"_s, u"[S]1"_s); }},
        {u"PARAM/Online.ini"_s, [] { ReadOnlineAddresses(); }},
        {u"DATA/000000001/TABLES/Details.txt"_s, [] { ReadActNotes(u"000000001"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString fifo = Real(c.file);
        test::MakeFifo(fifo);
        // The fixture's recorder keeps every earlier prompt, so the count is taken relative to
        // this case.
        const size_t before = prompts.asked().size();
        EXPECT_TRUE(test::ReturnsWithoutWaiting(fifo, c.read));
        ASSERT_EQ(prompts.asked().size(), before + 1);
        const QString said = prompts.asked().back().text;
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(fifo))) << said.toStdString();
        EXPECT_TRUE(said.contains(u"FIFO"_s)) << said.toStdString();
        QFile::remove(fifo);
    }
}

} // namespace
