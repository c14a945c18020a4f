// The hotel (Κ6) and school (Κ7) building sheets: each computation beside the straight
// arithmetic of the same value. Target: each computation under 1 ms.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "buildingsheets/k6/K6Calc.h"
#include "buildingsheets/k7/K7Calc.h"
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

} // namespace
