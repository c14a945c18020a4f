/*
 * Computes every result box of the K7 sheet from its inputs in one pass. The order is the raised
 * starting cost, the equivalent area, the equipment, completion, age and expropriation factors,
 * the particular-conditions factor, and last the value from the Lines product.
 */
#include "K7Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K7 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

// F::Value gets these twelve factors in this order. The area parts, ed710 (which is the same as
// ed711) and the years in ed719 are left out.
std::array<double, 12> Result::Lines() const {
    return {ed702, ed711, ed712, ed713, ed714, ed715, ed716, ed717, ed718, ed720, ed721, ed724};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed701 = Round2(in.edEkkinisi);
    r.ed702 = Round2(r.ed701 * kRaise);

    // Each area is rounded before it is multiplied. For example, 125.5 × 0.40 gives 50.20.
    r.ed705 = Round2(Round2(in.ed704) * kAccessory);
    r.ed707 = Round2(Round2(in.ed706) * kPools);
    r.ed709 = Round2(Round2(in.ed708) * kCourts);
    r.ed710 = Round2(Round2(in.ed703) + r.ed705 + r.ed707 + r.ed709);
    r.ed711 = r.ed710;

    r.ed712 = If(in.cb701, kEquipment[0]);
    r.ed713 = If(in.cb702, kEquipment[1]);

    r.ed714 = If(in.cb703, F::kCompletion[0]);
    r.ed715 = If(in.cb704, F::kCompletion[1]);
    r.ed716 = If(in.cb705, F::kCompletion[2]);
    r.ed717 = If(in.cb706, F::kCompletion[3]);
    r.ed718 = If(in.cb707, F::kCompletion[4]);

    // Only cb704 to cb707 count as unfinished; a tick in cb703 does not. The ticks are read
    // through their factors, so a factor above zero stands for a ticked box.
    const bool unfinished = r.ed715 > 0 || r.ed716 > 0 || r.ed717 > 0 || r.ed718 > 0;
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed719 = age.years;
    r.ed720 = age.factor;

    r.ed721 = If(in.cb708, F::kExpropriated);
    r.ed724 = F::ParticularConditions(in.ed722, in.ed723);

    r.ed725 = F::Value(r.Lines());
    return r;
}

} // namespace K7
