/*
 * Runs the act commands, create, open, delete, close and the start-up lookup by date and id,
 * against a prepared office. Afterwards it checks the register table, the act folders and the
 * core's current act. Dialogs are played by callbacks queued on the fixture's prompts, which fill
 * the create form or pick a list row and press its button. Answer queues the replies to yes/no
 * questions in the order the command asks them. Register and Ids read the register straight from
 * its table, opening and closing it each time, so they see every row, deleted acts included.
 */
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/acts/ActRegister.h"
#include "core/acts/Acts.h"
#include "core/acts/CreatePraxi.h"
#include "core/acts/PraxeisList.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/table/Table.h"
#include "platform/table/TableSql.h"

// The act commands as the main window runs them, answered through the scripted prompts.

namespace {

// The grid of an act list, reached by its name as any component.
QTableView* Grid(const PraxeisListForm& list) {
    return FindByName<QTableView>(&list, u"sgPraxeis"_s);
}

QString Cell(const PraxeisListForm& list, int row, int col) {
    return Grid(list)->model()->index(row, col).data().toString();
}

// A register row reduced to the fields these tests check: stored creation date, id and the active
// flag, 0 once the act is deleted.
struct Act {
    QString crDate;
    QString id;
    int active;
};

// Every row of the register, in primary-index order.
std::vector<Act> Register() {
    std::vector<Act> rows;
    OfficeTable& t = Files().tblPraxeis;
    // An unopenable register, as before the first act or after its file is removed, reads as no
    // rows.
    if (!t.Open())
        return rows;
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({t.FieldByName(u"IlvaroCrDate"_s).AsString(),
                        t.FieldByName(u"IlvaroID"_s).AsString(),
                        t.FieldByName(u"IlvaroIsActive"_s).AsInteger()});
    t.Close();
    return rows;
}

QStringList Ids() {
    QStringList ids;
    for (const Act& a : Register())
        ids << a.id;
    return ids;
}

// The list's rows as shown: date, description, id.
QStringList Rows(const PraxeisListForm& list) {
    QStringList out;
    for (int r = 0; r < Grid(list)->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c : {1, 2, 3})
            cells << (Cell(list, r, c));
        // For example "01/02/2024|ΜΕΣΑΙΑ Β|000000003": the shown date, the description and the
        // hidden id.
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

class ActsTest : public OfficeFixture {
protected:
    // Fills the create form and presses "Δημιουργία"; the dialog's result is what the
    // command sees.
    void ScriptCreate(const QString& descr, const QString& calcDate = u"05/03/2024"_s,
                      const QString& symbNo = QString(), const QString& symbDate = QString(),
                      const QString& notes = QString()) {
        // The lambda captures by value because it runs later, inside NewAct, after this function
        // has returned.
        prompts.OnDialog([=](QDialog& d) {
            test::Find<QLineEdit>(&d, u"edPraxiDescr"_s)->setText(descr);
            test::Find<QLineEdit>(&d, u"edAxiesCalcDate"_s)->setText(calcDate);
            test::Find<QLineEdit>(&d, u"edSymbNo"_s)->setText(symbNo);
            test::Find<QLineEdit>(&d, u"edSymbDate"_s)->setText(symbDate);
            test::Find<QPlainTextEdit>(&d, u"Memo1"_s)->setPlainText(notes);
            test::Click(&d, u"btCreate"_s);
            return d.result();
        });
    }
    bool Create(const QString& descr) {
        ScriptCreate(descr);
        return NewAct();
    }
    // Chooses a row of the open or delete list (the delete list's questions are answered
    // by the test); -1 leaves the list without choosing.
    void ScriptList(int row, QStringList* shown = nullptr) {
        prompts.OnDialog([=](QDialog& d) {
            auto& list = dynamic_cast<PraxeisListForm&>(d);
            if (shown)
                *shown = Rows(list);
            if (row < 0)
                return int(QDialog::Rejected);
            // A row past the end is not selected; the button is still pressed on whatever is
            // current.
            if (row < Grid(list)->model()->rowCount())
                Grid(list)->setCurrentIndex(Grid(list)->model()->index(row, 1));
            // The cast is null for the delete list, so the open list's button is pressed only on a
            // TfiPraxeisList.
            const bool open = dynamic_cast<TfiPraxeisList*>(&d);
            test::Click(&d, open ? u"btSelectPraxi"_s : u"btDeletePraxi"_s);
            return list.result();
        });
    }
    void Delete(int row) {
        ScriptList(row);
        // Two yes answers, one for each of the two questions DeleteAct asks before deleting.
        prompts.Answer(PromptResult::Yes);
        prompts.Answer(PromptResult::Yes);
        EXPECT_TRUE(DeleteAct());
    }
};

TEST_F(ActsTest, TheFirstActGetsId1ItsFolderAndTablesAndIsOpen) {
    ASSERT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
    ScriptCreate(u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s, u"01/02/2024"_s, u"1520"_s, u"03/03/2024"_s,
                 u"Πρώτη γραμμή\nδεύτερη"_s);
    ASSERT_TRUE(NewAct());

    ASSERT_EQ(Register().size(), 1u);
    // The creation date is today from the fixture's clock, 5 March 2024, kept as year/month/day;
    // dates typed day/month/year in the form are stored the same way, as 01/02/2024 becomes
    // 2024/02/01.
    EXPECT_EQ(Register()[0].crDate, u"2024/03/05"_s);
    EXPECT_EQ(Register()[0].id, u"000000001"_s);
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.FieldByName(u"IlvaroDescr"_s).AsString(), u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    EXPECT_EQ(t.FieldByName(u"AxiesToDate"_s).AsInteger(), 0);
    EXPECT_EQ(t.FieldByName(u"AxiesCalcDate"_s).AsString(), u"2024/02/01"_s);
    EXPECT_EQ(t.FieldByName(u"SymbNo"_s).AsInteger(), 1520);
    EXPECT_EQ(t.FieldByName(u"SymbDate"_s).AsString(), u"2024/03/03"_s);
    EXPECT_EQ(t.FieldByName(u"IlvaroIsActive"_s).AsInteger(), 1);
    t.Close();

    for (const char* sub : {"TABLES", "DOCS", "PRINTS"})
        EXPECT_TRUE(Exists(u"DATA/000000001/"_s + QString::fromLatin1(sub))) << sub;
    EXPECT_EQ(FilesIn(u"DATA/000000001/TABLES"_s).size(), 9); // eight tables and the notes
    EXPECT_EQ(office.ReadFile(u"DATA/000000001/TABLES/Details.txt"_s),
              u"Πρώτη γραμμή\nδεύτερη"_s.toUtf8());

    const TPraxiRec& p = Core().CurPraxi;
    EXPECT_EQ(p.CrDate(), u"2024/03/05"_s);
    EXPECT_EQ(p.IlvaroID(), u"000000001"_s);
    // The act's folder is kept relative to the office with backslashes, and the act tables are
    // bound into it at once.
    EXPECT_EQ(p.Folder(), u"DATA\\000000001\\"_s);
    EXPECT_EQ(p.Descr(), u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    EXPECT_FALSE(p.AxiesToDate());
    EXPECT_EQ(p.AxiesCalcDate(), u"2024/02/01"_s);
    EXPECT_EQ(p.SymbNo(), 1520);
    EXPECT_EQ(p.SymbDate(), u"2024/03/03"_s);
    EXPECT_EQ(CalcDateCaption(), u"Ημερομηνία υπολογισμού Αξιών Ακινήτων : 01/02/2024"_s);
    EXPECT_EQ(Files().tblFYAA.TableName(), u"DATA\\000000001\\TABLES\\FYAA.DB"_s);
    ASSERT_TRUE(Files().tblFYAA.Open()) << Files().tblFYAA.LastError().toStdString();
    Files().tblFYAA.Close();
    // Creating does not write LastPraxi.ini; only opening from the list does, as a later test
    // shows.
    EXPECT_FALSE(Exists(u"LastPraxi.ini"_s));
}

TEST_F(ActsTest, CreatingStoresEmptyDatesAsEmptyAndRefusesNoDateAndAnEmptyDescription) {
    // No description: the message, and the form stays open.
    ScriptCreate(QString());
    EXPECT_FALSE(NewAct());
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δώσει περιγραφή της Πράξης"_s});
    EXPECT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
    EXPECT_FALSE(Exists(u"DATA/000000001"_s));

    // A date that does not exist is answered, not stored as no date.
    ScriptCreate(u"ΔΩΡΕΑ"_s, u"31/02/2024"_s);
    EXPECT_FALSE(NewAct());
    EXPECT_EQ(prompts.texts().last(), u"Η ημερομηνία 31/02/2024 δεν υπάρχει."_s);
    EXPECT_FALSE(Exists(u"DATA/000000001"_s));

    // An empty calculation date and a date box left at its input mask both store as empty, and no
    // notes means no Details.txt.
    ScriptCreate(u"ΔΩΡΕΑ"_s, QString(), QString(), u"__/__/____"_s);
    ASSERT_TRUE(NewAct());
    EXPECT_EQ(Core().CurPraxi.AxiesCalcDate(), QString());
    EXPECT_EQ(Core().CurPraxi.SymbNo(), 0);
    EXPECT_EQ(Core().CurPraxi.SymbDate(), QString());
    EXPECT_FALSE(Exists(u"DATA/000000001/TABLES/Details.txt"_s));
}

TEST_F(ActsTest, IdsFollowTheHighestEverGivenAcrossDeletionAndAClockSetBack) {
    ASSERT_TRUE(Create(u"Α"_s));
    ASSERT_TRUE(Create(u"Β"_s));
    CloseAct();
    // Both acts share today's date, so the newest-first list puts Β, the higher id, at row 0.
    Delete(0); // the newest, "Β"
    // Γ gets 3, not the freed 2.
    ASSERT_TRUE(Create(u"Γ"_s));
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000003"_s);

    // The clock goes back: the last act in date order is no longer the highest id.
    SetToday(QDate(2024, 1, 2));
    ASSERT_TRUE(Create(u"Δ"_s));
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000004"_s);
    // A sheet row in act 4's FYAA table, still bound after creation, shows later that creating act
    // 5 left act 4's tables alone.
    OfficeTable& fyaa = Files().tblFYAA;
    ASSERT_TRUE(fyaa.Open());
    ASSERT_TRUE(fyaa.Insert());
    fyaa.FieldByName(u"EntType"_s).SetInteger(1);
    ASSERT_TRUE(fyaa.Post());
    fyaa.Close();
    // The register's primary index orders by date then id, as the expected Ids show, so its last
    // row is now act 3; last id plus one would give 4 again.
    ASSERT_TRUE(Create(u"Ε"_s));
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000005"_s);
    EXPECT_EQ(Ids(), (QStringList{u"000000004"_s, u"000000005"_s, u"000000001"_s, u"000000002"_s,
                                  u"000000003"_s}));
    // Act 4's sheet is still there.
    Files().SetActTables(u"DATA\\000000004\\TABLES\\"_s);
    ASSERT_TRUE(fyaa.Open());
    EXPECT_EQ(fyaa.RecordCount(), 1);
    fyaa.Close();
}

TEST_F(ActsTest, AnExistingFolderIsNeverTakenForANewAct) {
    ASSERT_TRUE(Create(u"Α"_s));
    // Left behind by an older register: act 2's tables, and a print of act 3; an empty folder
    // may be another copy of the program's act in the making.
    office.WriteFile(u"DATA/000000002/TABLES/FYAA.DB"_s, "old sheets");
    office.WriteFile(u"DATA/000000003/PRINTS/FYAA1.Pdf"_s, "old print");
    QDir().mkpath(office.path() + u"/DATA/000000004"_s);
    ASSERT_TRUE(Create(u"Β"_s));
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000005"_s);
    EXPECT_EQ(office.ReadFile(u"DATA/000000002/TABLES/FYAA.DB"_s), "old sheets");
    EXPECT_EQ(FilesIn(u"DATA/000000002/TABLES"_s), QStringList{u"FYAA.DB"_s});
    EXPECT_TRUE(QDir(office.path() + u"/DATA/000000004"_s).isEmpty());
    // Eight files here against nine for the first act in the earlier test: this act has no notes,
    // hence no Details.txt.
    EXPECT_EQ(FilesIn(u"DATA/000000005/TABLES"_s).size(), 8);
}

TEST_F(ActsTest, AnActWhoseFolderOrTablesCannotBeMadeIsNotRegistered) {
    struct Case {
        const char* name;
        QStringList remove; // below the office folder
        QString message;    // <office>: the office folder
        QStringList registerAfter;
    };
    const QString notCreated = u"Δεν μπόρεσε να δημιουργηθεί η Πράξη.\n"_s;
    const std::vector<Case> cases = {
        {"an empty act table missing",
         {u"ClrData/KlirDet.DB"_s},
         notCreated + u"Λείπει το κενό αρχείο KlirDet.DB από το φάκελο ClrData."_s,
         {u"000000001"_s}},
        {"the act's folder cannot be made",
         {u"DATA"_s},
         notCreated + u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος <office>/DATA/000000002."_s,
         {u"000000001"_s}},
        {"the register and its empty copy missing",
         {u"Tables/Praxeis.DB"_s, u"ClrData/Praxeis.DB"_s},
         notCreated + u"Λείπει το κενό αρχείο Praxeis.DB από το φάκελο ClrData."_s,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an office of its own, prepared and with the core reset, and starts with
        // act 1 created and closed.
        test::TempOffice own;
        ASSERT_TRUE(PrepareOfficeFolder());
        ResetCore();
        ASSERT_TRUE(Create(u"ΠΡΩΤΗ"_s));
        CloseAct();
        for (const QString& r : c.remove) {
            const QString path = own.path() + u'/' + r;
            QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        }
        // A file named DATA stands where the folder was, so the act's folder cannot be made.
        if (c.remove.contains(u"DATA"_s))
            own.WriteFile(u"DATA"_s, "a file in the folder's place");

        const qsizetype asked = prompts.texts().size();
        ScriptCreate(u"ΔΕΥΤΕΡΗ"_s);
        EXPECT_FALSE(NewAct());
        // Only the prompts added by this case are compared, with <office> replaced by this
        // office's path.
        EXPECT_EQ(prompts.texts().mid(asked),
                  QStringList{QString(c.message).replace(u"<office>"_s, own.path())});
        // A refused act leaves the register as it was; with the register file gone there is
        // nothing to read, hence the empty list.
        EXPECT_EQ(Ids(), c.registerAfter);
        EXPECT_FALSE(QFileInfo::exists(own.path() + u"/DATA/000000002"_s));
        EXPECT_FALSE(Core().CurPraxi.IsOpen());
        // The act tables stay bound to act 1's folder rather than pointing at the act that failed.
        EXPECT_EQ(Files().tblFYAA.TableName(), u"DATA\\000000001\\TABLES\\FYAA.DB"_s);
    }
}

// One row holding the largest id (brought in, or typed by hand) does not stop new acts: past
// the last id the lowest free one is taken, never one the register gave.
TEST_F(ActsTest, PastTheLastIdTheLowestFreeOneIsTaken) {
    // The fourth field is the active flag, so act 1 is a deleted row; act 999999998 is active and
    // the highest id.
    AddActs({{u"2024/01/10"_s, u"000000001"_s, u"ΠΡΩΤΗ"_s, 0},
             {u"2024/01/10"_s, u"999999998"_s, u"ΠΡΟΤΕΛΕΥΤΑΙΑ"_s}});
    ASSERT_TRUE(Create(u"ΤΕΛΕΥΤΑΙΑ"_s));
    // After 999999998 comes 999999999, the last nine-digit id.
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"999999999"_s);
    CloseAct();
    office.WriteFile(u"DATA/000000002/DOCS/x.doc"_s, "someone's");
    // Past the last id: 1 is in the register though deleted, and 2 has a folder with a file, so 3
    // is the lowest free one, taken without a question.
    ASSERT_TRUE(Create(u"ΜΙΑ ΑΚΟΜΗ"_s));
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000003"_s);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(Ids().size(), 4);
}

TEST_F(ActsTest, TheOpenListShowsActiveActsNewestFirstAndOpeningWritesLastPraxi) {
    AddActs({{u"2024/01/10"_s, u"000000001"_s, u"ΠΑΛΙΑ"_s},
             {u"2024/02/01"_s, u"000000002"_s, u"ΜΕΣΑΙΑ Α"_s},
             {u"2024/02/01"_s, u"000000003"_s, u"ΜΕΣΑΙΑ Β"_s, 1, 1, u"2023/01/01"_s},
             {u"2024/02/01"_s, u"000000004"_s, u"ΔΙΕΓΡΑΜΜΕΝΗ"_s, 0},
             {u"2023/12/31"_s, u"000000005"_s, u"ΠΑΛΑΙΟΤΕΡΗ ΗΜΕΡΑ"_s}});
    QStringList shown;
    ScriptList(0, &shown);
    ASSERT_TRUE(OpenAct());
    // Active acts only, newest date first and, within 2024/02/01, the higher id first; the deleted
    // act 4 is left out.
    EXPECT_EQ(
        shown,
        (QStringList{u"01/02/2024|ΜΕΣΑΙΑ Β|000000003"_s, u"01/02/2024|ΜΕΣΑΙΑ Α|000000002"_s,
                     u"10/01/2024|ΠΑΛΙΑ|000000001"_s, u"31/12/2023|ΠΑΛΑΙΟΤΕΡΗ ΗΜΕΡΑ|000000005"_s}));
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiPraxeisList"_s});
    EXPECT_EQ(Core().CurPraxi.IlvaroID(), u"000000003"_s);
    // The act follows the day: today's date, shown in the status panel.
    EXPECT_EQ(Core().CurPraxi.AxiesCalcDate(), u"2024/03/05"_s);
    EXPECT_EQ(CalcDateCaption(), u"Ημερομηνία υπολογισμού Αξιών Ακινήτων : 05/03/2024"_s);
    EXPECT_EQ(Files().tblKlirDet.TableName(), u"DATA\\000000003\\TABLES\\KlirDet.DB"_s);
    // LastPraxi.ini holds the opened act's stored creation date and id, one per line.
    EXPECT_EQ(office.ReadFile(u"LastPraxi.ini"_s), "2024/02/01\n000000003\n");
    // The table is left closed and unfiltered.
    OfficeTable& t = Files().tblPraxeis;
    EXPECT_FALSE(t.IsOpen());
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 5);
    t.Close();

    // Leaving the list opens nothing and keeps the file.
    CloseAct();
    ScriptList(-1);
    EXPECT_FALSE(OpenAct());
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
    EXPECT_EQ(office.ReadFile(u"LastPraxi.ini"_s), "2024/02/01\n000000003\n");
}

TEST_F(ActsTest, WithoutActsOpenAndDeleteDoNothing) {
    for (auto command : {&OpenAct, &DeleteAct}) {
        test::ScriptedPrompts answers;
        EXPECT_FALSE(command(nullptr));
        // With no register at all, both commands stop at the message before any list is shown.
        EXPECT_EQ(answers.texts(), QStringList{u"Δεν υπάρχουν αποθηκευμένες πράξεις/υποθέσεις"_s});
        EXPECT_TRUE(answers.dialogsShown().isEmpty());
    }
    // A register with only deleted acts: an empty list, and choosing opens nothing.
    AddActs({{u"2024/01/10"_s, u"000000001"_s, u"ΔΙΕΓΡΑΜΜΕΝΗ"_s, 0}});
    QStringList shown = {u"not shown"_s};
    // shown starts non-empty so that its emptying proves the list was shown with no rows.
    ScriptList(0, &shown);
    EXPECT_FALSE(OpenAct());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
    EXPECT_FALSE(Exists(u"LastPraxi.ini"_s));
    // The delete list asks about no act, and changes nothing.
    ScriptList(0, &shown);
    prompts.Answer(PromptResult::Yes);
    prompts.Answer(PromptResult::Yes);
    EXPECT_FALSE(DeleteAct());
    ASSERT_EQ(Register().size(), 1u);
    EXPECT_EQ(Register()[0].active, 0);
}

TEST_F(ActsTest, DeletingAsksTwiceAndKeepsTheActsFiles) {
    ASSERT_TRUE(Create(u"ΠΩΛΗΣΗ"_s));
    CloseAct();
    // First a No to the first question, then a Yes followed by a No to the second: either way the
    // act stays active and the first question names the act's description.
    for (const std::vector<PromptResult>& answers :
         {std::vector{PromptResult::No}, std::vector{PromptResult::Yes, PromptResult::No}}) {
        const qsizetype asked = prompts.texts().size();
        ScriptList(0);
        for (PromptResult a : answers)
            prompts.Answer(a);
        EXPECT_FALSE(DeleteAct());
        EXPECT_EQ(Register()[0].active, 1);
        ASSERT_EQ(prompts.texts().size(), asked + qsizetype(answers.size()));
        EXPECT_EQ(prompts.texts()[asked], u"Να γίνει διαγραφή της πράξης \"ΠΩΛΗΣΗ\";"_s);
    }
    Delete(0);
    // Enter, Enter never deletes an act: both questions default to "Όχι".
    EXPECT_EQ(prompts.asked().back().buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_EQ(prompts.asked()[prompts.asked().size() - 2].buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_EQ(prompts.texts().last(),
              u"Προσοχή με την διαγραφή της πράξης θα διαγραφούν και όλα τα φύλλα αντικειμενικών "
              u"αξιών. Να γίνει η διαγραφή;"_s);
    ASSERT_EQ(Register().size(), 1u);
    EXPECT_EQ(Register()[0].active, 0);
    // Deleting only clears the active flag; the row stays in the register and the act's eight
    // table files stay in its folder.
    EXPECT_EQ(FilesIn(u"DATA/000000001/TABLES"_s).size(), 8);
    // No longer listed, nor found by start-up's reopening.
    QStringList shown;
    ScriptList(-1, &shown);
    EXPECT_FALSE(OpenAct());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(FindActByKey(u"2024/03/05"_s, u"000000001"_s));
}

TEST_F(ActsTest, ClosingZeroesTheOpenActAndLeavesTheActTablesWhereTheyWere) {
    ASSERT_TRUE(Create(u"ΠΩΛΗΣΗ"_s));
    CloseAct();
    // Closing zeroes all 220 bytes of the current act's image, while the act tables keep pointing
    // at act 1's folder.
    EXPECT_EQ(Core().CurPraxi.image.bytes(), QByteArray(220, '\0'));
    EXPECT_EQ(Files().tblFYAA.TableName(), u"DATA\\000000001\\TABLES\\FYAA.DB"_s);
}

TEST_F(ActsTest, StartUpFindsTheLastActByDateAndIdWithoutWritingLastPraxi) {
    EXPECT_FALSE(FindActByKey(u"2024/01/10"_s, u"000000001"_s)); // no register yet
    AddActs({{u"2024/01/10"_s, u"000000001"_s, u"ΠΡΩΤΗ"_s},
             {u"2024/01/11"_s, u"000000002"_s, u"ΔΕΥΤΕΡΗ"_s}});
    // Date and id must both match: act 1's id under act 2's date is not found, and nothing is
    // opened.
    EXPECT_FALSE(FindActByKey(u"2024/01/11"_s, u"000000001"_s));
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
    ASSERT_TRUE(FindActByKey(u"2024/01/11"_s, u"000000002"_s));
    EXPECT_EQ(Core().CurPraxi.Descr(), u"ΔΕΥΤΕΡΗ"_s);
    EXPECT_EQ(Files().tblAAGHS.TableName(), u"DATA\\000000002\\TABLES\\AAGHS.DB"_s);
    // The register is left closed and LastPraxi.ini unwritten, unlike opening from the list.
    EXPECT_FALSE(Files().tblPraxeis.IsOpen());
    EXPECT_FALSE(Exists(u"LastPraxi.ini"_s));
}

// A row whose id is longer than nine digits (written by another program) is never taken for
// the act whose id its first nine digits make: opening and deleting it say why they cannot.
TEST_F(ActsTest, AnIdLongerThanNineDigitsSaysWhyItCannotOpen) {
    AddActs({{u"2024/02/01"_s, u"000000001"_s, u"ΠΡΩΤΗ"_s},
             {u"2024/02/01"_s, u"000000002"_s, u"ΜΑΚΡΥΣ ΚΩΔΙΚΟΣ"_s}});
    {
        TableConnection raw;
        QString error;
        ASSERT_TRUE(raw.Open(OfficePath(Files().tblPraxeis.TableName()), &error))
            << error.toStdString();
        // The id is changed by SQL straight on the register's file, past the record store, to put
        // a ten-digit id in a row.
        ASSERT_TRUE(raw.Exec(
            u"UPDATE %1 SET IlvaroID = ? WHERE IlvaroID = ?"_s.arg(SqlName(PraxeisDef().name)),
            {u"0000000012"_s, u"000000002"_s}, &error))
            << error.toStdString();
    }
    const QString why = u"ο κωδικός της \"0000000012\" δεν είναι έγκυρος (εννέα ψηφία)."_s;
    QStringList shown;
    ScriptList(0, &shown); // newest first: the long id
    ASSERT_FALSE(OpenAct());
    ASSERT_EQ(shown.value(0), u"01/02/2024|ΜΑΚΡΥΣ ΚΩΔΙΚΟΣ|0000000012"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"Η πράξη δεν μπορεί να ανοίξει: "_s + why});
    EXPECT_FALSE(Core().CurPraxi.IsOpen()) << "act 000000001 is not opened in its place";
    EXPECT_FALSE(Exists(u"LastPraxi.ini"_s));

    ScriptList(0);
    prompts.Answer(PromptResult::Yes);
    prompts.Answer(PromptResult::Yes);
    // Deleting refuses the same row with the same reason, and every act stays active.
    EXPECT_FALSE(DeleteAct());
    EXPECT_EQ(prompts.texts().last(), u"Η πράξη δεν μπορεί να διαγραφεί: "_s + why);
    for (const Act& a : Register())
        EXPECT_EQ(a.active, 1) << a.id.toStdString();

    // Even given exactly, the ten-digit id is not found at start-up.
    EXPECT_FALSE(FindActByKey(u"2024/02/01"_s, u"0000000012"_s));
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
}
