#include "KapaFactors.h"

#include <algorithm>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace KapaFactors {

namespace {

// A number as a 6-byte real holds it.
double AsReal48(long double v) {
    uint8_t bytes[6];
    WriteReal48(double(v), bytes);
    return ReadReal48(bytes);
}

} // namespace

int AgeScale::Band(int years) const {
    const std::span<const double> bounds = std::span(kAgeBounds).first(size_t(bandCount - 1));
    return years > 0 ? FyaaLineCalc::BandUpTo(years, bounds) : -1;
}

double AgeScale::Factor(int years) const {
    const int band = Band(years);
    return band >= 0 ? kAgeFactors[band] : 0.0;
}

int SizeTable::Band(double area, bool auction) const {
    const int band = FyaaLineCalc::BandUpTo(area, auctionBounds);
    return auction ? band : std::min(band, int(auctionBounds.size()) - 1);
}

double SizeTable::Factor(int band, bool auction) const {
    return (auction ? auctionFactors : factors)[size_t(band)];
}

bool Completion::Unfinished() const {
    return std::any_of(factors + 1, factors + CompletionCount, [](double f) { return f > 0; });
}

Completion CompletionOf(const bool (&ticked)[CompletionCount],
                        const double (&scale)[CompletionCount]) {
    Completion c;
    for (int stage = 0; stage < CompletionCount; ++stage)
        c.factors[stage] = FyaaLineCalc::If(ticked[stage], scale[stage]);
    return c;
}

Age BuildingAge(const QString& calcDate, const QString& permitDate, bool unfinished,
                const AgeScale& scale) {
    if (unfinished)
        return {};
    const int years = CalcPalaiotita(SwapDate(calcDate), permitDate);
    return {years, scale.Factor(years)};
}

double ParticularConditions(double repairCost, double areaCost) {
    const double cost = RoundTo(areaCost, 2);
    return cost > 0 ? RoundTo(1 - RoundTo(repairCost, 2) / cost, 2) : 0.0;
}

Conditions ConditionsOf(const LastLines& in, const double (&completion)[CompletionCount],
                        const AgeScale& age) {
    Conditions c;
    c.completion = CompletionOf(in.stages, completion);
    c.age = BuildingAge(in.calcDate, in.permitDate, c.completion.Unfinished(), age);
    c.expropriated = FyaaLineCalc::If(in.expropriated, kExpropriated);
    c.particular = ParticularConditions(in.repairCost, in.areaCost);
    return c;
}

double Value(std::span<const double> lines) {
    double p = 1;
    for (const double v : lines) {
        if (v > 0)
            p = AsReal48(static_cast<long double>(p) * v);
    }
    return p == 1.0 ? 0.0 : RoundTo(p, 2); // exact, as the sheet compares
}

} // namespace KapaFactors
