/*
 * Computes every box of the Κ6 sheet from its inputs, in order, rounding each step to two decimals
 * before later steps read it. The area lines feed ed614, the checks select factors from the
 * header's tables, and the auction option changes both the category table and whether a size band
 * is set. Lines gathers the factors in multiplication order, and KapaFactors::Value turns them
 * into ed634.
 */
#include "K6Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K6 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

int SizeBand(double area) {
    return kSizes.Band(area);
}

std::array<double, 19> Result::Lines() const {
    return {ed602,  ed614, ed615, ed616, ed617, ed618, ed619, ed620, ed621, ed622,
            ed622a, ed623, ed624, ed625, ed626, ed627, ed629, ed630, ed633};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed601 = Round2(in.edEkkinisi);
    // For example, 850.00 × 1.40 gives 1190.00.
    r.ed602 = Round2(r.ed601 * kRaise);

    r.ed604 = Round2(Round2(in.ed603) * kBungalows);
    r.ed606 = Round2(Round2(in.ed605) * kMainAreas);
    r.ed608 = Round2(Round2(in.ed607) * kAccessory);
    r.ed610 = Round2(Round2(in.ed609) * kPools);
    r.ed612 = Round2(Round2(in.ed611) * kCourts);
    // The typed areas are rounded before they are weighted. For example, 100, 500, 200, 50 and 300
    // m² give 110 + 500 + 80 + 20 + 30 = 740.
    r.ed613 = Round2(r.ed604 + r.ed606 + r.ed608 + r.ed610 + r.ed612);
    r.ed614 = r.ed613;

    // The S boxes show the chosen table whether or not their category is ticked. With the auction,
    // Γ' shows 0.70 instead of 0.80.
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
        // The band indexes both the tick pointers and kSizeFactors, so both have SizeBandCount
        // entries. If the band is chosen from 2500 m², which is above 2000 and up to 3000, it is
        // band 4: cb608e and 0.60. Without the option the ticks stay false and ed622a stays 0.
        const int band = kSizes.Chosen(r.ed614, in.edTotalSurf);
        bool* bands[SizeBandCount] = {&r.cb608a, &r.cb608b, &r.cb608c,
                                      &r.cb608d, &r.cb608e, &r.cb608f};
        *bands[band] = true;
        r.ed622a = kSizeFactors[band];
    }

    r.ed623 = If(in.cb609, F::kCompletion[0]);
    r.ed624 = If(in.cb610, F::kCompletion[1]);
    r.ed625 = If(in.cb611, F::kCompletion[2]);
    r.ed626 = If(in.cb612, F::kCompletion[3]);
    r.ed627 = If(in.cb613, F::kCompletion[4]);

    // A tick in the first completion box alone does not count as unfinished; a positive factor in
    // any of the later four does, and the age scale receives that.
    const bool unfinished = r.ed624 > 0 || r.ed625 > 0 || r.ed626 > 0 || r.ed627 > 0;
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed628 = age.years;
    r.ed629 = age.factor;

    r.ed630 = If(in.cb614, F::kExpropriated);
    r.ed633 = F::ParticularConditions(in.ed631, in.ed632);

    // ed614, the area, is among the lines, so the value is the area times the raised cost and the
    // factors.
    r.ed634 = F::Value(r.Lines());
    return r;
}

} // namespace K6
