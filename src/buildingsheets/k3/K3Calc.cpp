#include "K3Calc.h"

#include <algorithm>

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K3 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

int SizeBand(double area) {
    return area > 0 ? FyaaLineCalc::BandUpTo(area, kSizeBounds) : -1;
}

std::array<double, 22> Result::Lines() const {
    return {ed302, ed311, ed318, ed319, ed320a, ed320, ed321, ed322, ed323, ed324, ed325,
            ed326, ed327, ed328, ed329, ed330,  ed331, ed332, ed333, ed335, ed336, ed339};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed301 = Round2(in.edEkkinisi);
    r.ed302 = Round2(r.ed301 * kRaise);

    // Case Α: the unit by its kind (the last ticked box of the group, as a loaded record may
    // hold more than one), and its accessory spaces.
    const bool kinds[K1::AreaKindCount] = {in.cb301, in.cb302, in.cb303, in.cb304};
    for (int i = 0; i < K1::AreaKindCount; ++i) {
        if (kinds[i])
            r.ed304 = K1::kAreaKinds[i];
    }
    r.ed305 = Round2(Round2(in.ed303) * r.ed304);
    r.ed309 = Round2(Round2(in.ed308) * kAccessory);
    r.ed310 = Round2(r.ed305 + r.ed309);
    r.ed311 = r.ed310;

    // Case Β: the whole building.
    r.ed316 = Round2(Round2(in.ed315) * kAccessory);
    r.ed317 = Round2(Round2(in.ed312) + r.ed316);
    r.ed318 = r.ed317;

    // The size band follows case Α's area, or all the buildings' when larger, whatever the user
    // ticked; the whole building alone chooses nothing.
    const int band = r.ed311 > 0 ? SizeBand(std::max(r.ed311, RoundTo(in.edTotalSurf, 3))) : -1;
    r.cb305 = band == 0;
    r.cb306 = band == 1;
    r.cb306a = band == 2;
    r.cb307 = band == 3;
    r.ed319 = band >= 0 ? kSizeFactors[band] : 0.0;

    r.ed320a = If(in.cb308a, kEquipment[0]);
    r.ed320 = If(in.cb308, kEquipment[1]);
    r.ed321 = If(in.cb309, kEquipment[2]);
    r.ed322 = If(in.cb310, kEquipment[3]);
    r.ed323 = If(in.cb311, kEquipment[4]);
    r.ed324 = If(in.cb312, kEquipment[5]);
    r.ed325 = If(in.cb313, kEquipment[6]);
    r.ed326 = If(in.cb314, kEquipment[7]);
    r.ed327 = If(in.cb315, kEquipment[8]);
    r.ed328 = If(in.cb316, kEquipment[9]);

    // Completion and expropriation as on the residence, age by the shorter scale; a stage makes
    // the building unfinished, without an age (finished alone does not).
    r.ed329 = If(in.cb317, K1::kCompletion[0]);
    r.ed330 = If(in.cb318, K1::kCompletion[1]);
    r.ed331 = If(in.cb319, K1::kCompletion[2]);
    r.ed332 = If(in.cb320, K1::kCompletion[3]);
    r.ed333 = If(in.cb321, K1::kCompletion[4]);
    const bool unfinished = r.ed330 > 0 || r.ed331 > 0 || r.ed332 > 0 || r.ed333 > 0;
    const KapaFactors::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed334 = age.years;
    r.ed335 = age.factor;
    r.ed336 = If(in.cb322, KapaFactors::kExpropriated);
    r.ed339 = KapaFactors::ParticularConditions(in.ed337, in.ed338);

    r.ed340 = Round2(FyaaLineCalc::PositiveProduct(r.Lines()));

    if (r.ed311 > 0 && r.ed318 > 0)
        r.notice = QString::fromUtf16(K1::kBothCasesNotice);
    return r;
}

} // namespace K3
