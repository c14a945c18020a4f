#include "KapaFactors.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

double AgeFactor(int years, double lowest) {
    if (years <= 0)
        return 0.0;
    return std::max(kAgeFactors[FyaaLineCalc::BandUpTo(years, kAgeBounds)], lowest);
}

Finish FinishOf(const FinishInput& in) {
    Finish f;
    for (int i = 0; i < CompletionCount; ++i)
        f.completion[size_t(i)] = FyaaLineCalc::If(in.stages[size_t(i)], kCompletion[i]);
    // A stage makes the building unfinished: no age; finished alone does not.
    const bool unfinished = in.stages[1] || in.stages[2] || in.stages[3] || in.stages[4];
    if (!unfinished) {
        f.age = CalcPalaiotita(SwapDate(in.calcDate), in.permit);
        f.ageFactor = AgeFactor(f.age, in.oldest);
    }
    f.expropriated = FyaaLineCalc::If(in.expropriated, kExpropriated);
    // A repair cost above the area's cost makes the factor negative, and the value skips it.
    const double areaCost = RoundTo(in.areaCost, 2);
    f.special = areaCost > 0 ? RoundTo(1 - RoundTo(in.repair, 2) / areaCost, 2) : 0.0;
    return f;
}

} // namespace KapaFactors
