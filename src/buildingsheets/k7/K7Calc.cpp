#include "K7Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K7 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

std::array<double, 12> Result::Lines() const {
    return {ed702, ed711, ed712, ed713, ed714, ed715, ed716, ed717, ed718, ed720, ed721, ed724};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed701 = Round2(in.edEkkinisi);
    r.ed702 = Round2(r.ed701 * kRaise);

    r.ed705 = Round2(Round2(in.ed704) * kAccessory);
    r.ed707 = Round2(Round2(in.ed706) * kPools);
    r.ed709 = Round2(Round2(in.ed708) * kCourts);
    r.ed710 = Round2(Round2(in.ed703) + r.ed705 + r.ed707 + r.ed709);
    r.ed711 = r.ed710;

    r.ed712 = If(in.cb701, kEquipment[0]);
    r.ed713 = If(in.cb702, kEquipment[1]);

    const KapaFactors::Conditions c =
        KapaFactors::ConditionsOf({.stages = {in.cb703, in.cb704, in.cb705, in.cb706, in.cb707},
                                   .calcDate = in.calcDate,
                                   .permitDate = in.edAdeiaDate,
                                   .expropriated = in.cb708,
                                   .repairCost = in.ed722,
                                   .areaCost = in.ed723},
                                  KapaFactors::kBuildingCompletion, KapaFactors::kAgeTo40);
    r.ed714 = c.completion.factors[0];
    r.ed715 = c.completion.factors[1];
    r.ed716 = c.completion.factors[2];
    r.ed717 = c.completion.factors[3];
    r.ed718 = c.completion.factors[4];
    r.ed719 = c.age.years;
    r.ed720 = c.age.factor;
    r.ed721 = c.expropriated;
    r.ed724 = c.particular;

    r.ed725 = KapaFactors::Value(r.Lines());
    return r;
}

} // namespace K7
