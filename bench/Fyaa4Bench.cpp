// The storage room sheet (ΦΥΑΑ 4): its computation beside the straight arithmetic of the same
// value, and one off-screen cycle of its form (created hidden, loaded, computed and written
// back) beside the least work that leaves the same record: the recalculation from the record,
// which runs the same computation through the same box table without a window. Its two pages
// to PDF and its page 2's fill are timed with the other pages (PagesBench.cpp).
// Targets: the computation under 1 ms; the form's cycle under 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"

using namespace Qt::StringLiterals;

namespace {

// The value of that storage room written straight: the lines that are not 0, each rounded as
// its box shows it, multiplied in line order (12 years: 0,85).
double StraightValue(const Fyaa4::Input& in) {
    namespace C = Fyaa4::Coefficient;
    const double entrance = RoundTo(RoundTo(in.edSE, 3) * Fyaa4::kFromStreet, 3);
    return RoundTo(RoundTo(in.edTZ, 0) * entrance * RoundTo(in.ed407, 3) * 0.85 * C::L413 *
                       C::L418 * C::L422,
                   2);
}

void BM_Fyaa4Calculate(benchmark::State& state) {
    const Fyaa4::Input in = SampleStorageInput();
    if (Fyaa4::Calculate(in).ed423 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return Fyaa4::Calculate(in).ed423 > 0; },
        [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_Fyaa4Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Created hidden, loaded, computed, written back and closed, beside the recalculation of the
// record; both leave the same bytes.
void BM_Fyaa4FormCycle(benchmark::State& state) {
    FyaaRecord storage;
    FillSampleStorage(storage);
    FyaaFormCycle<TfiFYAA4, Fyaa4Sheet>(state, storage, FyaaLayout::Fyaa4::ed423);
}
BENCHMARK(BM_Fyaa4FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
