// The zone engine on the sample block 101 (a dwelling on ΑΝΘΕΩΝ, frontage and plot frontage on
// side 1): the block read and its frontage rows built, then CalcZoneCoefficients with T.O. and
// Κ interpolated in the TO/K file, as the block dialog runs it on every change of a box.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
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
    if (!module.OpenZoneTables(94, s.ZoneCalcDate) || !FindSqrBlock(94, 101)) {
        state.SkipWithError("the sample block is not found");
        return;
    }
    BuildFrontageRows();
    s.ZoneWork.Image.Set(LocationLayout::PropFront(1), true);
    s.ZoneWork.Image.Set(LocationLayout::PlotFront(1), true);
    QuietHost host;
    const bool rows = state.range(0) != 0;
    for (auto _ : state) {
        if (rows) {
            FindSqrBlock(94, 101);
            BuildFrontageRows();
        }
        CalcZoneCoefficients(host);
        benchmark::DoNotOptimize(s.ZoneWork.Image.bytes().data());
    }
    // The sample's check: T.O. 1080 and Κ 0,54.
    const ZoneResults r = ReadZoneResults();
    if (r.TO != 1080000 || qRound(r.K * 100) != 54 || r.TZ != 3600)
        state.SkipWithError("the results differ from the sample's");
    module.CloseZoneTables();
    ResetRefData();
}
BENCHMARK(ZoneCoefficients)->ArgName("rows")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
