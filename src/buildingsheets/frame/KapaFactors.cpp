#include "KapaFactors.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

int SizeBand(double area, double totalSurf, std::span<const double> upperBounds) {
    if (area <= 0)
        return -1;
    return FyaaLineCalc::BandUpTo(std::max(area, RoundTo(totalSurf, 3)), upperBounds);
}

int Age(const QString& calcDate, const QString& adeiaDate, bool unfinished) {
    return unfinished ? 0 : CalcPalaiotita(SwapDate(calcDate), adeiaDate);
}

double AgeFactor(int years, std::span<const double> upperBounds, std::span<const double> factors) {
    return years > 0 ? factors[size_t(FyaaLineCalc::BandUpTo(years, upperBounds))] : 0.0;
}

double ParticularConditions(double repairCost, double areaCost) {
    const double cost = RoundTo(areaCost, 2);
    return cost > 0 ? RoundTo(1 - RoundTo(repairCost, 2) / cost, 2) : 0.0;
}

} // namespace KapaFactors
