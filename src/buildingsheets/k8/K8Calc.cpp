/*
 * Computes every K8 result in one pass. Each step is rounded to two decimals before later steps
 * read it. The value is the positive product of the thirteen factor lines.
 */
#include "K8Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K8 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

// The years in ed818 are left out, and so is ed808, because ed809 repeats it.
std::array<double, 13> Result::Lines() const {
    return {ed802, ed809, ed810, ed811, ed812, ed813, ed814,
            ed815, ed816, ed817, ed819, ed820, ed823};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed801 = Round2(in.edEkkinisi);
    // The factors are multiplied in header order before rounding. For example, 600 × 1.40 = 840,
    // and 840 × 0.80 = 672.00.
    r.ed802 = Round2(r.ed801 * kRaise * kFacility);

    r.ed805 = Round2(Round2(in.ed804) * kPools);
    r.ed807 = Round2(Round2(in.ed806) * kCourts);
    r.ed808 = Round2(Round2(in.ed803) + r.ed805 + r.ed807);
    r.ed809 = r.ed808;

    // The band follows the equivalent area, or the whole facility's when larger, whatever the
    // user ticked.
    const int band = kSizes.Chosen(r.ed809, in.edTotalSurf);
    r.cb801 = band == 0;
    r.cb802 = band == 1;
    r.cb803 = band == 2;
    r.cb804 = band == 3;
    r.cb805 = band == 4;
    r.ed810 = kSizes.Factor(band);

    r.ed811 = If(in.cb806, kEquipment[0]);
    r.ed812 = If(in.cb807, kEquipment[1]);

    r.ed813 = If(in.cb808, F::kCompletion[0]);
    r.ed814 = If(in.cb809, F::kCompletion[1]);
    r.ed815 = If(in.cb810, F::kCompletion[2]);
    r.ed816 = If(in.cb811, F::kCompletion[3]);
    r.ed817 = If(in.cb812, F::kCompletion[4]);

    // A tick in cb808 does not count as unfinished. A factor above zero stands for a ticked box.
    const bool unfinished = r.ed814 > 0 || r.ed815 > 0 || r.ed816 > 0 || r.ed817 > 0;
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed818 = age.years;
    r.ed819 = age.factor;

    r.ed820 = If(in.cb813, F::kExpropriated);
    r.ed823 = F::ParticularConditions(in.ed821, in.ed822);

    r.ed824 = FyaaLineCalc::PositiveProduct(r.Lines());
    return r;
}

} // namespace K8
