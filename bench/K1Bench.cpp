// The residence sheet (Κ1): its computation beside the straight arithmetic of the same value;
// one off-screen cycle of its form beside the recalculation from the record; the act's
// recalculation of 50 saved residence sheets beside reading, computing and writing back their
// rows. Targets: the computation under 1 ms, the form's cycle under 30 ms, the act's
// recalculation under 100 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "KapaSamples.h"
#include "PlainNumber.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k1/K1Calc.h"
#include "buildingsheets/k1/K1Lines.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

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

// The sample residence as a saved record, with the two sample owners.
KapaRecord SampleResidenceRecord() {
    namespace F = KapaLayout;
    KapaRecord rec;
    rec.EntType = 11;
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s;
    RecordImage& image = rec.image;
    image.Set(F::Ekkinisi, u"1.150,00"_s);
    for (const auto& [box, text] : {std::pair{F::K1::ed103, u"100,00"_s},
                                    {F::K1::ed106, u"10,00"_s},
                                    {F::K1::ed137, u"5.000,00"_s},
                                    {F::K1::ed138, u"100.000,00"_s},
                                    {F::TotalSurf, u"250,00"_s}})
        image.Set(box, text);
    for (BoolField tick : {F::K1::cb101, F::K1::cb109, F::K1::cb111, F::K1::cb117})
        image.Set(tick, true);
    image.Set(F::AdeiaDate, u"15/09/1975"_s);
    FillSampleOwners(image, F::Persons);
    return rec;
}

constexpr KapaRecord CoreState::*CurResidence = &CoreState::CurKapa;
constexpr int kSheets = 50;

// The act holds kSheets copies of the sample residence, saved once through its form.
struct ResidenceOffice : BenchAct {
    ResidenceOffice() {
        TfiK1::Register();
        if (!ready)
            return;
        const KapaRecord saved =
            ThroughForm<TfiK1, KapaRecord, CurResidence>(SampleResidenceRecord());
        ready = HoldRows(Files().tblKapa, kSheets, [&](Table& t, int) {
            Core().CurKapa = saved;
            SaveKapaEntypo(t, 11);
        });
    }
};

ResidenceOffice& TheOffice() {
    static ResidenceOffice office;
    return office;
}

void BM_K1FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK1, KapaRecord, CurResidence>(
        state, SampleResidenceRecord(), KapaLayout::K1::ed140, &RecalcKapaRecord<K1Sheet>);
}
BENCHMARK(BM_K1FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The least work that leaves the rows as the recalculation does: each image's inputs taken from
// their offsets and computed, the value being the program's.
bool FloorRecalc() {
    namespace F = KapaLayout;
    const auto number = [](const RecordImage& image, NumberTextField box) {
        return NumberOr(image.Get(box).remove(u'.'), 0);
    };
    return FloorRecalcRows(Files().tblKapa, KapaDef(), kSheets, [&](qint32, RecordImage& image) {
        K1::Input in;
        in.calcDate = Core().CurPraxi.AxiesCalcDate();
        in.edEkkinisi = number(image, F::Ekkinisi);
        in.ed103 = number(image, F::K1::ed103);
        in.ed106 = number(image, F::K1::ed106);
        in.edTotalSurf = number(image, F::TotalSurf);
        in.ed137 = number(image, F::K1::ed137);
        in.ed138 = number(image, F::K1::ed138);
        in.cb101 = image.Get(F::K1::cb101);
        in.cb109 = image.Get(F::K1::cb109);
        in.cb111 = image.Get(F::K1::cb111);
        in.cb117 = image.Get(F::K1::cb117);
        in.edAdeiaDate = image.Get(F::AdeiaDate);
        return PlainNumber(K1::Calculate(in).ed140, 2) == image.Get(F::K1::ed140);
    });
}

void BM_K1RecalcActSheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    RecalcActBeside(state, kSheets, &FloorRecalc);
}
BENCHMARK(BM_K1RecalcActSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
