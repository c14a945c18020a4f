// The land sheet: its computation beside the straight arithmetic of the same value; one
// off-screen cycle of its form beside the recalculation from the record; the act's
// recalculation of 50 saved land sheets beside reading, computing and writing back their rows.
// Targets: the computation under 1 ms, the form's cycle under 30 ms, the act's recalculation
// under 100 ms.

#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "PlainNumber.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/aaghs/AAGHS.h"
#include "valuesheets/aaghs/AAGHSCalc.h"
#include "valuesheets/aaghs/AAGHSRecalc.h"

using namespace Qt::StringLiterals;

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

using LandForm = TfiAAGHS;
constexpr AaghsRecord CoreState::*CurLand = &CoreState::CurAaghs;

constexpr int kSheets = 50;

// The act holds kSheets copies of the sample land sheet, saved once through its form.
struct LandOffice : BenchAct {
    LandOffice() {
        TfiAAGHS::Register();
        if (!ready)
            return;
        const AaghsRecord saved = ThroughForm<LandForm, AaghsRecord, CurLand>(SampleLandRecord());
        ready = HoldRows(Files().tblAAGHS, kSheets, [&](Table& t, int) {
            Core().CurAaghs = saved;
            SaveAaghsEntypo(t);
        });
    }
};

LandOffice& TheOffice() {
    static LandOffice office;
    return office;
}

void BM_AaghsFormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    SheetFormCycle<LandForm, AaghsRecord, CurLand>(state, SampleLandRecord(), AaghsLayout::ed110,
                                                   &RecalcAaghsRecord);
}
BENCHMARK(BM_AaghsFormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The least work that leaves the rows as the recalculation does: each image's inputs taken from
// their offsets and computed, the value being the program's.
bool FloorRecalc() {
    namespace F = AaghsLayout;
    const auto number = [](const RecordImage& image, NumberTextField box) {
        return NumberOr(image.Get(box).remove(u'.'), 0);
    };
    return FloorRecalcRows(Files().tblAAGHS, AaghsDef(), kSheets, [&](qint32, RecordImage& image) {
        Aaghs::Input in;
        in.ed201 = number(image, F::ed201);
        in.ed202 = number(image, F::ed202);
        in.cb204 = {image.Get(F::cb204a), image.Get(F::cb204b), image.Get(F::cb204c)};
        in.cb205 = {image.Get(F::cb205a), image.Get(F::cb205b)};
        in.ed301 = number(image, F::ed301);
        in.ed401 = number(image, F::ed401);
        in.ed402 = number(image, F::ed402);
        in.cb403 = {image.Get(F::cb403a), image.Get(F::cb403b), image.Get(F::cb403c),
                    image.Get(F::cb403d)};
        return PlainNumber(Aaghs::Calculate(in).ed110, 2) == image.Get(F::ed110);
    });
}

void BM_AaghsRecalcActSheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    RecalcActBeside(state, kSheets, &FloorRecalc);
}
BENCHMARK(BM_AaghsRecalcActSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
