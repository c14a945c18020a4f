#include "K2Calc.h"

#include <algorithm>

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K2 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

int SizeBand(double area) {
    return area > 0 ? FyaaLineCalc::BandUpTo(area, kSizeBounds) : -1;
}

std::array<double, 19> Result::Lines() const {
    return {ed202, ed211, ed212, ed213, ed214, ed215, ed216, ed217, ed218, ed219,
            ed220, ed221, ed222, ed223, ed224, ed225, ed227, ed228, ed231};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed201 = Round2(in.edEkkinisi);
    r.ed202 = Round2(r.ed201 * kRaise);

    r.ed205 = Round2(Round2(in.ed204) * kGroundStorage);
    r.ed207 = Round2(Round2(in.ed206) * kAccessory);
    r.ed209 = Round2(Round2(in.ed208) * kPool);
    r.ed210 = Round2(Round2(in.ed203) + r.ed205 + r.ed207 + r.ed209);
    r.ed211 = r.ed210;

    // The band follows the house's area, or all the buildings' when larger, whatever the user
    // ticked; without an area of the house there is none.
    const int band = r.ed211 > 0 ? SizeBand(std::max(r.ed211, RoundTo(in.edTotalSurf, 3))) : -1;
    r.cb201 = band == 0;
    r.cb202 = band == 1;
    r.cb203 = band == 2;
    r.cb204 = band == 3;
    r.cb205 = band == 4;
    r.cb206 = band == 5;
    r.ed212 = band >= 0 ? kSizeFactors[band] : 0.0;

    r.ed213 = If(in.cb207, kEquipment[0]);
    r.ed214 = If(in.cb208, kEquipment[1]);
    r.ed215 = If(in.cb209, kEquipment[2]);
    r.ed216 = If(in.cb210, kEquipment[3]);
    r.ed217 = If(in.cb211, kEquipment[4]);
    r.ed218 = If(in.cb212, kEquipment[5]);
    r.ed219 = If(in.cb213, kEquipment[6]);
    r.ed220 = If(in.cb214, kEquipment[7]);

    // Completion, age and expropriation as on the residence; a stage makes the building
    // unfinished, without an age (finished alone does not).
    r.ed221 = If(in.cb215, K1::kCompletion[0]);
    r.ed222 = If(in.cb216, K1::kCompletion[1]);
    r.ed223 = If(in.cb217, K1::kCompletion[2]);
    r.ed224 = If(in.cb218, K1::kCompletion[3]);
    r.ed225 = If(in.cb219, K1::kCompletion[4]);
    const bool unfinished = r.ed222 > 0 || r.ed223 > 0 || r.ed224 > 0 || r.ed225 > 0;
    const KapaFactors::Age age = K1::kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed226 = age.years;
    r.ed227 = age.factor;
    r.ed228 = If(in.cb220, KapaFactors::kExpropriated);
    r.ed231 = KapaFactors::ParticularConditions(in.ed229, in.ed230);

    r.ed232 = Round2(FyaaLineCalc::PositiveProduct(r.Lines()));
    return r;
}

} // namespace K2
