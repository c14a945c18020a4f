// The plot sheet (ΦΥΑΑ 3): its computation beside the straight arithmetic of the same value,
// and one off-screen cycle of its form (created hidden, loaded, computed and written back)
// beside the least work that leaves the same record: the recalculation from the record, which
// runs the same computation through the same box table without a window.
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
#include "valuesheets/fyaa3/FYAA3.h"
#include "valuesheets/fyaa3/FYAA3Calc.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"

using namespace Qt::StringLiterals;

namespace {

// The value of that plot written straight: the lines that are not 0, each rounded as its box
// shows it, multiplied in line order.
double StraightValue(const Fyaa3::Input& in) {
    const double se = RoundTo(in.edSE, 3), sao = RoundTo(in.edTSAO, 4);
    const double to = RoundTo(in.edTO, 3);
    const double line302 =
        RoundTo(to + RoundTo(to / sao * RoundTo(in.edK, 2) * RoundTo(se - 1, 3), 3), 3);
    const double kb = RoundTo(RoundTo(in.edKB, 3) * RoundTo(in.edKB, 3) * 3, 3);
    const double area = RoundTo(in.edEpifania, 3);
    const double line308 = RoundTo(kb + (area - kb) / 2, 3);
    const double fraction =
        (in.edTEp + in.edIsog * se + in.edTE * 0.5) / (area * (sao + in.edK3 * RoundTo(se - 1, 3)));
    const double line315 = RoundTo(1 - fraction, 4);
    return RoundTo(RoundTo(in.edSO, 3) * line302 * Fyaa3::Coefficient::L303 * line308 * line315 *
                       Fyaa3::Coefficient::L316,
                   2);
}

void BM_Fyaa3Calculate(benchmark::State& state) {
    const Fyaa3::Input in = SamplePlotInput();
    if (Fyaa3::Calculate(in).ed320 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return Fyaa3::Calculate(in).ed320 > 0; },
        [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_Fyaa3Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Created hidden, loaded, computed, written back and closed, beside the recalculation of the
// record; both leave the same bytes.
void BM_Fyaa3FormCycle(benchmark::State& state) {
    FyaaRecord plot;
    FillSamplePlot(plot);
    FyaaFormCycle<TfiFYAA3, Fyaa3Sheet>(state, plot, FyaaLayout::Fyaa3::ed320);
}
BENCHMARK(BM_Fyaa3FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
