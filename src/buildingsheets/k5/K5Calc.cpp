/*
 * Computes every Κ5 result box from one Input in a single pass, rounding each box to two decimals
 * before later steps read it. The weighted closed and open areas give the equivalent area, which
 * also chooses the size band. The construction, completion, age, expropriation and conditions
 * factors are then gathered by Lines and multiplied by PositiveProduct into ed526. There is no
 * notice and no added machinery.
 */
#include "K5Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K5 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

// Sixteen factors in multiplication order. ed520 (years) and the value ed526 are left out.
std::array<double, 16> Result::Lines() const {
    return {ed502, ed508, ed509, ed510, ed511, ed512, ed513, ed514,
            ed515, ed516, ed517, ed518, ed519, ed521, ed522, ed525};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed501 = Round2(in.edEkkinisi);
    r.ed502 = Round2(r.ed501 * kRaise);

    // Closed and open areas are each rounded, weighted by their own constant and rounded again
    // before they are summed.
    r.ed504 = Round2(Round2(in.ed503) * kClosed);
    r.ed506 = Round2(Round2(in.ed505) * kOpen);
    r.ed507 = Round2(r.ed504 + r.ed506);
    r.ed508 = r.ed507;

    // The band follows the equivalent area, or all the buildings' when larger, whatever the
    // user ticked; with no area at all it is the first.
    const int band = kSizes.Chosen(r.ed508, in.edTotalSurf, in.cbPleist);
    r.cb501 = band == 0;
    r.cb502 = band == 1;
    r.cb503 = band == 2;
    r.cb504 = band == 3;
    r.cb505 = band == 4;
    r.cb506 = band == 5;
    r.cb506a = band == 6;
    // cbPleist picks which factor table the band reads.
    r.ed509 = kSizes.Factor(band, in.cbPleist);

    r.ed510 = If(in.cb507, F::kConstruction[0]);
    r.ed511 = If(in.cb508, F::kConstruction[1]);
    r.ed512 = If(in.cb509, F::kConstruction[2]);
    r.ed513 = If(in.cb510, F::kConstruction[3]);
    r.ed514 = If(in.cb511, F::kConstruction[4]);
    r.ed515 = If(in.cb512, F::kWorksCompletion[0]);
    r.ed516 = If(in.cb513, F::kWorksCompletion[1]);
    r.ed517 = If(in.cb514, F::kWorksCompletion[2]);
    r.ed518 = If(in.cb515, F::kWorksCompletion[3]);
    r.ed519 = If(in.cb516, F::kWorksCompletion[4]);

    // Only cb513 to cb516 mark the building unfinished. The first completion box, cb512, leaves
    // the age counted.
    const bool unfinished = r.ed516 > 0 || r.ed517 > 0 || r.ed518 > 0 || r.ed519 > 0;
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed520 = age.years;
    r.ed521 = age.factor;

    r.ed522 = If(in.cb517, F::kExpropriated);
    r.ed525 = F::ParticularConditions(in.ed523, in.ed524);

    // The product is the final value. Nothing is added afterwards, unlike Κ4's machinery.
    r.ed526 = Round2(FyaaLineCalc::PositiveProduct(r.Lines()));
    return r;
}

} // namespace K5
