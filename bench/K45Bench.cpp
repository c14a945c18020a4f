// The car park and industrial building sheet (Κ4) and the farm building and warehouse sheet (Κ5):
// each one's computation beside the straight arithmetic of the same value, and one off-screen
// cycle of its form (created, which computes, loaded, computed, written back) beside the
// recalculation from the record. Targets: the computation under 1 ms, the form's cycle under
// 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "KapaSamples.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k4/K4Calc.h"
#include "buildingsheets/k4/K4Lines.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k5/K5Calc.h"
#include "buildingsheets/k5/K5Lines.h"
#include "core/records/KapaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = KapaLayout;

// The same value written straight, each factor as its box shows it, in the sheet's order:
// 360 × 1,40; 800 + 100 × 1,40; 0,95; 1,00; 1,00; 14 years: 0,70; then the machinery.
double StraightWorkshop(const K4::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K4::kRaise, 2);
    const double area = in.ed408 + RoundTo(in.ed409 * K4::kAnnexes, 2);
    return RoundTo(RoundTo(raised * area * 0.95 * 1.00 * 1.00 * 0.70, 2) + in.ed433, 2);
}

// A finished brick warehouse of 450 m² closed and 200 m² open, a permit of 10/10/1998 (20 years
// at 2021/03/01, as the sheets count them), with damage of 2.000 over 20.000.
K5::Input SampleWarehouse() {
    K5::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 200;
    in.ed503 = 450;
    in.ed505 = 200;
    in.cb509 = in.cb512 = true;
    in.edAdeiaDate = u"10/10/1998"_s;
    in.ed523 = 2000;
    in.ed524 = 20000;
    return in;
}

// 200 × 1,30; 450 + 200 × 0,60; 0,95; 0,80; 1,00; 20 years: 0,70; 1 - 2.000 / 20.000.
double StraightWarehouse(const K5::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K5::kRaise, 2);
    const double area = in.ed503 + RoundTo(in.ed505 * K5::kOpen, 2);
    const double damage = RoundTo(1 - in.ed523 / in.ed524, 2);
    return RoundTo(raised * area * 0.95 * 0.80 * 1.00 * 0.70 * damage, 2);
}

void BM_K4Calculate(benchmark::State& state) {
    const K4::Input in = SampleWorkshop();
    if (K4::Calculate(in).ed434 != StraightWorkshop(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K4::Calculate(in).ed434 > 0; },
        [&] { return StraightWorkshop(in) > 0; });
}
BENCHMARK(BM_K4Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_K5Calculate(benchmark::State& state) {
    const K5::Input in = SampleWarehouse();
    if (K5::Calculate(in).ed526 != StraightWarehouse(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K5::Calculate(in).ed526 > 0; },
        [&] { return StraightWarehouse(in) > 0; });
}
BENCHMARK(BM_K5Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The samples as saved records, from an auction (the Κ4) and not (the Κ5), with the two sample
// owners.
KapaRecord SampleRecord(qint32 kind, const QString& descr,
                        std::initializer_list<std::pair<NumberTextField, QString>> boxes,
                        std::initializer_list<BoolField> ticks, const QString& permit) {
    KapaRecord rec;
    rec.EntType = kind;
    rec.EntypoDescr = descr;
    for (const auto& [box, text] : boxes)
        rec.image.Set(box, text);
    for (BoolField tick : ticks)
        rec.image.Set(tick, true);
    rec.image.Set(F::AdeiaDate, permit);
    FillSampleOwners(rec.image, F::Persons);
    return rec;
}

constexpr KapaRecord CoreState::*CurBuilding = &CoreState::CurKapa;

BenchAct& TheAct() {
    static BenchAct act;
    return act;
}

void BM_K4FormCycle(benchmark::State& state) {
    if (!TheAct().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK4, KapaRecord, CurBuilding>(
        state,
        SampleRecord(14, u"ΒΙΟΤΕΧΝΙΑ"_s,
                     {{F::Ekkinisi, u"360,00"_s},
                      {F::K4::ed408, u"800,00"_s},
                      {F::K4::ed409, u"100,00"_s},
                      {F::K4::ed433, u"25.000,00"_s}},
                     {F::K4::cb408, F::K4::cb413, F::K4::cbPleist}, u"15/05/2005"_s),
        F::K4::ed434, &RecalcKapaRecord<K4Sheet>);
}
BENCHMARK(BM_K4FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_K5FormCycle(benchmark::State& state) {
    if (!TheAct().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK5, KapaRecord, CurBuilding>(state,
                                                   SampleRecord(15, u"ΑΠΟΘΗΚΗ"_s,
                                                                {{F::Ekkinisi, u"200,00"_s},
                                                                 {F::K5::ed503, u"450,00"_s},
                                                                 {F::K5::ed505, u"200,00"_s},
                                                                 {F::K5::ed523, u"2.000,00"_s},
                                                                 {F::K5::ed524, u"20.000,00"_s}},
                                                                {F::K5::cb509, F::K5::cb512},
                                                                u"10/10/1998"_s),
                                                   F::K5::ed526, &RecalcKapaRecord<K5Sheet>);
}
BENCHMARK(BM_K5FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
