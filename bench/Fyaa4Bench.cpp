// The storage room sheet (ΦΥΑΑ 4): its computation beside the straight arithmetic of the same
// value, and one off-screen cycle of its form (created hidden, loaded, computed and written
// back) beside the least work that leaves the same record: the recalculation from the record,
// which runs the same computation through the same box table without a window. Its two pages
// to PDF and its page 2's fill are timed with the other pages (PagesBench.cpp).
// Targets: the computation under 1 ms; the form's cycle under 30 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"

using namespace Qt::StringLiterals;

namespace {

// A basement storage room on the sample zone (zone price 1.500, SE 2), entered from the
// street, 12 m², a permit of 2004, completed, a concrete frame, co-owned; two owners.
void FillStorage(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa4;
    rec.Clear();
    rec.EntType = 4;
    rec.EntypoDescr = u"ΑΠΟΘΗΚΗ"_s;
    RecordImage& image = rec.image;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    const char16_t* edition[] = {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"100", u"1"};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), QString::fromUtf16(edition[box]));
    for (BoolField tick : {F::cbYpogeio, F::cbEis1, F::cb413, F::cb418, F::cb422})
        image.Set(tick, true);
    image.Set(F::ed407, u"12,00"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    FillSampleOwners(image);
}

// The same storage room as the computation takes it.
Fyaa4::Input StorageInput() {
    Fyaa4::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.calcDate = u"2018/12/31"_s;
    in.cbYpogeio = in.cbEis1 = in.cb413 = in.cb418 = in.cb422 = true;
    in.ed407 = 12;
    in.edAdeiaDate = u"31/12/2004"_s;
    return in;
}

// The value of that storage room written straight: the lines that are not 0, each rounded as
// its box shows it, multiplied in line order (12 years: 0,85).
double StraightValue(const Fyaa4::Input& in) {
    namespace C = Fyaa4::Coefficient;
    const double entrance = RoundTo(RoundTo(in.edSE, 3) * Fyaa4::kFromStreet, 3);
    return RoundTo(RoundTo(in.edTZ, 0) * entrance * RoundTo(in.ed407, 3) * 0.85 * C::L413 *
                       C::L418 * C::L422,
                   2);
}

void BM_Fyaa4Calculate(benchmark::State& state) {
    const Fyaa4::Input in = StorageInput();
    if (Fyaa4::Calculate(in).ed423 != StraightValue(in)) // exact: the same value
        return state.SkipWithError("the straight value is not the sheet's");
    Alternate(
        state, [&] { return Fyaa4::Calculate(in).ed423 > 0; },
        [&] { return StraightValue(in) > 0; });
}
BENCHMARK(BM_Fyaa4Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Created hidden, loaded, computed, written back and closed, beside the recalculation of the
// record; both leave the same bytes.
void BM_Fyaa4FormCycle(benchmark::State& state) {
    FyaaRecord storage;
    FillStorage(storage);
    FyaaFormCycle<TfiFYAA4, Fyaa4Sheet>(state, storage, FyaaLayout::Fyaa4::ed423);
}
BENCHMARK(BM_Fyaa4FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
