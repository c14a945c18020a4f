// The land sheet: its computation beside the straight arithmetic of the same value.
// Target: the computation under 1 ms.

#include <benchmark/benchmark.h>

#include "Floor.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/aaghs/AAGHSCalc.h"

namespace {

// 10.000 m² at ΑΒΑ 1,20, olives, irrigated; two buildings on it; TO' 12,50; inside a general
// town plan, 1.000 m² built; co-ownership, 300 m from the sea.
Aaghs::Input SampleLand() {
    Aaghs::Input in;
    in.ed201 = in.ed402 = 10000;
    in.ed202 = 1.20;
    in.cb204[1] = true;
    in.cb205[0] = true;
    in.ed301 = in.ed401 = 12.50;
    in.ed302 = {100, 50, 0};
    in.cb303[0] = true;
    in.cb303[Aaghs::UseCount + 1] = true;
    in.cb305[1] = true;
    in.cb403[0] = true;
    in.ed405II = 1000;
    in.cb102 = true;
    in.cb105[2] = true;
    return in;
}

// The same value written straight: each box rounded as it shows, the basic and the
// further-exploitation value unrounded into line 101.
double StraightValue(const Aaghs::Input& in) {
    const double v = in.ed201 * in.ed202 * 1.40 * 1.80;
    const double plot = RoundTo(in.ed302[0] * in.ed301 * 1.00, 2) +
                        RoundTo(in.ed302[1] * in.ed301 * 1.20 * 0.90, 2);
    const double size = RoundTo(1 - (in.ed402 / 1000 - 4) / 26 * 0.3, 2);
    const double beyond = RoundTo(RoundTo(in.ed402 * 0.25 * size, 2) - in.ed405II, 2);
    const double ad = beyond * in.ed401;
    return RoundTo(RoundTo(v + plot + ad, 2) * 0.90 * 1.30, 2);
}

void BM_AaghsCalculate(benchmark::State& state) {
    const Aaghs::Input in = SampleLand();
    if (Aaghs::Calculate(in).ed110 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return Aaghs::Calculate(in).ed110 > 0; },
        [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_AaghsCalculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
