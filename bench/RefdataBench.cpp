// A block look-up on the sample data: find the block, build its frontage rows (zones by code,
// frontage zones, SAO), as the block dialog does on every change of block.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "BenchRefData.h"
#include "platform/base/Paths.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefDataState.h"
#include "refdata/store/RefSeed.h"
#include "refdata/store/RefTables.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneTables.h"

namespace {

// state.range(0): zones added to the sample's.
void BlockLookUp(benchmark::State& state) {
    QTemporaryDir office;
    QString error;
    if (!WriteSampleReferenceData(office.path(), &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    SetOfficeFolder(office.path());
    if (!AddZones(int(state.range(0)))) {
        state.SkipWithError("the zones cannot be added");
        return;
    }
    TfiDBFiles module;
    RefData().ZoneSheetKind = 1;
    RefData().ZoneCalcDate = QStringLiteral("2017/03/01");
    RefData().ZoneWork.Image.Set(LocationLayout::DimosCode, 94);
    RefData().ZoneWork.Image.Set(LocationLayout::FrontCode, 5);
    if (!module.OpenZoneTables(94, RefData().ZoneCalcDate)) {
        state.SkipWithError("the zone tables do not open");
        return;
    }
    for (auto _ : state) {
        // Block 102: five sides, a frontage on two zones, a second SAO.
        benchmark::DoNotOptimize(FindSqrBlock(94, 102));
        BuildFrontageRows();
        benchmark::ClobberMemory();
    }
    module.CloseZoneTables();
}
BENCHMARK(BlockLookUp)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
