#include "K1Calc.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K1 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

// The area factor's group as the focus leaves it: the focused box, when ticked, alone; then
// the factor of the last ticked box in the group's order, 0 when none is.
void AreaKind(const Input& in, Result& r) {
    std::array<bool, AreaKindCount> ticks = {in.cb101, in.cb102, in.cb103, in.cb104};
    const int f = in.focusedAreaKind;
    if (f >= 0 && f < AreaKindCount && ticks[size_t(f)]) {
        for (int i = 0; i < AreaKindCount; ++i)
            ticks[size_t(i)] = i == f;
    }
    r.cb101 = ticks[0];
    r.cb102 = ticks[1];
    r.cb103 = ticks[2];
    r.cb104 = ticks[3];
    for (int i = 0; i < AreaKindCount; ++i) {
        if (ticks[size_t(i)])
            r.ed104 = kAreaKinds[i];
    }
}

} // namespace

int SizeBand(double area) {
    return area > 0 ? FyaaLineCalc::BandUpTo(area, kSizeBounds) : -1;
}

double AgeFactor(int years) {
    return kAges.Factor(years);
}

std::array<double, 21> Result::Lines() const {
    return {ed102, ed111, ed118, ed119, ed120, ed121, ed122, ed123, ed124, ed125, ed126,
            ed127, ed128, ed129, ed130, ed131, ed132, ed133, ed135, ed136, ed139};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed101 = Round2(in.edEkkinisi);
    r.ed102 = Round2(r.ed101 * kRaise);

    // Case Α: the property with its walls by its kind, storage and accessory spaces.
    AreaKind(in, r);
    r.ed105 = Round2(Round2(in.ed103) * r.ed104);
    r.ed107 = Round2(Round2(in.ed106) * kGroundStorage);
    r.ed109 = Round2(Round2(in.ed108) * kAccessory);
    r.ed110 = Round2(r.ed105 + r.ed107 + r.ed109);
    r.ed111 = r.ed110;

    // Case Β: the whole building.
    r.ed114 = Round2(Round2(in.ed113) * kGroundStorage);
    r.ed116 = Round2(Round2(in.ed115) * kAccessory);
    r.ed117 = Round2(Round2(in.ed112) + r.ed114 + r.ed116);
    r.ed118 = r.ed117;

    // The size band follows case Α's area, or the whole building's when larger, whatever the
    // user ticked; the whole building alone chooses nothing.
    const double totalSurf = RoundTo(in.edTotalSurf, 3);
    const int band = r.ed111 > 0 ? SizeBand(std::max(r.ed111, totalSurf)) : -1;
    r.cb105 = band == 0;
    r.cb106 = band == 1;
    r.cb107 = band == 2;
    r.ed119 = band >= 0 ? kSizeFactors[band] : 0.0;

    r.ed120 = If(in.cb108, kEquipment[0]);
    r.ed121 = If(in.cb109, kEquipment[1]);
    r.ed122 = If(in.cb110, kEquipment[2]);
    r.ed123 = If(in.cb111, kEquipment[3]);
    r.ed124 = If(in.cb112, kEquipment[4]);
    r.ed125 = If(in.cb113, kEquipment[5]);
    r.ed126 = If(in.cb114, kEquipment[6]);
    r.ed127 = If(in.cb115, kEquipment[7]);
    r.ed128 = If(in.cb116, kEquipment[8]);

    r.ed129 = If(in.cb117, kCompletion[0]);
    r.ed130 = If(in.cb118, kCompletion[1]);
    r.ed131 = If(in.cb119, kCompletion[2]);
    r.ed132 = If(in.cb120, kCompletion[3]);
    r.ed133 = If(in.cb121, kCompletion[4]);

    // An unfinished building has no age factor.
    const bool unfinished = r.ed130 > 0 || r.ed131 > 0 || r.ed132 > 0 || r.ed133 > 0;
    if (!unfinished) {
        r.ed134 = CalcPalaiotita(SwapDate(in.calcDate), in.edAdeiaDate);
        r.ed135 = AgeFactor(r.ed134);
    }

    r.ed136 = If(in.cb122, kExpropriated);
    // A repair cost above the area's cost makes the factor negative, and the value skips it.
    const double ed138 = Round2(in.ed138);
    r.ed139 = ed138 > 0 ? Round2(1 - Round2(in.ed137) / ed138) : 0.0;

    r.ed140 = Round2(FyaaLineCalc::PositiveProduct(r.Lines()));

    const bool caseA = in.ed103 > 0 || in.ed106 > 0 || in.ed108 > 0;
    const bool caseB = in.ed112 > 0 || in.ed113 > 0 || in.ed115 > 0;
    if (caseA && caseB)
        r.notice = QString::fromUtf16(kBothCasesNotice);
    return r;
}

} // namespace K1
