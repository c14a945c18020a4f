// The parking-space sheet (ΦΥΑΑ 5): its computation beside the straight arithmetic of the same
// value, and one off-screen cycle of its form (created hidden, loaded, computed and written
// back) beside the least work that leaves the same record: the recalculation from the record,
// which runs the same computation through the same box table without a window. Its two pages
// to PDF and its page 2's fill are measured with the other sheets' pages (PagesBench).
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
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa5/FYAA5.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"

using namespace Qt::StringLiterals;

namespace {

// The value of that space written straight: the lines that are not 0 multiplied in line order.
double StraightValue(const Fyaa5::Input& in) {
    namespace C = Fyaa5::Coefficient;
    return RoundTo(RoundTo(in.edTZ, 0) * Fyaa5::kFloors[0][Fyaa5::Basement] * RoundTo(in.ed505, 3) *
                       Fyaa5::kAge[2] * RoundTo(in.ed509, 2) * C::L510 * C::L514 * C::L518,
                   2);
}

void BM_Fyaa5Calculate(benchmark::State& state) {
    const Fyaa5::Input in = SampleSpaceInput();
    if (Fyaa5::Calculate(in).ed519 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return Fyaa5::Calculate(in).ed519 > 0; },
        [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_Fyaa5Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Created hidden, loaded, computed, written back and closed, beside the recalculation of the
// record; both leave the same bytes.
void BM_Fyaa5FormCycle(benchmark::State& state) {
    FyaaRecord space;
    FillSampleSpace(space);
    FyaaFormCycle<TfiFYAA5, Fyaa5Sheet>(state, space, FyaaLayout::Fyaa5::ed519);
}
BENCHMARK(BM_Fyaa5FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
