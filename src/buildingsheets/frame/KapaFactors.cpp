#include "KapaFactors.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

double AgeFactor(int years) {
    return years > 0 ? kAgeFactors[FyaaLineCalc::BandUpTo(years, kAgeBounds)] : 0.0;
}

Age BuildingAge(const QString& calcDate, const QString& permitDate, bool unfinished,
                double (*scale)(int)) {
    if (unfinished)
        return {};
    const int years = CalcPalaiotita(SwapDate(calcDate), permitDate);
    return {years, scale(years)};
}

int SizeTable::Band(double area, bool auction) const {
    const int band = FyaaLineCalc::BandUpTo(area, auctionBounds);
    return auction ? band : std::min(band, int(auctionBounds.size()) - 1);
}

double SizeTable::Factor(int band, bool auction) const {
    return (auction ? auctionFactors : factors)[size_t(band)];
}

double ParticularConditions(double repairCost, double areaCost) {
    const double cost = RoundTo(areaCost, 2);
    return cost > 0 ? RoundTo(1 - RoundTo(repairCost, 2) / cost, 2) : 0.0;
}

} // namespace KapaFactors
