/*
 * Tests RecalcActSheets, which walks the act's saved sheets table by table, recomputes each one
 * through the form registered for its kind and writes the new image back into its own row. The
 * fixture registers the stub form for every sheet kind and fixes the valuation date at 2019/01/01.
 * So each recalculated row must carry that date and the value the stub derives from it. Failures
 * are injected through the shared hook, which the stub runs during Calculate with the sheet's
 * description. The watcher records the wait window's gauge, and the run's messages are read back
 * from the scripted prompts.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

#include "core/acts/ActFixture.h"
#include "core/office/TableDefs.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/SheetFormStub.h"

// The recalculation of an act's saved sheets, with a stub form registered for every sheet kind.

namespace {

using sheetstub::State;

class RecalcTest : public ActFixture {
protected:
    RecalcTest() {
        // Clears registrations left by an earlier test; registering the stubs also resets the
        // shared log, gauge and hook.
        ClearWorkFormRegistry();
        sheetstub::RegisterSheetStubs();
        Core().CurPraxi.SetAxiesCalcDate(u"2019/01/01"_s);
    }
    ~RecalcTest() override {
        ClearWorkFormRegistry();
        // Resets the hook, log and gauge so that nothing carries over into the next test.
        State() = sheetstub::Shared();
    }

    static QString DateIn(const QByteArray& image, TextField date) {
        RecordImage r(int(image.size()));
        r.Assign(image);
        return r.Get(date);
    }
    // True once no top-level widget named fiWait remains, meaning the run closed its wait window.
    static bool WaitWindowLeft() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"fiWait"_s)
                return false;
        return true;
    }
    // A second cursor on the land sheets' table, standing on the sheet of that description.
    static bool OtherCursorAt(Table& other, const QString& descr) {
        // An independent cursor on the same land-sheet file, so its edits and deletes reach the
        // rows the run is working on.
        if (!other.Open(OfficePath(Files().tblAAGHS.TableName()), AaghsDef()))
            return false;
        other.SetIndexName(u"EntypoDescrIdx"_s);
        return other.FindKey({descr});
    }
    enum class Failure { FormGivesUp, LibraryThrows, DamagedRow, NoForm, RowGone };

    // Adds the sheet "ΠΡΟΒΛΗΜΑ" whose recalculation fails that way; gives its table.
    OfficeTable& AddFailing(Failure failure) {
        // Each failure needs its own setup: two throw from the hook, DamagedRow stores an
        // unreadable image, NoForm leaves kind 4 without a form, and RowGone deletes the row while
        // its form is computing.
        switch (failure) {
        case Failure::FormGivesUp:
            AddAaghs(u"ΠΡΟΒΛΗΜΑ"_s);
            State().hook = [](const QString& descr) {
                if (descr == u"ΠΡΟΒΛΗΜΑ"_s)
                    throw WorkFormFailure(u"Δεν βρέθηκε η ζώνη του ακινήτου."_s);
            };
            return Files().tblAAGHS;
        case Failure::LibraryThrows:
            AddAaghs(u"ΠΡΟΒΛΗΜΑ"_s);
            State().hook = [](const QString& descr) {
                if (descr == u"ΠΡΟΒΛΗΜΑ"_s)
                    throw std::out_of_range("vector index");
            };
            return Files().tblAAGHS;
        case Failure::DamagedRow:
            // The row's image is 100 bytes of 'x', so the sheet cannot be loaded for
            // recalculation.
            AddRawFyaa(1, u"ΠΡΟΒΛΗΜΑ"_s, QByteArray(100, 'x'));
            return Files().tblFYAA;
        case Failure::NoForm:
            AddFyaa(4, u"ΠΡΟΒΛΗΜΑ"_s);
            ClearWorkFormRegistry();
            // Registers every stub except acFyaa4, so the kind-4 row finds no form.
            sheetstub::RegisterSheetStubs({u"acFyaa4"_s});
            return Files().tblFYAA;
        case Failure::RowGone:
            break;
        }
        AddAaghs(u"ΠΡΟΒΛΗΜΑ"_s);
        // Another cursor deletes the row while its form computes.
        State().hook = [](const QString& descr) {
            if (descr != u"ΠΡΟΒΛΗΜΑ"_s)
                return;
            Table other;
            // An ASSERT inside the lambda only returns from the lambda, but its failure is still
            // recorded for the test.
            ASSERT_TRUE(OtherCursorAt(other, descr));
            ASSERT_TRUE(other.Delete());
        };
        return Files().tblAAGHS;
    }

    void EmptySheetTables() {
        for (OfficeTable* t : {&Files().tblFYAA, &Files().tblKapa, &Files().tblAAGHS}) {
            ASSERT_TRUE(t->Open());
            ASSERT_TRUE(t->EmptyTable());
            t->Close();
        }
    }

    // The recalculation's messages about sheets from the question numbered from on.
    QStringList Failures(int from = 0) const {
        // Skipping the earlier questions keeps messages from previous loop cases out of the
        // result.
        QStringList out;
        for (const QString& text : prompts.texts().mid(from))
            if (text.startsWith(u"Πρόβλημα με τον υπολογισμό"_s) ||
                text.startsWith(u"Η νέα αξία του φύλλου"_s) ||
                text.startsWith(u"Οι νέες αξίες των φύλλων"_s))
                out << text;
        return out;
    }

    // Built together with the fixture, so it follows every wait window the run shows during a
    // test.
    sheetstub::WaitWatcher watcher;
};

TEST_F(RecalcTest, EverySheetIsRecalculatedInTableOrderAndSavedIntoItsOwnRow) {
    // Written out of order: the recalculation follows each table's primary index.
    const qint32 fyaa2 = AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s);
    const qint32 fyaa1 = AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    const qint32 kapa = AddKapa(13, u"ΓΡΑΦΕΙΑ"_s);
    const qint32 land = AddAaghs(u"ΑΓΡΟΤΕΜΑΧΙΟ"_s);
    AddFma(u"ΜΕΤΑΒΙΒΑΣΗ"_s, [](RecordImage& image) { image.Set(FmaLayout::AxiaPosost, u"7"_s); });
    const auto declarations = Rows(Files().tblFMA);

    const RecalcOutcome outcome = RecalcActSheets();
    // Four sheets are saved, and the FMA declaration is not among them.
    EXPECT_EQ(outcome.Saved, 4);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    EXPECT_EQ(
        State().log,
        (QStringList{u"fiFYAA1 %1 2019/01/01"_s.arg(fyaa1), u"fiFYAA2 %1 2019/01/01"_s.arg(fyaa2),
                     u"fiK3 %1 2019/01/01"_s.arg(kapa), u"fiAAGHS %1 2019/01/01"_s.arg(land)}));
    // There are four rows, so the gauge moves in quarters.
    EXPECT_EQ(State().progress, (QList<int>{25, 50, 75, 100}));
    EXPECT_EQ(State().alive, 0); // every form freed
    EXPECT_TRUE(WaitWindowLeft());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Keys, kinds and descriptions stay; the images carry the new date and its values.
    const auto fyaa = Rows(Files().tblFYAA);
    ASSERT_EQ(fyaa.size(), 2u);
    EXPECT_EQ(fyaa[0].kind, 1);
    EXPECT_EQ(fyaa[0].key, fyaa1);
    EXPECT_EQ(fyaa[0].descr, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(fyaa[1].kind, 2);
    EXPECT_EQ(fyaa[1].descr, u"ΚΑΤΑΣΤΗΜΑ"_s);
    const std::pair<decltype(fyaa), TextField> dates[] = {
        {fyaa, FyaaLayout::AxiesCalcDate},
        {Rows(Files().tblKapa), KapaLayout::AxiesCalcDate},
        {Rows(Files().tblAAGHS), AaghsLayout::AxiesCalcDate}};
    for (const auto& [rows, date] : dates) {
        for (const auto& row : rows)
            EXPECT_EQ(DateIn(row.details, date), u"2019/01/01"_s) << row.descr.toStdString();
    }
    const auto kapaRows = Rows(Files().tblKapa);
    ASSERT_EQ(kapaRows.size(), 1u);
    EXPECT_EQ(kapaRows[0].kind, 13);
    RecordImage k(KapaLayout::Size);
    k.Assign(kapaRows[0].details);
    // The stub stores ValueFor of the date: 20190101 % 100000 = 90101.
    EXPECT_EQ(k.Get(At(KapaLayout::Persons, SheetPerson::Axia)),
              QString::number(sheetstub::ValueFor(u"2019/01/01"_s)));
    // Declarations are not recalculated.
    EXPECT_EQ(Rows(Files().tblFMA), declarations);
}

TEST_F(RecalcTest, TheGaugeCountsRowsOfOtherKindsAndRoundsHalvesToEven) {
    AddFyaa(0, u"ΧΩΡΙΣ ΕΙΔΟΣ"_s, [](RecordImage& image) {
        image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"3"_s);
    });
    for (int i = 0; i < 6; ++i)
        AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ %1"_s.arg(i));
    AddKapa(3, u"Κ ΜΕ ΛΑΘΟΣ ΕΙΔΟΣ"_s); // a ΦΥΑΑ kind in the Κ table
    const auto before = Rows(Files().tblFYAA);

    // The gauge counts all eight rows, but only the six ΔΙΑΜΕΡΙΣΜΑ rows are recalculated; the
    // kind-0 row and the Κ row with a ΦΥΑΑ kind are passed over.
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 6);
    EXPECT_EQ(State().log.size(), 6);
    // 1/8 = 12,5 → 12; 3/8 = 37,5 → 38; 5/8 = 62,5 → 62; 7/8 = 87,5 → 88.
    EXPECT_EQ(State().progress, (QList<int>{12, 25, 38, 50, 62, 75, 88, 100}));
    EXPECT_EQ(Rows(Files().tblFYAA).front(), before.front()); // kind 0: untouched
}

TEST_F(RecalcTest, AFailingSheetIsNamedLeftAsItWasAndTheRestGoOn) {
    const QString computing = u"Πρόβλημα με τον υπολογισμό της Αξίας στο μητρώο ΠΡΟΒΛΗΜΑ"_s;
    const struct Case {
        const char* name;
        Failure failure;
        QString message;
    } cases[] = {{"a form that gives up", Failure::FormGivesUp,
                  computing + u"\nΔεν βρέθηκε η ζώνη του ακινήτου."_s},
                 {"a library's exception", Failure::LibraryThrows, computing + u"\nvector index"_s},
                 {"a damaged row", Failure::DamagedRow, computing},
                 {"no form for its kind", Failure::NoForm, computing},
                 {"a save refused: the row went meanwhile", Failure::RowGone,
                  u"Η νέα αξία του φύλλου «ΠΡΟΒΛΗΜΑ» δεν αποθηκεύτηκε.\n"_s
                  u"Το φύλλο διαγράφηκε στο μεταξύ από άλλη θέση."_s}};
    // Each case starts from empty sheet tables and a fresh registry, because NoForm removes
    // registrations and every case adds its own ΠΡΟΒΛΗΜΑ row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptySheetTables();
        ClearWorkFormRegistry();
        sheetstub::RegisterSheetStubs();
        // Counts the questions asked so far, so that Failures reads only this case's messages.
        const int asked = int(prompts.asked().size());

        AddFyaa(1, u"ΠΡΩΤΟ"_s);
        AddAaghs(u"Α ΠΡΩΤΟ ΑΓΡΟΤΕΜΑΧΙΟ"_s);
        OfficeTable& failing = AddFailing(c.failure); // "ΠΡΟΒΛΗΜΑ"
        AddAaghs(u"ΤΕΛΕΥΤΑΙΟ ΑΓΡΟΤΕΜΑΧΙΟ"_s);
        AddKapa(11, u"ΚΤΙΣΜΑ"_s);
        // Saves the failing table's rows before the run, to show afterwards that the failed row
        // kept its old image.
        const auto before = Rows(failing);

        const RecalcOutcome outcome = RecalcActSheets();
        // Whatever breaks, the run names only that sheet and still saves the other four.
        EXPECT_EQ(outcome.Failed, QStringList{u"ΠΡΟΒΛΗΜΑ"_s});
        EXPECT_EQ(outcome.Saved, 4);
        EXPECT_EQ(Failures(asked), QStringList{c.message});
        // The gauge stands still for the failed row: four of five rows done.
        EXPECT_EQ(State().progress.value(State().progress.size() - 1), 80);
        EXPECT_EQ(State().alive, 0);
        EXPECT_TRUE(WaitWindowLeft());

        // The date field follows the failing table: the land table for the hook and RowGone cases,
        // ΦΥΑΑ for the damaged row and the missing form.
        const TextField date =
            &failing == &Files().tblAAGHS ? AaghsLayout::AxiesCalcDate : FyaaLayout::AxiesCalcDate;
        for (const auto& row : Rows(failing)) {
            if (row.descr != u"ΠΡΟΒΛΗΜΑ"_s) {
                EXPECT_EQ(DateIn(row.details, date), u"2019/01/01"_s) << row.descr.toStdString();
                continue;
            }
            // The failed row is matched to its earlier image by key. In the RowGone case no
            // ΠΡΟΒΛΗΜΑ row is left, so nothing is compared.
            for (const auto& old : before) {
                if (old.key == row.key) {
                    EXPECT_EQ(row, old); // as it was
                }
            }
        }
        // Drops this case's hook before the next case begins.
        State().hook = nullptr;
    }
}

TEST_F(RecalcTest, ASheetSavedElsewhereDuringTheRunKeepsThatSave) {
    // Another cursor saves "ΠΡΟΒΛΗΜΑ" again while its form computes. Alone in its table, it is
    // also the row the run's cursor still stands on when the writing starts.
    const QStringList acts[] = {{u"ΠΡΟΒΛΗΜΑ"_s},
                                {u"Α ΠΡΩΤΟ ΑΓΡΟΤΕΜΑΧΙΟ"_s, u"ΠΡΟΒΛΗΜΑ"_s, u"ΤΕΛΕΥΤΑΙΟ"_s}};
    for (const QStringList& sheets : acts) {
        SCOPED_TRACE(sheets.join(u", "_s).toStdString());
        EmptySheetTables();
        const int asked = int(prompts.asked().size());
        for (const QString& descr : sheets)
            AddAaghs(descr);
        // While ΠΡΟΒΛΗΜΑ is being computed, the other cursor adds one to the first byte of its
        // stored image and posts it, which is a save from elsewhere.
        State().hook = [](const QString& descr) {
            if (descr != u"ΠΡΟΒΛΗΜΑ"_s)
                return;
            Table other;
            ASSERT_TRUE(OtherCursorAt(other, descr));
            QByteArray details = other.FieldByName(u"Details"_s).AsBytes();
            details[0] = char(details[0] + 1);
            ASSERT_TRUE(other.Edit());
            other.FieldByName(u"Details"_s).SetBytes(details);
            ASSERT_TRUE(other.Post());
        };
        const auto before = Rows(Files().tblAAGHS);

        const RecalcOutcome outcome = RecalcActSheets();
        // Only the sheet saved elsewhere is refused; the rest are saved.
        EXPECT_EQ(outcome.Saved, sheets.size() - 1);
        EXPECT_EQ(outcome.Failed, QStringList{u"ΠΡΟΒΛΗΜΑ"_s});
        const QStringList failures = Failures(asked);
        ASSERT_EQ(failures.size(), 1);
        // The message ends by saying that the sheet stayed as it was saved. The gauge check below
        // works out to nearbyint(0 * 100.0 / 1) = 0 for the lone sheet and nearbyint(2 * 100.0 /
        // 3) = 67 for three.
        EXPECT_TRUE(failures[0].endsWith(u"έμεινε όπως αποθηκεύτηκε."_s));
        // The gauge ends on the rows really done.
        EXPECT_EQ(State().progress.value(State().progress.size() - 1),
                  int(std::nearbyint((sheets.size() - 1) * 100.0 / sheets.size())));

        const auto after = Rows(Files().tblAAGHS);
        ASSERT_EQ(after.size(), before.size());
        // Row order is the same before and after the run, so index i pairs each row with its
        // earlier image.
        for (size_t i = 0; i < after.size(); ++i) {
            if (after[i].descr != u"ΠΡΟΒΛΗΜΑ"_s) {
                EXPECT_EQ(DateIn(after[i].details, AaghsLayout::AxiesCalcDate), u"2019/01/01"_s);
                continue;
            }
            // The other save, whole: neither the recalculation's image nor the old one.
            QByteArray saved = before[i].details;
            // The image the hook posted: the old image with its first byte raised by one.
            saved[0] = char(saved[0] + 1);
            EXPECT_EQ(after[i].details, saved);
        }
        State().hook = nullptr;
    }
}

// A table the run cannot write is named once, with its reason before the engine's text, and
// its sheets stay as they were; the other tables are still written.
TEST_F(RecalcTest, ATableThatCannotBeWrittenIsNamedOnceWithItsReason) {
    AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s);
    AddAaghs(u"ΑΓΡΟΤΕΜΑΧΙΟ"_s);
    const QString path = OfficePath(Files().tblFYAA.TableName());
    const auto before = Rows(Files().tblFYAA);
    // Owner and group may only read the ΦΥΑΑ table's file.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    // Some users, such as root, can still write a read-only file; the test is then skipped.
    const bool readOnly = access(QFile::encodeName(path).constData(), W_OK) != 0;
    if (!readOnly) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        GTEST_SKIP() << "this user writes a read-only file";
    }
    const RecalcOutcome outcome = RecalcActSheets();
    // Restores write permission right after the run, before any ASSERT can end the test.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    // Only the land sheet is saved; both ΦΥΑΑ sheets fail together with their table.
    EXPECT_EQ(outcome.Saved, 1);
    EXPECT_EQ(outcome.Failed, (QStringList{u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΚΑΤΑΣΤΗΜΑ"_s}));
    const QStringList failures = Failures();
    ASSERT_EQ(failures.size(), 1) << prompts.texts().join(u"|"_s).toStdString();
    // Three lines: the failed sheets, the reason with the file's native path, then the engine's
    // own text.
    const QStringList lines = failures[0].split(u'\n');
    ASSERT_EQ(lines.size(), 3) << failures[0].toStdString();
    EXPECT_EQ(lines[0], u"Οι νέες αξίες των φύλλων «ΔΙΑΜΕΡΙΣΜΑ», «ΚΑΤΑΣΤΗΜΑ» δεν αποθηκεύτηκαν."_s);
    EXPECT_EQ(lines[1], u"Δεν ήταν δυνατή η εγγραφή στον πίνακα %1: το αρχείο ή ο φάκελός του "
                        u"είναι μόνο για ανάγνωση. Ζητήστε δικαίωμα εγγραφής σε αυτά και "
                        u"δοκιμάστε ξανά."_s.arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(lines[2].isEmpty()) << "the engine's own text, as a detail";
    EXPECT_EQ(Rows(Files().tblFYAA), before);
    const auto land = Rows(Files().tblAAGHS);
    ASSERT_EQ(land.size(), 1u);
    EXPECT_EQ(DateIn(land[0].details, AaghsLayout::AxiesCalcDate), u"2019/01/01"_s);
}

TEST_F(RecalcTest, AnActWithoutSheetsOnlyShowsTheWaitWindow) {
    // An act that holds only a ΔΩΡΕΑ entry has no sheet rows to recalculate.
    AddGonik(u"ΔΩΡΕΑ"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 0);
    EXPECT_TRUE(State().progress.isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(WaitWindowLeft());
}

} // namespace
