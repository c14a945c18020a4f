#include "KapaFactors.h"

#include <algorithm>

#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

double AgeFactor(int years, double lowest) {
    if (years <= 0)
        return 0.0;
    return std::max(kAgeFactors[FyaaLineCalc::BandUpTo(years, kAgeBounds)], lowest);
}

} // namespace KapaFactors
