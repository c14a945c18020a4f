/*
 * Turns a building sheet's inputs into factors. It gives the age factor for the years since the
 * permit, the size band and its factor from either table, and the particular-conditions factor.
 * The value is the product of the positive lines.
 */
#include "KapaFactors.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

double AgeScale::Factor(int years) const {
    if (years <= 0)
        return 0.0;
    // With five bands, 45 years falls in the bound-50 band (5), which is clamped to 4, giving
    // 0.50.
    return kAgeFactors[std::min(FyaaLineCalc::BandUpTo(years, kAgeBounds), bands - 1)];
}

Age AgeScale::Of(const QString& calcDate, const QString& permitDate, bool unfinished) const {
    if (unfinished)
        return {};
    const int years = CalcPalaiotita(SwapDate(calcDate), permitDate);
    return {years, Factor(years)};
}

int SizeTable::Band(double area, bool auction) const {
    return std::min(FyaaLineCalc::BandUpTo(area, bounds), Count(auction) - 1);
}

int SizeTable::Chosen(double area, double totalSurf, bool auction) const {
    if (needsArea && area <= 0)
        return -1;
    // An area of 400 with a whole-building total of 1200 takes the band of 1200.
    return Band(std::max(area, RoundTo(totalSurf, 3)), auction);
}

double SizeTable::Factor(int band, bool auction) const {
    return band >= 0 ? Factors(auction)[size_t(band)] : 0.0;
}

double ParticularConditions(double repairCost, double areaCost) {
    const double cost = RoundTo(areaCost, 2);
    // A repair of 2000 over an area cost of 10000 gives 1 - 0.2 = 0.80.
    return cost > 0 ? RoundTo(1 - RoundTo(repairCost, 2) / cost, 2) : 0.0;
}

double Value(std::span<const double> lines) {
    double p = 1;
    for (const double v : lines) {
        if (v > 0)
            p = AsReal48(double(static_cast<long double>(p) * v));
    }
    return p == 1.0 ? 0.0 : RoundTo(p, 2); // exact, as the sheet compares
}

} // namespace KapaFactors
