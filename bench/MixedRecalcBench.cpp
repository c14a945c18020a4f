// The act's recalculation of 50 and 5.000 saved sheets of every kind in turn (ΦΥΑΑ 1–5, the
// land sheet, Κ1–Κ9), each saved once through its form, after the valuation date moved by a day
// (every image then changes), beside the least work that leaves the same rows: reading every
// row, checking its value against the one its kind's form gave, writing the new date into its
// image and the rows back in one transaction.
// Targets: 50 sheets under 30 ms, 5.000 under 1 s.

#include <QList>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "app/mainwindow/FormRegistry.h"
#include "core/office/Files.h"
#include "core/records/AaghsLayout.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "core/records/SheetKindBoxes.h"
#include "core/state/CoreState.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// The two valuation dates the act moves between: the same values, another date in every image.
const QString kDates[] = {u"2018/10/01"_s, u"2018/10/02"_s};

enum class Family { Fyaa, Kapa, Land };

// One sheet of a kind as its form saved it, and the text of its value.
struct Sample {
    Family family;
    qint32 kind; // 0 for the land sheet, whose table keeps none
    SheetRecord* saved;
    NumberTextField valueBox;
    QString value;
};

template <class Record> Record& SavedThroughForm(Record& current, const QString& action) {
    const std::unique_ptr<WorkForm> form(CreateWorkForm(action));
    form->RecordToForm();
    form->Calculate();
    form->FormToRecord();
    return current;
}

struct MixedOffice : BenchAct {
    MixedOffice() {
        RegisterForms();
        if (!ready)
            return;
        Core().CurPraxi.SetAxiesCalcDate(kDates[1]);
        namespace F = FyaaLayout;
        void (*const fills[])(FyaaRecord&) = {FillSampleDwelling, FillSampleShop, FillSamplePlot,
                                              FillSampleStorage, FillSampleSpace};
        const NumberTextField fyaaValues[] = {F::Fyaa1::ed128, F::Fyaa2::ed236, F::Fyaa3::ed320,
                                              F::Fyaa4::ed423, F::Fyaa5::ed519};
        for (int k = 0; k < 5; ++k) {
            fills[k](Core().CurFyaa);
            fyaa[k] = SavedThroughForm(Core().CurFyaa, u"acFyaa%1"_s.arg(k + 1));
            samples.push_back({Family::Fyaa, k + 1, &fyaa[k], fyaaValues[k], {}});
        }
        Core().CurAaghs = SampleLandRecord();
        land = SavedThroughForm(Core().CurAaghs, u"acAAGHS"_s);
        samples.push_back({Family::Land, 0, &land, AaghsLayout::ed110, {}});
        for (int k = 0; k < 9; ++k) {
            Core().CurKapa.Clear();
            Core().CurKapa.image.Set(KapaLayout::Ekkinisi, u"1.000,00"_s);
            FillSampleOwners(Core().CurKapa.image, KapaLayout::Persons);
            kapa[k] = SavedThroughForm(Core().CurKapa, u"acK%1"_s.arg(k + 1));
            samples.push_back({Family::Kapa,
                               kapa[k].EntType,
                               &kapa[k],
                               *KapaBoxesOfKind(kapa[k].EntType)->value,
                               {}});
        }
        for (Sample& s : samples) {
            s.value = s.saved->image.Get(s.valueBox);
            ready = ready && !s.value.isEmpty();
        }
    }

    // The act holds count sheets, the kinds in turn, valued at the second date.
    bool Hold(int count) {
        if (!ready)
            return false;
        if (count == sheets)
            return true;
        const auto rowsOf = [&](Family family) {
            std::vector<const Sample*> rows;
            for (int i = 0; i < count; ++i) {
                const Sample& s = samples[size_t(i) % samples.size()];
                if (s.family == family)
                    rows.push_back(&s);
            }
            return rows;
        };
        const std::vector<const Sample*> fyaaRows = rowsOf(Family::Fyaa);
        const std::vector<const Sample*> kapaRows = rowsOf(Family::Kapa);
        const std::vector<const Sample*> landRows = rowsOf(Family::Land);
        const bool held =
            HoldRows(Files().tblFYAA, int(fyaaRows.size()),
                     [&](Table& t, int i) {
                         Core().CurFyaa = *static_cast<FyaaRecord*>(fyaaRows[size_t(i)]->saved);
                         SaveFyaaEntypo(t, Core().CurFyaa.EntType);
                     }) &&
            HoldRows(Files().tblKapa, int(kapaRows.size()),
                     [&](Table& t, int i) {
                         Core().CurKapa = *static_cast<KapaRecord*>(kapaRows[size_t(i)]->saved);
                         SaveKapaEntypo(t, Core().CurKapa.EntType);
                     }) &&
            HoldRows(Files().tblAAGHS, int(landRows.size()), [&](Table& t, int) {
                Core().CurAaghs = land;
                SaveAaghsEntypo(t);
            });
        sheets = held ? count : 0;
        turn = 1;
        return held;
    }

    // The other date, now the act's.
    const QString& NextDate() {
        turn = 1 - turn;
        Core().CurPraxi.SetAxiesCalcDate(kDates[turn]);
        return kDates[turn];
    }

    FyaaRecord fyaa[5];
    AaghsRecord land;
    KapaRecord kapa[9];
    std::vector<Sample> samples;
    int sheets = 0;
    int turn = 1;
};

MixedOffice& TheOffice() {
    static MixedOffice office;
    return office;
}

struct SheetFile {
    const char* select;
    const char* update;
    Family family;
    TextField date;
};

const SheetFile kFiles[] = {
    {"SELECT rowid, EntType, Details FROM main.FYAA ORDER BY rowid",
     "UPDATE main.FYAA SET Details = ? WHERE rowid = ?", Family::Fyaa, FyaaLayout::AxiesCalcDate},
    {"SELECT rowid, EntType, Details FROM kapa.KAPA ORDER BY rowid",
     "UPDATE kapa.KAPA SET Details = ? WHERE rowid = ?", Family::Kapa, KapaLayout::AxiesCalcDate},
    {"SELECT rowid, 0, Details FROM land.AAGHS ORDER BY rowid",
     "UPDATE land.AAGHS SET Details = ? WHERE rowid = ?", Family::Land, AaghsLayout::AxiesCalcDate},
};

// The act's three sheet tables on one connection.
std::unique_ptr<Sqlite> OpenSheetFiles() {
    auto db = std::make_unique<Sqlite>(OfficePath(Files().tblFYAA.TableName()));
    for (const auto& [table, schema] :
         {std::pair{&Files().tblKapa, "kapa"}, std::pair{&Files().tblAAGHS, "land"}}) {
        Statement attach(*db, (QByteArray("ATTACH DATABASE ? AS ") + schema).constData());
        attach.Bind(1, OfficePath(table->TableName()));
        if (!attach.Done())
            return nullptr;
    }
    return db;
}

bool FloorRecalc(const QString& date) {
    const std::unique_ptr<Sqlite> db = OpenSheetFiles();
    if (!db || !db->db())
        return false;
    struct Row {
        qint64 rowid;
        QByteArray details;
    };
    std::vector<Row> rows[std::size(kFiles)];
    for (size_t f = 0; f < std::size(kFiles); ++f) {
        Statement read(*db, kFiles[f].select);
        while (read.Step()) {
            RecordImage image(int(read.Blob(2).size()));
            image.Assign(read.Blob(2));
            const qint32 kind = qint32(read.Int(1));
            bool known = false;
            for (const Sample& s : TheOffice().samples) {
                if (s.family == kFiles[f].family && s.kind == kind)
                    known = image.Get(s.valueBox) == s.value;
            }
            if (!known)
                return false;
            image.Set(kFiles[f].date, date);
            rows[f].push_back({read.Int(0), image.bytes()});
        }
    }
    if (!db->Exec("BEGIN"))
        return false;
    for (size_t f = 0; f < std::size(kFiles); ++f) {
        if (!WriteImages(*db, kFiles[f].update, rows[f]))
            return false;
    }
    return db->Exec("COMMIT");
}

// Every row of the three tables, for telling two runs' results apart.
QList<QByteArray> SheetRows() {
    QList<QByteArray> out;
    const std::unique_ptr<Sqlite> db = OpenSheetFiles();
    for (const SheetFile& f : kFiles) {
        Statement read(*db, f.select);
        while (read.Step())
            out << QByteArray::number(read.Int(0)) + ' ' + QByteArray::number(read.Int(1)) + ' ' +
                       read.Blob(2);
    }
    return out;
}

bool ProgramRecalc(int count) {
    TheOffice().NextDate();
    const RecalcOutcome outcome = RecalcActSheets();
    return outcome.Saved == count && outcome.Failed.isEmpty();
}

bool FloorStep() {
    return FloorRecalc(TheOffice().NextDate());
}

void BM_MixedRecalcActSheets(benchmark::State& state) {
    const int count = int(state.range(0));
    if (!TheOffice().Hold(count))
        return state.SkipWithError("no office");
    // From the rows at the second date, both ways to the first must write the same bytes.
    const bool same = ProgramRecalc(count) && [] {
        const QList<QByteArray> program = SheetRows();
        return TheOffice().NextDate() == kDates[1] && RecalcActSheets().Failed.isEmpty() &&
               FloorStep() && SheetRows() == program && FloorStep();
    }();
    if (!same)
        return state.SkipWithError("the floor does not leave the program's rows");
    Alternate(
        state, [count] { return ProgramRecalc(count); }, &FloorStep);
}
BENCHMARK(BM_MixedRecalcActSheets)
    ->Arg(50)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
