#include <csignal>
#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "core/acts/ActFixture.h"
#include "core/acts/ActRegister.h"
#include "core/office/TableDefs.h"
#include "core/overview/ActGeneral.h"
#include "core/overview/ActNotes.h"
#include "platform/record/Cp1253.h"

// The act's own data and notes, as the overview's general page saves them.

namespace {

class ActGeneralTest : public ActFixture {
protected:
    QString StoredField(const QString& field) {
        OfficeTable& t = Files().tblPraxeis;
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()}));
        const QString value = t.FieldByName(field).AsString();
        t.Close();
        return value;
    }
    static ActGeneral Values() {
        ActGeneral v;
        v.Descr = u"ΑΓΟΡΑΠΩΛΗΣΙΑ"_s;
        v.AxiesCalcDate = u"2019/01/01"_s;
        v.SymbNo = 4521;
        v.SymbDate = u"2019/02/03"_s;
        v.Notes = u"Πρώτη γραμμή\nδεύτερη"_s;
        return v;
    }
    static bool Marked() {
        Table t;
        EXPECT_TRUE(t.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()));
        return t.HasSideRow(NotesSwapDef(), {Core().CurPraxi.IlvaroID()}).value_or(true);
    }
    // The staged notes beside the notes file, each save's under a name of its own.
    QStringList StagedFiles() const {
        return FilesIn(u"DATA/000000001/TABLES"_s).filter(u"details.txt."_s, Qt::CaseInsensitive);
    }
    const QString notesFile = u"DATA/000000001/TABLES/Details.txt"_s;
};

TEST_F(ActGeneralTest, NotesReadInUtf8OrCodePage1253) {
    const QString text = u"Σημείωση για την πράξη\nδεύτερη γραμμή"_s;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"utf-8", text.toUtf8(), text},
        {"code page 1253", ToCp1253(text), text},
        {"windows lines", ToCp1253(text).replace("\n", "\r\n"), text},
        {"utf-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8(), text},
        // One damaged byte, or a file cut mid-letter: UTF-8 still, one character replaced.
        {"utf-8 with bad bytes", text.toUtf8().replace(' ', '\xFF'),
         QString(text).replace(u' ', QChar(0xFFFD))},
        {"utf-8 cut mid-letter", text.toUtf8().chopped(1), text.chopped(1) + QChar(0xFFFD)},
        {"a lone code page 1253 letter", "abc \xE1", u"abc α"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        office.WriteFile(notesFile, c.bytes);
        const ActNotes notes = ReadActNotes(u"000000001"_s);
        EXPECT_EQ(notes.Text, c.expected);
        EXPECT_FALSE(notes.Cut);
    }
    EXPECT_EQ(ReadActNotes(u"000000002"_s).Text, QString()); // no file
    EXPECT_EQ(ReadActNotes(u"../../etc"_s).Text, QString()); // no act id, no path
    EXPECT_FALSE(WriteActNotes(u"..\\x"_s, text));
}

// A notes file of many megabytes (padded with zero bytes) is read only to a sensible length,
// and says so; the overview then shows it without letting it be saved cut.
TEST_F(ActGeneralTest, AHugeNotesFileIsReadOnlyToItsLimit) {
    const QByteArray start = u"Σημείωση\n"_s.toUtf8();
    office.WriteFile(notesFile, start + QByteArray(8 << 20, '\0'));
    const ActNotes notes = ReadActNotes(u"000000001"_s);
    EXPECT_TRUE(notes.Cut);
    EXPECT_EQ(notes.Text.size(), kMaxNotesBytes - start.size() + u"Σημείωση\n"_s.size());
    EXPECT_TRUE(notes.Text.startsWith(u"Σημείωση\n"_s));
    EXPECT_EQ(notes.Path, office.path() + u'/' + notesFile);
}

// Notes not edited are never rewritten: a code page 1253 file stays byte for byte.
TEST_F(ActGeneralTest, NotesNotEditedAreNotRewritten) {
    const QByteArray old = ToCp1253(u"Παλιά σημείωση"_s);
    office.WriteFile(notesFile, old);
    ActGeneral values = Values();
    values.Notes = ReadActNotes(u"000000001"_s).Text;
    values.NotesEdited = false;
    ActGeneralSave saved;
    ASSERT_TRUE(SaveActGeneral(values, &saved)) << saved.Error.toStdString();
    EXPECT_TRUE(saved.NotesWritten);
    EXPECT_EQ(office.ReadFile(notesFile), old);
}

TEST_F(ActGeneralTest, SavingWritesTheRowTheNotesAndCurPraxi) {
    ActGeneralSave saved;
    ASSERT_TRUE(SaveActGeneral(Values(), &saved)) << saved.Error.toStdString();
    EXPECT_EQ(saved.StoredCalcDate, u"2018/12/31"_s);
    EXPECT_TRUE(saved.NotesWritten);

    EXPECT_EQ(StoredField(u"IlvaroDescr"_s), u"ΑΓΟΡΑΠΩΛΗΣΙΑ"_s);
    EXPECT_EQ(StoredField(u"AxiesCalcDate"_s), u"2019/01/01"_s);
    EXPECT_EQ(StoredField(u"SymbNo"_s), u"4521"_s);
    EXPECT_EQ(StoredField(u"SymbDate"_s), u"2019/02/03"_s);
    EXPECT_EQ(StoredField(u"AxiesToDate"_s), u"0"_s);
    EXPECT_EQ(office.ReadFile(notesFile), u"Πρώτη γραμμή\nδεύτερη"_s.toUtf8());

    const TPraxiRec& act = Core().CurPraxi;
    EXPECT_EQ(act.Descr(), u"ΑΓΟΡΑΠΩΛΗΣΙΑ"_s);
    EXPECT_EQ(act.AxiesCalcDate(), u"2019/01/01"_s);
    EXPECT_EQ(act.SymbNo(), 4521);
    EXPECT_EQ(act.SymbDate(), u"2019/02/03"_s);

    // The next save sees what this one stored; an empty deed date is stored empty.
    ActGeneral again = Values();
    again.SymbDate.clear();
    again.Notes.clear();
    ASSERT_TRUE(SaveActGeneral(again, &saved));
    EXPECT_EQ(saved.StoredCalcDate, u"2019/01/01"_s);
    EXPECT_EQ(StoredField(u"SymbDate"_s), QString());
    EXPECT_EQ(Core().CurPraxi.SymbDate(), QString());
    EXPECT_EQ(office.ReadFile(notesFile), QByteArray()); // replaced, now empty
}

TEST_F(ActGeneralTest, AMissingRowChangesNothing) {
    Core().CurPraxi.SetIlvaroID(u"000000009"_s);
    const QByteArray before = Core().CurPraxi.image.bytes();
    ActGeneralSave saved;
    EXPECT_FALSE(SaveActGeneral(Values(), &saved));
    EXPECT_FALSE(saved.Error.isEmpty());
    EXPECT_EQ(Core().CurPraxi.image.bytes(), before);
    EXPECT_FALSE(Exists(u"DATA/000000009/TABLES/Details.txt"_s));
    Core().CurPraxi.SetIlvaroID(u"000000001"_s);
    EXPECT_EQ(StoredField(u"IlvaroDescr"_s), u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
}

TEST_F(ActGeneralTest, NotesThatCannotBeWrittenLeaveTheSavedRow) {
    // A folder where the notes file should be: the file cannot be made.
    ASSERT_TRUE(QDir(office.path()).mkpath(notesFile));
    ActGeneralSave saved;
    ASSERT_TRUE(SaveActGeneral(Values(), &saved));
    EXPECT_FALSE(saved.NotesWritten);
    EXPECT_EQ(StoredField(u"AxiesCalcDate"_s), u"2019/01/01"_s);
    EXPECT_EQ(Core().CurPraxi.AxiesCalcDate(), u"2019/01/01"_s);
}

// New notes written beside the file that cannot then take its place (a folder stands there now)
// are kept, the save says so and names the file, and the act's next opening puts them in place.
TEST_F(ActGeneralTest, NotesThatCannotYetTakeTheFilesPlaceAreKeptForTheNextOpening) {
    office.WriteFile(notesFile, "old");
    ActGeneralSave saved;
    ASSERT_TRUE(SaveActGeneral(Values(), &saved, [this](ActNotesStep reached) {
        if (reached != ActNotesStep::Staged)
            return;
        ASSERT_TRUE(QFile::remove(office.path() + u'/' + notesFile));
        ASSERT_TRUE(QDir(office.path()).mkpath(notesFile + u"/inside"_s));
    }));
    EXPECT_FALSE(saved.NotesWritten);
    EXPECT_TRUE(saved.NotesPending);
    const QString shown = ShownOfficePath(ActNotesFile(u"000000001"_s));
    EXPECT_TRUE(saved.NotesError.startsWith(
        u"Τα υπόλοιπα στοιχεία της πράξης αποθηκεύτηκαν. Οι σημειώσεις της πράξης δεν "
        u"γράφτηκαν ακόμη στο αρχείο %1 ("_s.arg(shown)))
        << saved.NotesError.toStdString();
    EXPECT_TRUE(saved.NotesError.endsWith(
        u"). Κρατήθηκαν και θα μπουν στη θέση του όταν ανοίξει ξανά η πράξη."_s))
        << saved.NotesError.toStdString();
    EXPECT_EQ(StoredField(u"IlvaroDescr"_s), u"ΑΓΟΡΑΠΩΛΗΣΙΑ"_s);
    EXPECT_EQ(StagedFiles().size(), 1);
    EXPECT_TRUE(Marked());

    ASSERT_TRUE(QDir(office.path() + u'/' + notesFile).removeRecursively());
    ASSERT_TRUE(FindActByKey(Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()));
    EXPECT_EQ(office.ReadFile(notesFile), Values().Notes.toUtf8());
    EXPECT_EQ(StagedFiles(), QStringList());
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(prompts.asked().empty());
}

// A save killed after each of its steps (in a copy of the process, killed there) leaves the
// disk as the case says; the next opening of the act settles it so that the row and the notes
// agree: both old, or both new.
TEST_F(ActGeneralTest, AKilledSaveLeavesTheRowAndTheNotesAgreeingWhenTheActOpens) {
    struct Case {
        const char* name;
        ActNotesStep killedAfter;
        // What the kill leaves: the new notes beside the file, the mark, the notes in place.
        bool staged, marked, inPlace;
        bool saved; // the row is the new one
    } cases[] = {
        {"new notes written beside", ActNotesStep::Staged, true, false, false, false},
        {"row and mark committed", ActNotesStep::Committed, true, true, false, true},
        {"new notes in place", ActNotesStep::PutInPlace, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActGeneral before = Values();
        before.Descr = u"ΠΡΙΝ"_s;
        before.Notes = u"παλιές σημειώσεις"_s;
        ActGeneralSave saved;
        ASSERT_TRUE(SaveActGeneral(before, &saved) && saved.NotesWritten);
        ActGeneral after = Values();
        after.Descr = u"ΜΕΤΑ"_s;
        after.Notes = u"νέες σημειώσεις"_s;

        const std::optional<QString> said = test::RunWithFileSizeLimit(1 << 30, [&] {
            ActGeneralSave result;
            SaveActGeneral(after, &result, [&c](ActNotesStep reached) {
                if (reached == c.killedAfter)
                    std::raise(SIGKILL);
            });
            return u"not killed"_s;
        });
        EXPECT_FALSE(said.has_value());
        EXPECT_EQ(StagedFiles().size(), c.staged ? 1 : 0) << StagedFiles().join(u' ').toStdString();
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(office.ReadFile(notesFile), (c.inPlace ? after : before).Notes.toUtf8());
        EXPECT_EQ(StoredField(u"IlvaroDescr"_s), (c.saved ? after : before).Descr);

        ASSERT_TRUE(FindActByKey(Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()));
        EXPECT_EQ(ReadActNotes(Core().CurPraxi.IlvaroID()).Text, (c.saved ? after : before).Notes);
        EXPECT_EQ(StagedFiles(), QStringList());
        EXPECT_FALSE(Marked());
        EXPECT_TRUE(prompts.asked().empty());
    }
}

} // namespace

namespace {

// Opening the act finds every staged file beside the notes and settles it as the marks say: the
// marked one takes the notes' place, whatever its name; the mark the program wrote before each
// save staged under a name of its own names "Details.txt.new"; every unmarked one goes. Files
// of other names stay.
TEST_F(ActGeneralTest, OpeningTheActSettlesStagedNotesAsTheirMarkSays) {
    const QString tables = u"DATA/000000001/TABLES/"_s;
    const QByteArray old = "παλιές"_ba;
    const QByteArray marked = "νέες"_ba;
    const struct {
        const char* name;
        const TableDef* mark; // the side table the mark is in, if any
        QString markedName;
        QStringList others; // unmarked staged files
        bool put;           // the marked file takes the notes' place
    } cases[] = {
        {"a mark naming its save's own file",
         &NotesSwapDef(),
         u"Details.txt.k2x9ab.new"_s,
         {u"Details.txt.zz01.new"_s, u"Details.txt.zz01.new.AbC123"_s, u"Details.txt.new"_s},
         true},
        {"the old mark", &OldNotesSwapDef(), u"Details.txt.new"_s, {u"Details.txt.q7.new"_s}, true},
        {"a mark whose file is in place already",
         &NotesSwapDef(),
         u"Details.txt.k2x9ab.new"_s,
         {},
         false},
        {"no mark", nullptr, QString(), {u"Details.txt.q7.new"_s, u"DETAILS.TXT.NEW"_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        office.WriteFile(notesFile, old);
        office.WriteFile(tables + u"Details.txt.orig"_s, "kept");
        if (c.put)
            office.WriteFile(tables + c.markedName, marked);
        for (const QString& other : c.others)
            office.WriteFile(tables + other, "stale");
        if (c.mark) {
            Table t;
            ASSERT_TRUE(t.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()));
            QVariantList row{Core().CurPraxi.IlvaroID()};
            if (c.mark == &NotesSwapDef())
                row << c.markedName;
            ASSERT_TRUE(t.PutSideRow(*c.mark, row)) << t.LastError().toStdString();
        }

        ASSERT_TRUE(FindActByKey(Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()));
        EXPECT_EQ(office.ReadFile(notesFile), c.put ? marked : old);
        EXPECT_EQ(StagedFiles(), QStringList{u"Details.txt.orig"_s});
        EXPECT_FALSE(Marked());
        Table t;
        ASSERT_TRUE(t.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()));
        EXPECT_EQ(t.HasSideRow(OldNotesSwapDef(), {Core().CurPraxi.IlvaroID()}), false);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

} // namespace
