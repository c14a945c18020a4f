#include <gtest/gtest.h>

#include "core/acts/ActFixture.h"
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        office.WriteFile(notesFile, c.bytes);
        EXPECT_EQ(ReadActNotes(u"000000001"_s), c.expected);
    }
    EXPECT_EQ(ReadActNotes(u"000000002"_s), QString()); // no file
    EXPECT_EQ(ReadActNotes(u"../../etc"_s), QString()); // no act id, no path
    EXPECT_FALSE(WriteActNotes(u"..\\x"_s, text));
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

} // namespace
