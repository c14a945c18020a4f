/*
 * Computes every Κ9 result box from the inputs in one pass. Each value is rounded to two decimals
 * before later steps read it. Ticked check boxes become factors, and Lines gathers the fifteen
 * factors that multiply into the value.
 */
#include "K9Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K9 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

// Keeps every stored step equal to what its box shows, so later steps multiply the displayed
// figures.
double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

std::array<double, 15> Result::Lines() const {
    // ed901, ed905, ed906 and ed918 stay out: the price enters only raised, through ed902, the
    // area enters through its copy ed907, and ed918 counts years rather than acting as a factor.
    return {ed902, ed907, ed908, ed909, ed910, ed911, ed912, ed913,
            ed914, ed915, ed916, ed917, ed919, ed920, ed923};
}

Result Calculate(const Input& in) {
    Result r;
    // Example: a starting price of 720 gives ed901 = 720.00 and ed902 = 720.00 × 1.40 = 1008.00.
    r.ed901 = Round2(in.edEkkinisi);
    r.ed902 = Round2(r.ed901 * kRaise);

    // Both areas are rounded before use. With ed904 = 120.5: ed905 = 120.50 × 0.40 = 48.20, and
    // with ed903 = 300 the equivalent area ed906 = 348.20.
    r.ed905 = Round2(Round2(in.ed904) * kAncillary);
    r.ed906 = Round2(Round2(in.ed903) + r.ed905);
    r.ed907 = r.ed906;

    // The band follows the equivalent area, or the whole building's when larger, whatever the
    // user ticked.
    const int band = kSizes.Chosen(r.ed907, in.edTotalSurf);
    // Exactly one flag is set when band is 0 to 4. Example: ed907 = 348.20 with edTotalSurf = 1200
    // takes 1200, which lies above 1000 and up to 1500, so band 2 and ed908 = 0.90.
    r.cb901 = band == 0;
    r.cb902 = band == 1;
    r.cb903 = band == 2;
    r.cb904 = band == 3;
    r.cb905 = band == 4;
    r.ed908 = kSizes.Factor(band);

    // The four equipment factors are independent, so every ticked one enters the product.
    r.ed909 = If(in.cb906, kEquipment[0]);
    r.ed910 = If(in.cb907, kEquipment[1]);
    r.ed911 = If(in.cb908, kEquipment[2]);
    r.ed912 = If(in.cb909, kEquipment[3]);

    // Every ticked stage enters the calculation, while the printed page shows only the last ticked
    // stage's factor.
    r.ed913 = If(in.cb910, F::kCompletion[0]);
    r.ed914 = If(in.cb911, F::kCompletion[1]);
    r.ed915 = If(in.cb912, F::kCompletion[2]);
    r.ed916 = If(in.cb913, F::kCompletion[3]);
    r.ed917 = If(in.cb914, F::kCompletion[4]);

    // The flag reads the computed stage factors rather than the ticks. Stage 1 alone (cb910) does
    // not mark the building unfinished.
    const bool unfinished = r.ed914 > 0 || r.ed915 > 0 || r.ed916 > 0 || r.ed917 > 0;
    // The valuation date is "yyyy/mm/dd" and the permit date "dd/mm/yyyy". The years go to ed918
    // and the factor to ed919.
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed918 = age.years;
    r.ed919 = age.factor;

    r.ed920 = If(in.cb915, F::kExpropriated);
    // ed923 is computed from the repair cost and the cost per area whether or not cb915 is ticked.
    r.ed923 = F::ParticularConditions(in.ed921, in.ed922);

    // ed924 is kept unrounded.
    r.ed924 = FyaaLineCalc::PositiveProduct(r.Lines());
    return r;
}

} // namespace K9
