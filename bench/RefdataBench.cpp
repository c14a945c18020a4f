// A block look-up on the sample data: find the block, build its frontage rows (zones by code,
// frontage zones, SAO), as the block dialog does on every change of block.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "BenchRefData.h"
#include "Floor.h"
#include "RefdataFloor.h"
#include "platform/base/Paths.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefSeed.h"
#include "refdata/store/RefTables.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneTables.h"

namespace {

// state.range(0): zones added to the sample's.
void BlockLookUp(benchmark::State& state) {
    QTemporaryDir office;
    if (!UseSampleOffice(office.path(), state))
        return;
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
    const RefTable& zones = module.tblZones;
    FloorZoneTables tables;
    if (!FloorReadZoneTables(module.tblSqr.Path(), zones.Path(), module.tblSAO.Path(), &tables)) {
        state.SkipWithError("the floor cannot read the tables");
        return;
    }
    // Block 102: five sides, a frontage on two zones, a second SAO.
    const FloorLookUp lookUp{
        94, 102, 5, RefData().ZoneSheetKind, zones.TableName(), RefData().ZoneCalcDate};
    const auto program = [] {
        const bool found = FindSqrBlock(94, 102);
        BuildFrontageRows();
        return found;
    };
    FloorRows rows;
    const auto floor = [&] { return FloorBlockRows(tables, lookUp, &rows); };

    // The floor gives what the program gives, as the work record keeps it.
    if (!program() || !floor()) {
        state.SkipWithError("the block is not found");
        return;
    }
    TZoneWorkRec kept;
    for (int r = 1; r <= 6; ++r) {
        kept.SetRow(r, rows[size_t(r - 1)]);
        if (!(kept.Row(r) == RefData().ZoneWork.Row(r))) {
            state.SkipWithError("the floor's rows differ from the program's");
            return;
        }
    }
    Alternate(state, program, floor);
    module.CloseZoneTables();
    ResetRefData();
}
BENCHMARK(BlockLookUp)->Arg(0)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
