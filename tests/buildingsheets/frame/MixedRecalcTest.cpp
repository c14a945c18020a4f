/*
 * Fills one act with saved sheets of many kinds and brings them to a new valuation date in two
 * ways: by loading, recalculating and posting each row through the record store, and by the
 * act-wide RecalcActSheets. The table files are snapshotted before the row-by-row run and written
 * back after it, so both runs start from the same bytes. Their rows are then compared table by
 * table and row by row. A second act-wide run at the same date must leave every table file
 * byte-identical.
 */
#include <QFile>
#include <functional>
#include <map>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k9/K9.h"
#include "core/office/Files.h"
#include "core/records/AaghsLayout.h"
#include "core/records/Entypa.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/aaghs/AAGHS.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa3/FYAA3.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa5/FYAA5.h"

// An act holding saved sheets of every kind, recalculated at another valuation date: the run
// writes every table byte for byte as saving the sheets one by one through the record store
// does, and run again at the same date it writes nothing at all.

namespace {

class MixedRecalc : public KapaFixture<TfiK1> {
protected:
    // Registers the eight other building kinds, the five FYAA kinds and AAGHS, since the fixture
    // is built on K1's form and the test adds and recalculates sheets of every one of them.
    MixedRecalc() {
        for (void (*reg)() :
             {&TfiK2::Register, &TfiK3::Register, &TfiK4::Register, &TfiK5::Register,
              &TfiK6::Register, &TfiK7::Register, &TfiK8::Register, &TfiK9::Register,
              &TfiFYAA1::Register, &TfiFYAA2::Register, &TfiFYAA3::Register, &TfiFYAA4::Register,
              &TfiFYAA5::Register, &TfiAAGHS::Register})
            reg();
    }

    // A fixed order, so each AllRows call lists the tables alike and snapshots can be compared by
    // index.
    static std::vector<OfficeTable*> SheetTables() {
        return {&Files().tblFYAA, &Files().tblKapa, &Files().tblAAGHS};
    }
    // Each table file's raw bytes keyed by its path; used both to undo the row-by-row run and to
    // show the second act-wide run writes nothing.
    static std::map<QString, QByteArray> TableFiles() {
        std::map<QString, QByteArray> files;
        for (OfficeTable* t : SheetTables()) {
            QFile f(OfficePath(t->TableName()));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            files[f.fileName()] = f.readAll();
        }
        return files;
    }
    // Truncates before writing, so a file that grew during the row-by-row run returns to its
    // earlier length exactly.
    static void Restore(const std::map<QString, QByteArray>& files) {
        for (const auto& [name, bytes] : files) {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
    }
    using TableRows = std::vector<std::vector<Row>>;
    static TableRows AllRows() {
        TableRows rows;
        for (OfficeTable* t : SheetTables())
            rows.push_back(Rows(*t));
        return rows;
    }

    // Each sheet as it used to be saved: loaded, recalculated from its record, then written
    // through an edit of its own row, posted before the next row is read. Gives the rows saved.
    static int SaveOneByOne(const QString& date) {
        // Each family pairs its table with its load and save routines and the shared current
        // record they fill; the AAGHS save takes no kind, hence the lambda that drops it.
        const struct {
            OfficeTable* table;
            bool (*load)(const Table&);
            std::function<void(Table&, qint32)> save;
            SheetRecord& record;
        } families[] = {
            {&Files().tblFYAA, LoadFyaaEntypo, SaveFyaaEntypo, Core().CurFyaa},
            {&Files().tblKapa, LoadKapaEntypo, SaveKapaEntypo, Core().CurKapa},
            {&Files().tblAAGHS, LoadAaghsEntypo, [](Table& t, qint32) { SaveAaghsEntypo(t); },
             Core().CurAaghs},
        };
        int saved = 0;
        for (const auto& f : families) {
            OfficeTable& t = *f.table;
            EXPECT_TRUE(t.Open());
            for (t.First(); !t.Eof(); t.Next()) {
                EXPECT_TRUE(f.load(t));
                const qint32 kind = f.record.EntType;
                // The row's kind leads to its work form's action and from that to a recalculation.
                // A row with none, or whose recalculation returns any text, is left untouched and
                // not counted.
                const RecordRecalc* recalc = FindRecordRecalc(WorkFormKindOfEntType(kind)->Action);
                if (!recalc || !(*recalc)(f.record, date).isEmpty())
                    continue;
                EXPECT_TRUE(t.Edit());
                f.save(t, kind);
                EXPECT_TRUE(t.Post()) << t.LastError().toStdString();
                ++saved;
            }
            t.Close();
        }
        return saved;
    }
};

TEST_F(MixedRecalc, WritesTheBytesOfSavingEachSheetAndNothingWhenNothingChanged) {
    // Fifteen sheets: FYAA kinds 1 to 5 each with a property placed, building kinds 11 to 19
    // captioned Κ1 to Κ9 with a starting price of 1.000,00, and one AAGHS plot with ed201, ed202
    // and cb204a set.
    for (int kind = 1; kind <= 5; ++kind)
        AddFyaa(kind, u"ΦΥΑΑ %1"_s.arg(kind), [](RecordImage& image) { PlaceProperty(image); });
    for (int kind = 11; kind <= 19; ++kind) {
        AddKapa(kind, u"Κ%1"_s.arg(kind - 10),
                [](RecordImage& image) { image.Set(KapaLayout::Ekkinisi, u"1.000,00"_s); });
    }
    AddAaghs(u"ΑΓΡΟΤΕΜΑΧΙΟ"_s, [](RecordImage& image) {
        namespace F = AaghsLayout;
        image.Set(F::ed201, u"10.000,00"_s);
        image.Set(F::ed202, u"1,20"_s);
        image.Set(F::cb204a, true);
    });
    // Taken before any save, so these rows still hold the images as first stored.
    const TableRows before = AllRows();
    const auto files = TableFiles();

    const QString date = u"2019/01/02"_s;
    const int saved = SaveOneByOne(date);
    const TableRows oneByOne = AllRows();
    ASSERT_GE(saved, 12) << "most sheets have a value at the date";
    // Puts the files back as they were before the row-by-row run; its result survives only in
    // oneByOne.
    Restore(files);

    Core().CurPraxi.SetAxiesCalcDate(date);
    // Every row saved one by one must be saved here too. None counts as unchanged, because the
    // date moved, and none fails.
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, saved);
    EXPECT_EQ(outcome.Unchanged, 0);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    const TableRows recalculated = AllRows();
    ASSERT_EQ(recalculated.size(), oneByOne.size());
    for (size_t t = 0; t < recalculated.size(); ++t) {
        ASSERT_EQ(recalculated[t].size(), oneByOne[t].size());
        for (size_t r = 0; r < recalculated[t].size(); ++r) {
            SCOPED_TRACE(recalculated[t][r].descr.toStdString());
            EXPECT_EQ(recalculated[t][r], oneByOne[t][r]);
        }
    }
    // Two runs that both wrote nothing would also agree row for row; this shows the images did
    // change.
    EXPECT_NE(recalculated, before) << "the date moved: the images changed";

    // Again at the same date: every row already holds its value; no file is written.
    const auto written = TableFiles();
    // Saved still counts each sheet that has a value, and now each of those counts as unchanged
    // too.
    const RecalcOutcome again = RecalcActSheets();
    EXPECT_EQ(again.Saved, saved);
    EXPECT_EQ(again.Unchanged, saved);
    EXPECT_EQ(TableFiles(), written);
}

} // namespace
