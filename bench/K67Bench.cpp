// The hotel (Κ6) and school (Κ7) building sheets: each computation beside the straight
// arithmetic of the same value, and each hidden form's cycle (created with its first
// computation, loaded, computed, written back) beside the recalculation from the record.
// Targets: each computation under 1 ms, each form cycle under 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "FyaaFormCycle.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k6/K6Lines.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k7/K7Lines.h"
#include "core/records/KapaLayout.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// A hotel of category Α' from a forced auction: 100 m² of bungalows, 1000 of main areas, 200
// of accessory spaces (1.190 equivalent, band c), central air conditioning, finished, with a
// permit of 15/09/1975 (43 years at 2021/03/01) and some damage to repair.
K6::Input SampleHotel() {
    K6::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 850;
    in.ed603 = 100;
    in.ed605 = 1000;
    in.ed607 = 200;
    in.cb602 = in.cb606 = in.cbPleist = in.cb609 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed631 = 5000;
    in.ed632 = 100000;
    return in;
}

// A school of 200 m² with 50 of accessory spaces, 10 of pools and 100 of courts (242
// equivalent), central air conditioning, finished, the same permit and damage.
K7::Input SampleSchool() {
    K7::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 570;
    in.ed703 = 200;
    in.ed704 = 50;
    in.ed706 = 10;
    in.ed708 = 100;
    in.cb701 = in.cb703 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed722 = 5000;
    in.ed723 = 100000;
    return in;
}

// The same values written straight: each factor rounded as its box shows it, multiplied in
// the sheet's order (age 43: 0,40; 1 − 5.000 / 100.000 = 0,95).
double StraightHotel(const K6::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K6::kRaise, 2);
    const double area =
        RoundTo(in.ed603 * K6::kBungalows, 2) + in.ed605 + RoundTo(in.ed607 * K6::kAccessory, 2);
    const double particular = RoundTo(1 - in.ed631 / in.ed632, 2);
    return RoundTo(raised * area * 1.00 * 1.05 * 0.80 * 1.00 * 0.40 * particular, 2);
}

double StraightSchool(const K7::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K7::kRaise, 2);
    const double area = in.ed703 + RoundTo(in.ed704 * K7::kAccessory, 2) +
                        RoundTo(in.ed706 * K7::kPools, 2) + RoundTo(in.ed708 * K7::kCourts, 2);
    const double particular = RoundTo(1 - in.ed722 / in.ed723, 2);
    return RoundTo(raised * area * 1.05 * 1.00 * 0.40 * particular, 2);
}

void BM_K6Calculate(benchmark::State& state) {
    const K6::Input in = SampleHotel();
    if (K6::Calculate(in).ed634 != StraightHotel(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K6::Calculate(in).ed634 > 0; }, [&] { return StraightHotel(in) > 0; });
}
BENCHMARK(BM_K6Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_K7Calculate(benchmark::State& state) {
    const K7::Input in = SampleSchool();
    if (K7::Calculate(in).ed725 != StraightSchool(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return K7::Calculate(in).ed725 > 0; }, [&] { return StraightSchool(in) > 0; });
}
BENCHMARK(BM_K7Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The samples as saved records, with the sample's two owners.
KapaRecord SampleRecord(int kind, std::initializer_list<std::pair<NumberTextField, QString>> boxes,
                        std::initializer_list<BoolField> ticks) {
    namespace F = KapaLayout;
    KapaRecord rec;
    rec.EntType = kind;
    rec.EntypoDescr = u"ΔΕΙΓΜΑ"_s;
    for (const auto& [box, text] : boxes)
        rec.image.Set(box, text);
    for (BoolField tick : ticks)
        rec.image.Set(tick, true);
    rec.image.Set(F::AdeiaDate, u"15/09/1975"_s);
    FillSampleOwners(rec.image, F::Persons);
    return rec;
}

template <class Form, class Sheet>
void KapaFormCycle(benchmark::State& state, const KapaRecord& sheet, NumberTextField value) {
    static BenchAct act;
    if (!act.ready)
        return state.SkipWithError("no office");
    SheetFormCycle<Form, KapaRecord, &CoreState::CurKapa>(state, sheet, value,
                                                          &RecalcKapaRecord<Sheet>);
}

void BM_K6FormCycle(benchmark::State& state) {
    namespace F = KapaLayout::K6;
    KapaFormCycle<TfiK6, K6Sheet>(state,
                                  SampleRecord(16,
                                               {{KapaLayout::Ekkinisi, u"850,00"_s},
                                                {F::ed603, u"100,00"_s},
                                                {F::ed605, u"1.000,00"_s},
                                                {F::ed607, u"200,00"_s},
                                                {F::ed631, u"5.000,00"_s},
                                                {F::ed632, u"100.000,00"_s}},
                                               {F::cb602, F::cb606, F::cbPleist, F::cb609}),
                                  F::ed634);
}
BENCHMARK(BM_K6FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_K7FormCycle(benchmark::State& state) {
    namespace F = KapaLayout::K7;
    KapaFormCycle<TfiK7, K7Sheet>(state,
                                  SampleRecord(17,
                                               {{KapaLayout::Ekkinisi, u"570,00"_s},
                                                {F::ed703, u"200,00"_s},
                                                {F::ed704, u"50,00"_s},
                                                {F::ed706, u"10,00"_s},
                                                {F::ed708, u"100,00"_s},
                                                {F::ed722, u"5.000,00"_s},
                                                {F::ed723, u"100.000,00"_s}},
                                               {F::cb701, F::cb703}),
                                  F::ed725);
}
BENCHMARK(BM_K7FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
