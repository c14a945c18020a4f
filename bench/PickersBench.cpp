// The street picker over a generated municipality of 5.000 streets: opening at a preset name
// (the filter, the rows, the nearest street) and one type-ahead step. Targets: under 100 ms to
// open, under 5 ms a step.

#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
#include "core/records/LocationLayout.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefTables.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStreets = 5000;

// The office with a municipality 500 of that many streets, and the module over it.
struct StreetOffice {
    QTemporaryDir dir;
    std::unique_ptr<TfiDBFiles> module;
    bool ok = false;

    StreetOffice() {
        ResetRefData();
        QString error;
        if (!WriteSampleReferenceData(dir.path(), &error))
            return;
        SetOfficeFolder(dir.path());
        module = std::make_unique<TfiDBFiles>();
        RefTable& t = module->tblDromoi;
        t.SetTableName(u"DBCnst16\\0094\\Dromoi"_s);
        t.SetDurability(Durability::Full);
        if (!t.Open() || !t.BeginTransaction())
            return;
        for (int i = 0; i < kStreets; ++i) {
            t.Insert();
            t.FieldByName(u"F1"_s).SetValue(500);
            // Names spread over the alphabet, as a city's are.
            t.FieldByName(u"F2"_s).SetValue(u"%1%2 ΟΔΟΣ %3"_s.arg(QChar(0x0391 + i % 24))
                                                .arg(QChar(0x0391 + (i / 24) % 24))
                                                .arg(i));
            t.FieldByName(u"F3"_s).SetValue(i + 1);
            if (!t.Post())
                return;
        }
        ok = t.Commit();
        RefData().ZoneWork.Image.Set(LocationLayout::DimosCode, 500);
    }
    ~StreetOffice() {
        module.reset();
        ResetRefData();
    }
};

void StreetPickerOpens(benchmark::State& state) {
    StreetOffice office;
    if (!office.ok) {
        state.SkipWithError("the streets cannot be written");
        return;
    }
    for (auto _ : state) {
        TfiDromList list;
        list.PresetName = u"ΜΝ ΟΔΟΣ"_s;
        list.Activate();
        benchmark::DoNotOptimize(list.CurrentRow());
    }
}
BENCHMARK(StreetPickerOpens)->Unit(benchmark::kMillisecond);

void StreetPickerTypeAhead(benchmark::State& state) {
    StreetOffice office;
    if (!office.ok) {
        state.SkipWithError("the streets cannot be written");
        return;
    }
    TfiDromList list;
    list.Activate();
    auto* box = FindByName<QLineEdit>(&list, u"edFastEdit"_s);
    const QString typed = u"ΚΛ ΟΔΟΣ 1"_s;
    int n = 0;
    for (auto _ : state) {
        // One more letter of the name, as a key in the grid adds it.
        box->setText(typed.left(1 + n % typed.size()));
        ++n;
        benchmark::DoNotOptimize(list.CurrentRow());
    }
}
BENCHMARK(StreetPickerTypeAhead)->Unit(benchmark::kMicrosecond);

} // namespace
