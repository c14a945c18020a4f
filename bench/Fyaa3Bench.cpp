// The plot sheet (ΦΥΑΑ 3): its computation beside the straight arithmetic of the same value,
// and one off-screen cycle of its form (created hidden, loaded, computed and written back)
// beside the least work that leaves the same record: the recalculation from the record, which
// runs the same computation through the same box table without a window.
// Targets: the computation under 1 ms; the form's cycle under 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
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

// A plot on the sample zone (zone price 1.500, SE 2, SAO 0,8, SO 1,2, TO 100, K 1): one street,
// frontage 8 m, 250 m², a building on it (line 315), co-owned; two owners.
void FillPlot(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa3;
    rec.Clear();
    rec.EntType = 3;
    rec.EntypoDescr = u"ΟΙΚΟΠΕΔΟ"_s;
    RecordImage& image = rec.image;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    const char16_t* edition[] = {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"100", u"1"};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), QString::fromUtf16(edition[box]));
    image.Set(F::cb303, true);
    image.Set(F::cb315, true);
    image.Set(F::cb316, true);
    for (const auto& [field, text] : {std::pair{F::edKB, u"8,00"_s},
                                      {F::edEpifania, u"250,00"_s},
                                      {F::edTEp, u"100,00"_s},
                                      {F::edIsog, u"50,00"_s},
                                      {F::edTE, u"40,00"_s},
                                      {F::edK3, u"0,40"_s}})
        image.Set(field, text);
    FillSampleOwners(image);
}

// The same plot as the computation takes it.
Fyaa3::Input PlotInput() {
    Fyaa3::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.edTSAO = 0.8;
    in.edSO = 1.2;
    in.edTO = 100;
    in.edK = 1;
    in.cb303 = in.cb315 = in.cb316 = true;
    in.edKB = 8;
    in.edEpifania = 250;
    in.edTEp = 100;
    in.edIsog = 50;
    in.edTE = 40;
    in.edK3 = 0.4;
    return in;
}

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
    const Fyaa3::Input in = PlotInput();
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
    FillPlot(plot);
    FyaaFormCycle<TfiFYAA3, Fyaa3Sheet>(state, plot, FyaaLayout::Fyaa3::ed320);
}
BENCHMARK(BM_Fyaa3FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
