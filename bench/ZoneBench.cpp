// The zone engine on the sample block 101 (a dwelling on ΑΝΘΕΩΝ, frontage and plot frontage on
// side 1): the block read and its frontage rows built, then CalcZoneCoefficients with T.O. and
// Κ interpolated in the TO/K file, as the block dialog runs it on every change of a box. The
// floor: the one ticked side's row gives the results straight (its frontage zone, else the
// block's; its SE and SAO), T.O. and Κ read from the same TO/K tables; with the rows, they are
// built by the block look-up's floor (RefdataFloor.h) from the tables read once.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
#include "Floor.h"
#include "RefdataFloor.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneTables.h"

using namespace Qt::StringLiterals;

namespace {

// The block dialog with the list of blocks left: no question is asked on block 101.
class QuietHost : public IZoneHost {
public:
    bool BlockGridHasFocus() override { return false; }
    void UntickRowBoxes(int) override {}
    void ShowResultBoxes() override {}
    int AskPosition(int, int) override { return 1; }
};

// state.range(0): 1 to build the rows in each run, 0 to compute on rows built once.
void ZoneCoefficients(benchmark::State& state) {
    QTemporaryDir office;
    if (!UseSampleOffice(office.path(), state))
        return;
    TfiDBFiles module;
    RefDataState& s = RefData();
    s.ZoneSheetKind = 1;
    s.ZoneCalcDate = u"2017/03/01"_s;
    s.ZoneWork.Image.Set(LocationLayout::DimosCode, 94);
    s.ZoneWork.Image.Set(LocationLayout::FrontCode, 1);
    if (!module.OpenZoneTables(94, s.ZoneCalcDate) || !FindSqrBlock(94, 101))
        return state.SkipWithError("the sample block is not found");
    BuildFrontageRows();
    s.ZoneWork.Image.Set(LocationLayout::PropFront(1), true);
    s.ZoneWork.Image.Set(LocationLayout::PlotFront(1), true);
    FloorZoneTables tables;
    if (!FloorReadZoneTables(module.tblSqr.Path(), module.tblZones.Path(), module.tblSAO.Path(),
                             &tables))
        return state.SkipWithError("the floor cannot read the tables");
    const FloorLookUp lookUp{94, 101, 1, 1, module.tblZones.TableName(), s.ZoneCalcDate};
    QuietHost host;
    const bool rows = state.range(0) != 0;
    const auto program = [&] {
        if (rows) {
            FindSqrBlock(94, 101);
            BuildFrontageRows();
        }
        CalcZoneCoefficients(host);
        return true;
    };
    const TFrontageRow built = s.ZoneWork.Row(1);
    FloorRows floorRows;
    ZoneResults floorResults;
    const auto floor = [&] {
        if (rows && !FloorBlockRows(tables, lookUp, &floorRows))
            return false;
        floorResults = FloorCoefficients(rows ? floorRows[0] : built);
        return true;
    };
    // The sample's check, and the floor's: T.O. 1080 and Κ 0,54.
    program();
    floor();
    const ZoneResults r = ReadZoneResults();
    if (r.TO != 1080000 || qRound(r.K * 100) != 54 || r.TZ != 3600)
        return state.SkipWithError("the results differ from the sample's");
    if (!SameResults(r, floorResults))
        return state.SkipWithError("the floor's results differ from the program's");
    Alternate(state, program, floor);
    module.CloseZoneTables();
    ResetRefData();
}
BENCHMARK(ZoneCoefficients)
    ->ArgName("rows")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
