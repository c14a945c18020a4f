/*
 * Computes every Κ4 result box from one Input in a single pass. Each box is rounded to two
 * decimals before later steps read it. The factors are gathered by Lines and multiplied by
 * PositiveProduct into ed432, and the machinery is then added to give ed434. The band, the age and
 * the notice are derived from the same inputs along the way.
 */
#include "K4Calc.h"

#include "buildingsheets/k1/K1Calc.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace K4 {

namespace {

using FyaaLineCalc::If;
namespace F = KapaFactors;

// Every box is rounded to two places, the way it is shown.
double Round2(double v) {
    return RoundTo(v, 2);
}

} // namespace

// The order must match the header's list. The 19 entries leave out ed426 (years, not a factor) and
// the totals ed432 and ed434.
std::array<double, 19> Result::Lines() const {
    return {ed402, ed407, ed412, ed413, ed414, ed415, ed416, ed417, ed418, ed419,
            ed420, ed421, ed422, ed423, ed424, ed425, ed427, ed428, ed431};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed401 = Round2(in.edEkkinisi);
    r.ed402 = Round2(r.ed401 * kRaise);

    // Section Α: the floors, the deep basements counting more.
    r.ed405 = Round2(Round2(in.ed404) * kDeepBasement);
    // For example, ed403 = 100 and ed404 = 50 give ed405 = 60.00 and ed406 = 160.00.
    r.ed406 = Round2(Round2(in.ed403) + r.ed405);
    r.ed407 = r.ed406;
    // Section Β: the building and its annexes.
    r.ed410 = Round2(Round2(in.ed409) * kAnnexes);
    // For example, ed408 = 200 and ed409 = 10 give ed410 = 14.00 and ed411 = 214.00.
    r.ed411 = Round2(Round2(in.ed408) + r.ed410);
    r.ed412 = r.ed411;

    // The band follows both sections' area, or all the buildings' when larger, whatever the
    // user ticked; with no area at all it is the first.
    const int band = kSizes.Chosen(Round2(r.ed407 + r.ed412), in.edTotalSurf, in.cbPleist);
    r.cb401 = band == 0;
    r.cb402 = band == 1;
    r.cb403 = band == 2;
    r.cb404 = band == 3;
    r.cb405 = band == 4;
    r.cb405a = band == 5;
    // The same band reads the auction table or the plain one according to cbPleist. Only the
    // auction table has a sixth entry, for band 5.
    r.ed413 = kSizes.Factor(band, in.cbPleist);

    r.ed414 = If(in.cb406, kEquipment[0]);
    r.ed415 = If(in.cb407, kEquipment[1]);
    r.ed416 = If(in.cb408, F::kConstruction[0]);
    r.ed417 = If(in.cb409, F::kConstruction[1]);
    r.ed418 = If(in.cb410, F::kConstruction[2]);
    r.ed419 = If(in.cb411, F::kConstruction[3]);
    r.ed420 = If(in.cb412, F::kConstruction[4]);
    r.ed421 = If(in.cb413, F::kWorksCompletion[0]);
    r.ed422 = If(in.cb414, F::kWorksCompletion[1]);
    r.ed423 = If(in.cb415, F::kWorksCompletion[2]);
    r.ed424 = If(in.cb416, F::kWorksCompletion[3]);
    r.ed425 = If(in.cb417, F::kWorksCompletion[4]);

    // Only the last four completion boxes, cb414 to cb417, mark the building unfinished. cb413
    // alone leaves the age counted.
    const bool unfinished = r.ed422 > 0 || r.ed423 > 0 || r.ed424 > 0 || r.ed425 > 0;
    const F::Age age = kAges.Of(in.calcDate, in.edAdeiaDate, unfinished);
    r.ed426 = age.years;
    r.ed427 = age.factor;

    r.ed428 = If(in.cb418, F::kExpropriated);
    r.ed431 = F::ParticularConditions(in.ed429, in.ed430);

    // The building's value before the machinery.
    r.ed432 = Round2(FyaaLineCalc::PositiveProduct(r.Lines()));
    // The machinery is added after the product, so no factor scales it. For example, ed432 =
    // 50000.00 and ed433 = 1234.567 give 1234.57, then ed434 = 51234.57.
    r.ed434 = Round2(r.ed432 + Round2(in.ed433));

    // Reads the raw inputs, not the rounded areas. For example, ed404 = 0.001 counts as a car park
    // even though ed405 rounds to 0.
    const bool car = in.ed403 > 0 || in.ed404 > 0;
    const bool industrial = in.ed408 > 0 || in.ed409 > 0;
    if (car && industrial)
        r.notice = QString::fromUtf16(K1::kBothCasesNotice);
    return r;
}

} // namespace K4
