// The detached house (Κ2) and the professional premises (Κ3): each computation beside the
// straight arithmetic of the same value; one off-screen cycle of each form beside the
// recalculation from the record; the act's recalculation of 50 saved building sheets of the
// kinds Κ1 to Κ4 beside reading their rows, checking each against its known value and writing
// them back. Targets: each computation under 1 ms, each form's cycle under 30 ms, the act's
// recalculation under 100 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "KapaSamples.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k1/K1Lines.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k2/K2Lines.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k3/K3Lines.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k4/K4Lines.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// The same value written straight, each factor rounded as its box shows it, in the sheet's
// order (1.000 × 1,20; 150 + 12 + 7,50 + 16; 1,10; 1,05; 1,00; 1,00; 0,40; 0,95).
double StraightHouse(const K2::Input& in) {
    const double raised = RoundTo(in.edEkkinisi * K2::kRaise, 2);
    const double area = in.ed203 + RoundTo(in.ed204 * K2::kGroundStorage, 2) +
                        RoundTo(in.ed206 * K2::kAccessory, 2) + RoundTo(in.ed208 * K2::kPool, 2);
    const double particular = RoundTo(1 - in.ed229 / in.ed230, 2);
    return RoundTo(raised * area * 1.10 * 1.05 * 1.00 * 1.00 * 0.40 * particular, 2);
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

constexpr KapaRecord CoreState::*CurBuilding = &CoreState::CurKapa;
constexpr int kSheets = 50;

// One sample of each kind Κ1 to Κ4, as its form saves it on the act's date, and the value its
// computation gives from the known inputs on that date.
struct Sample {
    KapaRecord saved;
    NumberTextField valueBox;
    QString value;
};
template <class Form, class Sheet>
Sample Saved(qint32 kind, const QString& descr, typename Sheet::Input in,
             NumberTextField valueBox) {
    in.calcDate = Core().CurPraxi.AxiesCalcDate();
    const KapaRecord sheet = SampleKapaRecord<Sheet>(kind, descr, in);
    return {ThroughForm<Form, KapaRecord, CurBuilding>(sheet), valueBox,
            FormatNumber(Sheet::Value(Sheet::Compute(in, {in.edEkkinisi, in.calcDate})), 2)};
}

// The act holds kSheets saved sheets, the four kinds by turns.
struct BuildingOffice : BenchAct {
    BuildingOffice() {
        TfiK1::Register();
        TfiK2::Register();
        TfiK3::Register();
        TfiK4::Register();
        if (!ready)
            return;
        samples = {
            Saved<TfiK1, K1Sheet>(11, u"ΔΙΑΜΕΡΙΣΜΑ"_s, SampleResidence(), KapaLayout::K1::ed140),
            Saved<TfiK2, K2Sheet>(12, u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s, SampleHouse(), KapaLayout::K2::ed232),
            Saved<TfiK3, K3Sheet>(13, u"ΚΑΤΑΣΤΗΜΑ"_s, SamplePremises(), KapaLayout::K3::ed340),
            Saved<TfiK4, K4Sheet>(14, u"ΒΙΟΤΕΧΝΙΑ"_s, SampleWorkshop(), KapaLayout::K4::ed434)};
        ready = HoldRows(Files().tblKapa, kSheets, [&](Table& t, int i) {
            Core().CurKapa = samples[size_t(i) % samples.size()].saved;
            SaveKapaEntypo(t, Core().CurKapa.EntType);
        });
    }
    std::vector<Sample> samples;
};

BuildingOffice& TheOffice() {
    static BuildingOffice office;
    return office;
}

void BM_K2FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK2, KapaRecord, CurBuilding>(
        state, SampleKapaRecord<K2Sheet>(12, u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s, SampleHouse()),
        KapaLayout::K2::ed232, &RecalcKapaRecord<K2Sheet>);
}
BENCHMARK(BM_K2FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_K3FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<TfiK3, KapaRecord, CurBuilding>(
        state, SampleKapaRecord<K3Sheet>(13, u"ΚΑΤΑΣΤΗΜΑ"_s, SamplePremises()),
        KapaLayout::K3::ed340, &RecalcKapaRecord<K3Sheet>);
}
BENCHMARK(BM_K3FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The least work that leaves the rows as the recalculation does: each row read, its value box
// checked against its kind's known value, written back.
bool FloorRecalc() {
    const std::vector<Sample>& samples = TheOffice().samples;
    return FloorRecalcRows(Files().tblKapa, KapaDef(), kSheets,
                           [&](qint32 kind, RecordImage& image) {
                               for (const Sample& s : samples) {
                                   if (s.saved.EntType == kind)
                                       return image.Get(s.valueBox) == s.value;
                               }
                               return false;
                           });
}

void BM_K1ToK4RecalcActSheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    RecalcActBeside(state, kSheets, &FloorRecalc);
}
BENCHMARK(BM_K1ToK4RecalcActSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
