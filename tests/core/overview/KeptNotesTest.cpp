#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

#include "common/TestSupport.h"
#include "core/acts/ActFixture.h"
#include "core/acts/ActNotesSwap.h"
#include "core/office/TableDefs.h"
#include "core/overview/PraxiInfo.h"

// Notes that a save kept beside the notes file, for the act's next opening to put in place, are
// the act's latest: while they wait, the overview shows them, and what the clerk saves builds on
// them, so nothing a save said was kept is lost.

namespace {

class KeptNotesTest : public ActFixture {
protected:
    ~KeptNotesTest() override { form.reset(); }

    // The overview opened afresh, as the clerk opens it again; its notes box.
    QPlainTextEdit* OpenOverview() {
        form.reset();
        form = std::make_unique<TfiPraxiInfo>();
        return test::Find<QPlainTextEdit>(form.get(), u"mmIlvaroDetails"_s);
    }
    QLabel* Notice() const { return test::Find<QLabel>(form.get(), u"lbNotesKept"_s); }
    void AddNotes(QPlainTextEdit* notes, const QString& line) {
        notes->moveCursor(QTextCursor::End);
        notes->insertPlainText(line); // as typed
        test::Click(form.get(), u"btSaveGenika"_s);
    }
    void ReopenAct() { ASSERT_TRUE(FindActByKey(Core().CurPraxi.CrDate(), id)); }
    // A folder in the notes file's place: no notes can take it.
    void BlockNotesFile() {
        ASSERT_TRUE(QFile::remove(office.path() + u'/' + notesFile));
        ASSERT_TRUE(QDir(office.path()).mkpath(notesFile + u"/inside"_s));
    }
    QStringList Staged() const {
        return FilesIn(u"DATA/000000001/TABLES"_s).filter(u"details.txt."_s, Qt::CaseInsensitive);
    }

    const QString id = u"000000001"_s;
    const QString notesFile = u"DATA/000000001/TABLES/Details.txt"_s;
    const QString kept = u"Τα υπόλοιπα στοιχεία της πράξης αποθηκεύτηκαν. Οι σημειώσεις"_s;
    std::unique_ptr<TfiPraxiInfo> form;
};

// Notes kept by a save, that the next opening cannot put in place either, are shown and edited
// in the overview, opened again with the act open or after the act is opened again; the opening
// that can write puts the latest in place, the first addition in it.
TEST_F(KeptNotesTest, KeptNotesAreShownAndEditedUntilAnOpeningPutsThemInPlace) {
    office.WriteFile(notesFile, "παλιές");
    QPlainTextEdit* notes = OpenOverview();
    BlockNotesFile();
    AddNotes(notes, u"\nπρώτη"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(kept)) << prompts.texts()[0].toStdString();

    notes = OpenOverview();
    EXPECT_EQ(notes->toPlainText(), u"παλιές\nπρώτη"_s);
    EXPECT_FALSE(notes->isReadOnly());
    EXPECT_TRUE(Notice()->isHidden());

    ReopenAct(); // cannot put them in place, and says so
    ASSERT_EQ(prompts.texts().size(), 2);
    notes = OpenOverview();
    EXPECT_EQ(notes->toPlainText(), u"παλιές\nπρώτη"_s);
    EXPECT_FALSE(notes->isReadOnly());
    AddNotes(notes, u"\nδεύτερη"_s);
    ASSERT_EQ(prompts.texts().size(), 3);
    EXPECT_TRUE(prompts.texts()[2].startsWith(kept)) << prompts.texts()[2].toStdString();
    EXPECT_EQ(OpenOverview()->toPlainText(), u"παλιές\nπρώτη\nδεύτερη"_s);

    ASSERT_TRUE(QDir(office.path() + u'/' + notesFile).removeRecursively());
    ReopenAct();
    EXPECT_EQ(office.ReadFile(notesFile), u"παλιές\nπρώτη\nδεύτερη"_s.toUtf8());
    EXPECT_EQ(Staged(), QStringList());
    EXPECT_EQ(OpenOverview()->toPlainText(), u"παλιές\nπρώτη\nδεύτερη"_s);
    EXPECT_EQ(prompts.texts().size(), 3);
}

// Kept notes that cannot be read are shown as unread notes are: nothing shown, read-only, with
// the notice; a save of the act's other data leaves them waiting.
TEST_F(KeptNotesTest, KeptNotesThatCannotBeReadAreOnlyShownAndStayKept) {
    office.WriteFile(notesFile, "παλιές");
    const QString staged = u"Details.txt.k2x9ab.new"_s;
    ASSERT_TRUE(QDir(office.path()).mkpath(u"DATA/000000001/TABLES/"_s + staged + u"/inside"_s));
    {
        Table t;
        ASSERT_TRUE(t.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()));
        ASSERT_TRUE(t.PutSideRow(NotesSwapDef(), {id, staged})) << t.LastError().toStdString();
    }

    QPlainTextEdit* notes = OpenOverview();
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_FALSE(Notice()->isHidden());
    EXPECT_TRUE(Notice()->text().contains(u"δεν διαβάστηκε"_s)) << Notice()->text().toStdString();
    EXPECT_TRUE(Notice()->text().contains(staged)) << Notice()->text().toStdString();
    ASSERT_EQ(prompts.texts().size(), 1); // why it was not read

    test::Find<QLineEdit>(form.get(), u"edSymbNo"_s)->setText(u"12"_s);
    test::Click(form.get(), u"btSaveGenika"_s);
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[1].contains(u"έμειναν όπως ήταν"_s))
        << prompts.texts()[1].toStdString();
    EXPECT_EQ(Core().CurPraxi.SymbNo(), 12);
    EXPECT_EQ(KeptActNotes(id, nullptr).value_or(QString()).section(u'/', -1), staged);
    EXPECT_EQ(office.ReadFile(notesFile), "παλιές"_ba);
}

} // namespace
