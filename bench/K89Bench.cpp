// The sports facility (Κ8) and the building of no other category (Κ9): each computation beside
// the straight arithmetic of the same value, and one off-screen cycle of its form (created,
// loaded, computed, written back) beside the recalculation from the record. Targets: each
// computation under 1 ms, the form's cycle under 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "FyaaFormCycle.h"
#include "KapaSamples.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k8/K8Calc.h"
#include "buildingsheets/k8/K8Lines.h"
#include "buildingsheets/k9/K9.h"
#include "buildingsheets/k9/K9Calc.h"
#include "buildingsheets/k9/K9Lines.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// 100 m² of buildings, 50 of pools, 200 of courts, air conditioning, finished, a permit of
// 01/03/2014 (5 years at 2021/03/01): 638,40 × 180,00 × 1,00 × 1,05 × 1,00 × 0,90.
K8::Input SampleFacility() {
    K8::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 570;
    in.ed803 = 100;
    in.ed804 = 50;
    in.ed806 = 200;
    in.cb806 = in.cb808 = true;
    in.edAdeiaDate = u"01/03/2014"_s;
    return in;
}

double StraightFacility(const K8::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K8::kRaise * K8::kFacility, 2);
    const double area =
        in.ed803 + RoundTo(in.ed804 * K8::kPools, 2) + RoundTo(in.ed806 * K8::kCourts, 2);
    return raised * area * 1.00 * 1.05 * 1.00 * 0.90;
}

// 300 m² of main and 100 of ancillary spaces, escalators, no lift, finished, a permit of
// 01/03/1988 (31 years): 1.008,00 × 340,00 × 1,00 × 1,20 × 0,90 × 1,00 × 0,50.
K9::Input SampleBuilding() {
    K9::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 720;
    in.ed903 = 300;
    in.ed904 = 100;
    in.cb906 = in.cb909 = in.cb910 = true;
    in.edAdeiaDate = u"01/03/1988"_s;
    return in;
}

double StraightBuilding(const K9::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K9::kRaise, 2);
    const double area = in.ed903 + RoundTo(in.ed904 * K9::kAncillary, 2);
    return raised * area * 1.00 * 1.20 * 0.90 * 1.00 * 0.50;
}

void BM_K8Calculate(benchmark::State& state) {
    const K8::Input in = SampleFacility();
    if (RoundTo(K8::Calculate(in).ed824, 2) != RoundTo(StraightFacility(in), 2)) // exact: shown
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K8::Calculate(in).ed824 > 0; },
        [&] { return StraightFacility(in) > 0; });
}
BENCHMARK(BM_K8Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_K9Calculate(benchmark::State& state) {
    const K9::Input in = SampleBuilding();
    if (RoundTo(K9::Calculate(in).ed924, 2) != RoundTo(StraightBuilding(in), 2)) // exact: shown
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K9::Calculate(in).ed924 > 0; },
        [&] { return StraightBuilding(in) > 0; });
}
BENCHMARK(BM_K9Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr KapaRecord CoreState::*CurBuilding = &CoreState::CurKapa;

BenchAct& TheAct() {
    static BenchAct act;
    return act;
}

void BM_K8FormCycle(benchmark::State& state) {
    if (!TheAct().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK8, KapaRecord, CurBuilding>(
        state, SampleKapaRecord<K8Sheet>(18, u"ΑΘΛΗΤΙΚΟΣ ΟΜΙΛΟΣ"_s, SampleFacility()),
        KapaLayout::K8::ed824, &RecalcKapaRecord<K8Sheet>);
}
BENCHMARK(BM_K8FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_K9FormCycle(benchmark::State& state) {
    if (!TheAct().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK9, KapaRecord, CurBuilding>(
        state, SampleKapaRecord<K9Sheet>(19, u"ΚΤΙΡΙΟ"_s, SampleBuilding()), KapaLayout::K9::ed924,
        &RecalcKapaRecord<K9Sheet>);
}
BENCHMARK(BM_K9FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
