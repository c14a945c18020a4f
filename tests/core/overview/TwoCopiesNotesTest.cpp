#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "core/acts/ActFixture.h"
#include "core/acts/ActRegister.h"
#include "core/office/TableDefs.h"
#include "core/overview/ActGeneral.h"
#include "core/overview/ActNotes.h"

// Two copies of the program saving one act's notes at the same moment, each opening the act
// again now and then: no copy is told that its save failed, and the notes on disk are always one
// save's whole notes, the notes of the row the register holds once both are done.

namespace {

// Notes long enough to take several writes, so that a torn file shows.
QString NotesOf(const QString& descr) {
    return (descr + u" σημείωση της αποθήκευσης\n"_s).repeated(400);
}

// The descr the notes were saved with, or empty when the text is no save's whole notes.
QString DescrOfNotes(const QString& notes) {
    const QString descr = notes.section(u" σημείωση"_s, 0, 0);
    return !descr.isEmpty() && notes == NotesOf(descr) ? descr : QString();
}

// The helper process: saves the act's general data with new notes, again and again, and reads
// the notes back after each save. Arguments: the office folder, the act's creation date and id,
// how many saves, the copy's name. Exits with the number of saves that went wrong.
int SaveNotesInLoop(const QStringList& args) {
    SetOfficeFolder(args.value(0));
    ResetCore();
    TfiFiles files;
    test::ScriptedPrompts prompts;
    const auto open = [&] { return FindActByKey(args.value(1), args.value(2)); };
    if (!open())
        return 1000;
    int failed = 0;
    qsizetype told = 0;
    const auto fail = [&failed](const QString& why) {
        ++failed;
        qWarning("%s", qPrintable(why));
    };
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        ActGeneral values;
        values.Descr = u"ΑΝΤΙΓΡΑΦΟ %1 ΑΠΟΘΗΚΕΥΣΗ %2"_s.arg(args.value(4)).arg(i);
        values.AxiesCalcDate = u"2019/01/01"_s;
        values.Notes = NotesOf(values.Descr);
        ActGeneralSave saved;
        if (!SaveActGeneral(values, &saved))
            fail(u"not saved: "_s + saved.Error);
        else if (!saved.NotesWritten || !saved.NotesError.isEmpty())
            fail(u"notes said unsaved: "_s + saved.NotesError);
        if (DescrOfNotes(ReadActNotes(args.value(2)).Text).isEmpty())
            fail(u"notes not whole after save %1"_s.arg(i));
        // Opening the act settles what it finds while the other copy is saving.
        if (i % 3 == 0 && !open())
            fail(u"act not opened"_s);
        for (; told < prompts.texts().size(); ++told)
            fail(u"said: "_s + prompts.texts()[told]);
    }
    return failed;
}

const bool registered = test::RegisterChildMode(u"save-act-notes"_s, SaveNotesInLoop);

class TwoCopiesNotesTest : public ActFixture {};

TEST_F(TwoCopiesNotesTest, SavingOneActsNotesAtOnceNeverSaysAFalseFailure) {
    ASSERT_TRUE(registered);
    constexpr int kEach = 100;
    const TPraxiRec& act = Core().CurPraxi;
    const auto copy = [&](const QString& name) {
        return QStringList{office.path(), act.CrDate(), act.IlvaroID(), QString::number(kEach),
                           name};
    };
    // The copies' exit codes count the saves that went wrong.
    EXPECT_EQ(test::RunCopiesAtOnce(u"save-act-notes"_s, {copy(u"Α"_s), copy(u"Β"_s)}, 600'000),
              QList<int>({0, 0}));

    // Both copies finished their saves: nothing is left to settle, and the notes are the row's.
    const QString tables = u"DATA/"_s + act.IlvaroID() + u"/TABLES"_s;
    EXPECT_EQ(FilesIn(tables).filter(u"Details.txt."_s), QStringList());
    Table praxeis;
    ASSERT_TRUE(praxeis.Open(OfficePath(Files().tblPraxeis.TableName()), PraxeisDef()));
    EXPECT_EQ(praxeis.HasSideRow(NotesSwapDef(), {act.IlvaroID()}), false);
    ASSERT_TRUE(praxeis.FindKey({act.CrDate(), act.IlvaroID()}));
    const QString descr = praxeis.FieldByName(u"IlvaroDescr"_s).AsString();
    EXPECT_TRUE(descr.endsWith(u"ΑΠΟΘΗΚΕΥΣΗ %1"_s.arg(kEach - 1))) << descr.toStdString();
    EXPECT_EQ(DescrOfNotes(ReadActNotes(act.IlvaroID()).Text), descr);
    EXPECT_TRUE(prompts.asked().empty());
}

} // namespace
