// The act's recalculation of 50 saved sheets of two kinds, 25 of each (ΦΥΑΑ 2 with ΦΥΑΑ 3,
// ΦΥΑΑ 4 with ΦΥΑΑ 5), each saved once through its form, beside the least work that leaves the
// same rows: reading them, computing each from its known inputs, and writing them back in one
// transaction.
// Target: under 100 ms.

#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "PlainNumber.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa3/FYAA3.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa5/FYAA5.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kEachKind = 25;

// The sheet of the kind as its form saves it.
template <class Form> FyaaRecord SavedThroughForm(void (*fill)(FyaaRecord&)) {
    fill(Core().CurFyaa);
    Form form;
    form.RecordToForm();
    form.Calculate();
    form.FormToRecord();
    return Core().CurFyaa;
}

// One sheet of each kind, with the value its computation gives from the known inputs.
struct Pair {
    FyaaRecord sheets[2];
    NumberTextField values[2];
    double computed[2];
};

struct Office : BenchAct {
    Office() {
        TfiFYAA2::Register();
        TfiFYAA3::Register();
        TfiFYAA4::Register();
        TfiFYAA5::Register();
    }

    // The act holds kEachKind saved sheets of each of the pair's kinds, one after the other.
    bool Hold(const Pair& pair) {
        return ready && HoldRows(Files().tblFYAA, 2 * kEachKind, [&](Table& t, int i) {
                   Core().CurFyaa = pair.sheets[i % 2];
                   SaveFyaaEntypo(t, Core().CurFyaa.EntType);
               });
    }
};

Office& TheOffice() {
    static Office office;
    return office;
}

bool FloorRecalc(const Pair& pair) {
    return FloorRecalcRows(2 * kEachKind, [&](qint32 kind, RecordImage& image) {
        for (int k = 0; k < 2; ++k) {
            if (kind == pair.sheets[k].EntType)
                return PlainNumber(pair.computed[k], 2) == image.Get(pair.values[k]);
        }
        return false;
    });
}

void RecalcPair(benchmark::State& state, const Pair& pair) {
    if (!TheOffice().Hold(pair))
        return state.SkipWithError("no office");
    RecalcActBeside(state, 2 * kEachKind, [&] { return FloorRecalc(pair); });
}

void BM_RecalcPremisesAndPlots(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    const Pair pair{
        {SavedThroughForm<TfiFYAA2>(&FillSampleShop), SavedThroughForm<TfiFYAA3>(&FillSamplePlot)},
        {FyaaLayout::Fyaa2::ed236, FyaaLayout::Fyaa3::ed320},
        {Fyaa2::Calculate(SampleShopInput()).ed236, Fyaa3::Calculate(SamplePlotInput()).ed320}};
    RecalcPair(state, pair);
}
BENCHMARK(BM_RecalcPremisesAndPlots)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_RecalcStorageAndParking(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    const Pair pair{
        {SavedThroughForm<TfiFYAA4>(&FillSampleStorage),
         SavedThroughForm<TfiFYAA5>(&FillSampleSpace)},
        {FyaaLayout::Fyaa4::ed423, FyaaLayout::Fyaa5::ed519},
        {Fyaa4::Calculate(SampleStorageInput()).ed423, Fyaa5::Calculate(SampleSpaceInput()).ed519}};
    RecalcPair(state, pair);
}
BENCHMARK(BM_RecalcStorageAndParking)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
