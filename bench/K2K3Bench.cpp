// The detached house (Κ2) and the professional premises (Κ3): each computation beside the
// straight arithmetic of the same value. Target: each computation under 1 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "buildingsheets/k2/K2Calc.h"
#include "buildingsheets/k3/K3Calc.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// A house of 150 m² with 20 m² of ground-floor storage, 30 m² of auxiliary spaces and a 40 m²
// pool, among buildings of 250 m², central air conditioning, a concrete frame, finished, with a
// permit of 15/09/1975 (43 years at 2021/03/01) and some damage to repair.
K2::Input SampleHouse() {
    K2::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed203 = 150;
    in.ed204 = 20;
    in.ed206 = 30;
    in.ed208 = 40;
    in.edTotalSurf = 250;
    in.cb207 = in.cb209 = in.cb215 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed229 = 5000;
    in.ed230 = 100000;
    return in;
}

// The same value written straight, each factor rounded as its box shows it, in the sheet's
// order (1.000 × 1,20; 150 + 12 + 7,50 + 16; 1,10; 1,05; 1,00; 1,00; 0,40; 0,95).
double StraightHouse(const K2::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K2::kRaise, 2);
    const double area = in.ed203 + RoundTo(in.ed204 * K2::kGroundStorage, 2) +
                        RoundTo(in.ed206 * K2::kAccessory, 2) + RoundTo(in.ed208 * K2::kPool, 2);
    const double particular = RoundTo(1 - in.ed229 / in.ed230, 2);
    return RoundTo(raised * area * 1.10 * 1.05 * 1.00 * 1.00 * 0.40 * particular, 2);
}

// A shop of 80 m² with its common spaces in a building without pilotis, 40 m² of storage,
// among buildings of 250 m², otherwise as the house.
K3::Input SamplePremises() {
    K3::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed303 = 80;
    in.cb304 = true;
    in.ed308 = 40;
    in.edTotalSurf = 250;
    in.cb308 = in.cb311 = in.cb317 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed337 = 5000;
    in.ed338 = 100000;
    return in;
}

// 1.000 × 1,40; 80 + 10; 0,85; 1,05; 1,00; 1,00; 43 years on the shorter scale: 0,50; 0,95.
double StraightPremises(const K3::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K3::kRaise, 2);
    const double area = in.ed303 * 1.00 + RoundTo(in.ed308 * K3::kAccessory, 2);
    const double particular = RoundTo(1 - in.ed337 / in.ed338, 2);
    return RoundTo(raised * area * 0.85 * 1.05 * 1.00 * 1.00 * 0.50 * particular, 2);
}

void BM_K2Calculate(benchmark::State& state) {
    const K2::Input in = SampleHouse();
    if (K2::Calculate(in).ed232 != StraightHouse(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K2::Calculate(in).ed232 > 0; }, [&] { return StraightHouse(in) > 0; });
}
BENCHMARK(BM_K2Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_K3Calculate(benchmark::State& state) {
    const K3::Input in = SamplePremises();
    if (K3::Calculate(in).ed340 != StraightPremises(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K3::Calculate(in).ed340 > 0; },
        [&] { return StraightPremises(in) > 0; });
}
BENCHMARK(BM_K3Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
