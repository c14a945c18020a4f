// The residence sheet (Κ1): its computation beside the straight arithmetic of the same value.
// Target: the computation under 1 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "buildingsheets/k1/K1Calc.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// A flat of 100 m² without common parts in a building with pilotis, 10 m² of ground-floor
// storage, in a building of 250 m², central heating missing, a concrete frame, finished, with a
// permit of 15/09/1975 (43 years at 2021/03/01) and some damage to repair.
K1::Input SampleResidence() {
    K1::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1150;
    in.ed103 = 100;
    in.cb101 = true;
    in.ed106 = 10;
    in.edTotalSurf = 250;
    in.cb109 = in.cb111 = in.cb117 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed137 = 5000;
    in.ed138 = 100000;
    return in;
}

// The same value written straight: each factor rounded as its box shows it, multiplied in the
// sheet's order (1.150 × 1,40; 115 + 6; 1,10; 0,95; 1,00; 1,00; 43 years: 0,40; 0,95).
double StraightValue(const K1::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K1::kRaise, 2);
    const double area = RoundTo(in.ed103 * 1.15, 2) + RoundTo(in.ed106 * K1::kGroundStorage, 2);
    const double particular = RoundTo(1 - in.ed137 / in.ed138, 2);
    return RoundTo(raised * area * 1.10 * 0.95 * 1.00 * 1.00 * 0.40 * particular, 2);
}

void BM_K1Calculate(benchmark::State& state) {
    const K1::Input in = SampleResidence();
    if (K1::Calculate(in).ed140 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K1::Calculate(in).ed140 > 0; }, [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_K1Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
