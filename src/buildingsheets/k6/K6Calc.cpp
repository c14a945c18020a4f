#include "K6Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K6 {

namespace {

using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

int SizeBand(double area) {
    return KapaFactors::kSizes.Band(area, true);
}

std::array<double, 19> Result::Lines() const {
    return {ed602,  ed614, ed615, ed616, ed617, ed618, ed619, ed620, ed621, ed622,
            ed622a, ed623, ed624, ed625, ed626, ed627, ed629, ed630, ed633};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed601 = Round2(in.edEkkinisi);
    r.ed602 = Round2(r.ed601 * kRaise);

    r.ed604 = Round2(Round2(in.ed603) * kBungalows);
    r.ed606 = Round2(Round2(in.ed605) * kMainAreas);
    r.ed608 = Round2(Round2(in.ed607) * kAccessory);
    r.ed610 = Round2(Round2(in.ed609) * kPools);
    r.ed612 = Round2(Round2(in.ed611) * kCourts);
    r.ed613 = Round2(r.ed604 + r.ed606 + r.ed608 + r.ed610 + r.ed612);
    r.ed614 = r.ed613;

    const double(&categories)[CategoryCount] = in.cbPleist ? kAuctionCategories : kCategories;
    r.ed615S = categories[0];
    r.ed616S = categories[1];
    r.ed617S = categories[2];
    r.ed618S = categories[3];
    r.ed619S = categories[4];
    r.ed615 = If(in.cb601, r.ed615S);
    r.ed616 = If(in.cb602, r.ed616S);
    r.ed617 = If(in.cb603, r.ed617S);
    r.ed618 = If(in.cb604, r.ed618S);
    r.ed619 = If(in.cb605, r.ed619S);
    r.ed620 = If(in.cb606, kEquipment[0]);
    r.ed621 = If(in.cb607, kEquipment[1]);
    r.ed622 = If(in.cb608, kEquipment[2]);

    // The size band only from a forced auction: the equivalent area, or the whole building's
    // when larger, whatever the user ticked.
    if (in.cbPleist) {
        const double totalSurf = RoundTo(in.edTotalSurf, 3);
        const int band = SizeBand(totalSurf > r.ed614 ? totalSurf : r.ed614);
        bool* bands[SizeBandCount] = {&r.cb608a, &r.cb608b, &r.cb608c,
                                      &r.cb608d, &r.cb608e, &r.cb608f};
        *bands[band] = true;
        r.ed622a = kSizeFactors[band];
    }

    const KapaFactors::Conditions c =
        KapaFactors::ConditionsOf({.stages = {in.cb609, in.cb610, in.cb611, in.cb612, in.cb613},
                                   .calcDate = in.calcDate,
                                   .permitDate = in.edAdeiaDate,
                                   .expropriated = in.cb614,
                                   .repairCost = in.ed631,
                                   .areaCost = in.ed632},
                                  KapaFactors::kBuildingCompletion, KapaFactors::kAgeTo40);
    r.ed623 = c.completion.factors[0];
    r.ed624 = c.completion.factors[1];
    r.ed625 = c.completion.factors[2];
    r.ed626 = c.completion.factors[3];
    r.ed627 = c.completion.factors[4];
    r.ed628 = c.age.years;
    r.ed629 = c.age.factor;
    r.ed630 = c.expropriated;
    r.ed633 = c.particular;

    r.ed634 = KapaFactors::Value(r.Lines());
    return r;
}

} // namespace K6
