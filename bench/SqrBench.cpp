// The block dialog and the block look-up on a generated municipality: 200 blocks on one
// street among 5.000 streets. Targets: the dialog opens listing the street's blocks in under
// 100 ms; a box change recomputes and shows the eight values in under 5 ms; the look-up with
// its two silent periods takes under 100 ms after OK.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

#include "BenchRefData.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "refdata/address/GetOT.h"
#include "refdata/address/SheetStandIn.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefTable.h"
#include "refdata/store/RefTables.h"
#include "refdata/zone/Sqrs.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStreets = 5000;
constexpr int kBlocks = 200;
const QString kDate = u"2017/03/01"_s;

// Streets 101 to 5100 and blocks 1001 to 1200 on ΑΝΘΕΩΝ (street 1), in both data folders of 94.
bool AddMunicipality(const QString& folder) {
    RefTable streets(reftables::Dromoi(), folder + u"\\Dromoi"_s);
    streets.SetDurability(Durability::Full); // the program only reads it; the bench writes
    if (!streets.Open() || !streets.BeginTransaction())
        return false;
    for (int i = 0; i < kStreets; ++i) {
        streets.Insert();
        streets.FieldByName(u"F1"_s).SetValue(94);
        streets.FieldByName(u"F2"_s).SetValue(u"%1%2 ΟΔΟΣ %3"_s.arg(QChar(0x0391 + i % 24))
                                                  .arg(QChar(0x0391 + (i / 24) % 24))
                                                  .arg(i));
        streets.FieldByName(u"F3"_s).SetValue(101 + i);
        if (!streets.Post())
            return false;
    }
    if (!streets.Commit())
        return false;
    RefTable blocks(reftables::Sqr(), folder + u"\\DBSqr"_s);
    blocks.SetDurability(Durability::Full);
    if (!blocks.Open() || !blocks.BeginTransaction())
        return false;
    for (int b = 0; b < kBlocks; ++b) {
        blocks.Insert();
        const int values[] = {94,
                              1001 + b,
                              1,
                              101 + (b * 7) % kStreets,
                              101 + (b * 13) % kStreets,
                              101 + (b * 29) % kStreets};
        for (int f = 0; f < 6; ++f)
            blocks.FieldByName(u"F%1"_s.arg(f + 1)).SetValue(values[f]);
        blocks.FieldByName(u"F9"_s).SetValue(9401);
        blocks.FieldByName(u"F16"_s).SetValue(120);
        for (int f = 22; f <= 25; ++f)
            blocks.FieldByName(u"F%1"_s.arg(f)).SetValue(9402);
        if (!blocks.Post())
            return false;
    }
    return blocks.Commit();
}

// Every dialog closes with OK at once; the time it closed is kept.
class AcceptAll : public IPrompts {
public:
    AcceptAll() : previous_(&Prompts()) { SetPrompts(this); }
    ~AcceptAll() override { SetPrompts(nullptr); }
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Ok;
    }
    int Exec(QDialog&) override {
        closed.start();
        return QDialog::Accepted;
    }
    QElapsedTimer closed;

private:
    IPrompts* previous_;
};

struct BlockOffice {
    QTemporaryDir dir;
    std::unique_ptr<TfiDBFiles> module;
    bool ok = false;

    BlockOffice() {
        ResetRefData();
        ResetCore();
        QString error;
        if (!WriteSampleReferenceData(dir.path(), &error))
            return;
        SetOfficeFolder(dir.path());
        ok = AddMunicipality(u"DBCnst16\\0094"_s) && AddMunicipality(u"DBCnst11\\0094"_s);
        module = std::make_unique<TfiDBFiles>();
        Core().CurPraxi.SetAxiesCalcDate(kDate);
        RefData().ZoneCalcDate = kDate;
        RefData().ZoneSheetKind = 1;
    }
    ~BlockOffice() {
        module.reset();
        ResetRefData();
        ResetCore();
    }

    bool Ready(benchmark::State& state) const {
        if (!ok)
            state.SkipWithError("the municipality cannot be written");
        return ok;
    }

    // The tables of the look-up and the main street, as the look-up leaves them for the dialog.
    void OpenTables() {
        module->OpenZoneTables(94, kDate);
        module->tblDromoi.SetIndexName(u"DromCodeIdx"_s);
        module->tblDromoi.Open();
        RecordImage& w = RefData().ZoneWork.Image;
        w.Set(LocationLayout::DimosCode, 94);
        w.Set(LocationLayout::MainDistrict, qint16(94));
        w.Set(LocationLayout::MainCode, qint16(1));
    }
};

void SqrDialogOpens(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    office.OpenTables();
    for (auto _ : state) {
        TfiSqr dialog;
        dialog.FillBlocksByStreet(94, 1);
        dialog.BindTetraCode();
        if (dialog.ListedCount() != kBlocks + 3) // and the sample's 101 and 103 (twice)
            state.SkipWithError("the street's blocks are not all listed");
    }
}
BENCHMARK(SqrDialogOpens)->Unit(benchmark::kMillisecond);

void SqrBoxChange(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    office.OpenTables();
    TfiSqr dialog;
    dialog.FillBlocksByStreet(94, 1);
    dialog.BindTetraCode();
    auto* box = FindByName<QAbstractButton>(&dialog, u"cbO2"_s);
    for (auto _ : state) {
        box->click(); // the plot frontage on and off: the engine and the eight texts each time
        benchmark::DoNotOptimize(dialog.Texts());
    }
}
BENCHMARK(SqrBoxChange)->Unit(benchmark::kMicrosecond);

void GetOTAfterOK(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    AcceptAll prompts;
    addresstest::SheetStandIn sheet;
    sheet.Place(1);
    TProsopsFlags flags{};
    for (auto _ : state) {
        sheet.Text(u"edOTCode"_s, u"1100"_s);
        if (!GetOTForSheet(&sheet, false, flags))
            state.SkipWithError("the look-up was not accepted");
        state.SetIterationTime(prompts.closed.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(GetOTAfterOK)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
