#include "K8Calc.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K8 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

int SizeBand(double area) {
    return KapaFactors::SizeBand(area, 0, kSizeBounds);
}

double AgeFactor(int years) {
    return KapaFactors::AgeFactor(years, kAgeBounds, kAgeFactors);
}

std::array<double, 13> Result::Lines() const {
    return {ed802, ed809, ed810, ed811, ed812, ed813, ed814,
            ed815, ed816, ed817, ed819, ed820, ed823};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed801 = Round2(in.edEkkinisi);
    r.ed802 = Round2(r.ed801 * kRaise * kFacility);

    r.ed805 = Round2(Round2(in.ed804) * kPools);
    r.ed807 = Round2(Round2(in.ed806) * kCourts);
    r.ed808 = Round2(Round2(in.ed803) + r.ed805 + r.ed807);
    r.ed809 = r.ed808;

    // The band follows the equivalent area, or the whole facility's when larger, whatever the
    // user ticked.
    const int band = KapaFactors::SizeBand(r.ed809, in.edTotalSurf, kSizeBounds);
    r.cb801 = band == 0;
    r.cb802 = band == 1;
    r.cb803 = band == 2;
    r.cb804 = band == 3;
    r.cb805 = band == 4;
    r.ed810 = band >= 0 ? kSizeFactors[band] : 0.0;

    r.ed811 = If(in.cb806, kEquipment[0]);
    r.ed812 = If(in.cb807, kEquipment[1]);

    r.ed813 = If(in.cb808, kCompletion[0]);
    r.ed814 = If(in.cb809, kCompletion[1]);
    r.ed815 = If(in.cb810, kCompletion[2]);
    r.ed816 = If(in.cb811, kCompletion[3]);
    r.ed817 = If(in.cb812, kCompletion[4]);

    const bool unfinished = r.ed814 > 0 || r.ed815 > 0 || r.ed816 > 0 || r.ed817 > 0;
    r.ed818 = KapaFactors::Age(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed819 = AgeFactor(r.ed818);

    r.ed820 = If(in.cb813, kExpropriated);
    r.ed823 = KapaFactors::ParticularConditions(in.ed821, in.ed822);

    r.ed824 = FyaaLineCalc::PositiveProduct(r.Lines());
    return r;
}

} // namespace K8
