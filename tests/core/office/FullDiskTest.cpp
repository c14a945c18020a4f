/*
 * Checks that each writer of an office file fails without harm when the disk is full. Each case
 * seeds its file with "old" and runs the write under a three-byte file size limit. It then expects
 * a message with the file's native full path, the Greek full-disk reason and no English error
 * word, and the file left as it was. The same write, run again without the limit, must succeed and
 * change the file. A second test fills a table past the limit and expects a two-line report: a
 * Greek line naming the table, then the engine's text.
 */
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "core/acts/ActRegister.h"
#include "core/office/Markers.h"
#include "core/office/NotaryRecord.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "core/overview/ActNotes.h"
#include "core/parties/DOYSData.h"
#include "platform/table/Table.h"

// With the disk full, every file of the office that the program rewrites keeps its old content
// and the failure is reported with the file's real path.

namespace {

// Adds nothing to OfficeFixture, so each test gets a fresh office, reset core state and the fixed
// clock.
class FullDiskTest : public OfficeFixture {};

TEST_F(FullDiskTest, WritersKeepTheOldFileAndNameIt) {
    // One writer per case: a label for SCOPED_TRACE, the file it must rewrite, and a call that
    // returns true on success and fills the error text on failure.
    struct Case {
        const char* name;
        QString file; // real relative path
        std::function<bool(QString*)> write;
    } cases[] = {
        {"notes", u"DATA/000000001/TABLES/Details.txt"_s,
         [](QString* e) { return WriteActNotes(u"000000001"_s, u"νέες σημειώσεις"_s, e); }},
        {"last act", u"LastPraxi.ini"_s,
         [](QString* e) { return SaveLastAct(u"2024/03/05"_s, u"000000007"_s, e); }},
        {"notary", u"PARAM/Symb.Prm"_s,
         [](QString* e) {
             // Sets a name so the record holds data of its own before it is saved.
             Core().NotaryRecord.SetName(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
             return SaveNotaryRecord(e);
         }},
        {"marker", u"OpenPraxi.ini"_s,
         [](QString* e) { return SetMarker(OpenPraxiMarker, true, e); }},
        {"tax offices", u"doys.txt"_s,
         [](QString* e) {
             // One code and name pair is enough, since the seeded "old" is exactly 3 bytes and any
             // new content of 4 bytes or more runs into the limit.
             return ExportDOYS({{u"1101"_s, u"Α ΑΘΗΝΩΝ"_s}}, e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        office.WriteFile(c.file, "old");
        // The outcome comes back as text: the writer's error, or the marker "reported success",
        // which contains no path and so fails the checks below.
        const std::optional<QString> said = test::RunWithFileSizeLimit(3, [&] {
            QString error;
            return c.write(&error) ? u"reported success"_s : error;
        });
        ASSERT_TRUE(said.has_value());
        // The path is built as the user sees it: office root, a slash, the relative path, then
        // native separators, which turn the slashes into backslashes on Windows.
        EXPECT_TRUE(said->contains(QDir::toNativeSeparators(office.path() + u'/' + c.file)))
            << said->toStdString();
        // The reason in Greek, not the system's "Unknown error".
        EXPECT_TRUE(said->contains(u"ο δίσκος είναι γεμάτος"_s)) << said->toStdString();
        // Matching "rror" catches both "Error" and "error" in system text.
        EXPECT_FALSE(said->contains(u"rror"_s)) << said->toStdString();
        EXPECT_EQ(office.ReadFile(c.file), "old");
        // The same write goes through with room on the disk.
        QString error;
        // Without the limit the very same call must succeed, so the earlier failure can only come
        // from the limit.
        EXPECT_TRUE(c.write(&error)) << error.toStdString();
        EXPECT_NE(office.ReadFile(c.file), "old");
    }
}

TEST_F(FullDiskTest, ATableThatCannotBeWrittenSaysWhyInGreekWithTheEngineBelow) {
    const QString path = OfficePathForWrite(u"Tables\\DOYS.db"_s);
    // The table is created before the limit applies, so only the rows added below run into it.
    ASSERT_TRUE(CreateTableFile(path, DOYSDef()));
    const std::optional<QString> said = test::RunWithFileSizeLimit(3, [&] {
        Table t;
        if (!t.Open(path, DOYSDef()))
            return t.LastError();
        // 200 rows, each with a 50-character name, outgrow three bytes long before the loop ends;
        // whichever of Open, Insert or Post fails first supplies the message.
        for (int n = 0; n < 200; ++n) {
            if (!t.Insert())
                return t.LastError();
            t.FieldByName(u"Code"_s).SetString(QString::number(n));
            t.FieldByName(u"Name"_s).SetString(QString(50, u'Δ'));
            if (!t.Post())
                return t.LastError();
        }
        // Reached only if every row posts, and then the two-line check below fails, since this
        // text has one line.
        return u"reported success"_s;
    });
    ASSERT_TRUE(said.has_value());
    // What failed and why in Greek; the engine's words only below.
    const QStringList lines = said->split(u'\n');
    ASSERT_EQ(lines.size(), 2) << said->toStdString();
    // The expected prefix stops at the opening parenthesis, so the rest of the first line is left
    // unchecked.
    EXPECT_TRUE(lines[0].startsWith(u"Δεν ήταν δυνατή η ανάγνωση ή η εγγραφή του πίνακα %1: ο "
                                    u"δίσκος ανέφερε σφάλμα (μπορεί να είναι γεμάτος"_s.arg(path)))
        << said->toStdString();
    // The engine line must not carry the "Unable to" wording.
    EXPECT_FALSE(lines[1].contains(u"Unable to"_s)) << said->toStdString();
}

} // namespace
