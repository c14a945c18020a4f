#include "KapaFactors.h"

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

bool Completion::Unfinished() const {
    for (int stage = 1; stage < CompletionCount; ++stage) {
        if (factors[stage] > 0)
            return true;
    }
    return false;
}

Completion CompletionOf(const bool (&ticked)[CompletionCount]) {
    Completion c;
    for (int stage = 0; stage < CompletionCount; ++stage)
        c.factors[stage] = FyaaLineCalc::If(ticked[stage], kCompletion[stage]);
    return c;
}

int AgeBand(int years) {
    return years > 0 ? FyaaLineCalc::BandUpTo(years, kAgeBounds) : -1;
}

double AgeFactor(int years) {
    const int band = AgeBand(years);
    return band >= 0 ? kAgeFactors[band] : 0.0;
}

Age AgeOf(const QString& calcDate, const QString& permit, bool unfinished) {
    if (unfinished)
        return {};
    Age age;
    age.years = CalcPalaiotita(SwapDate(calcDate), permit);
    age.factor = AgeFactor(age.years);
    return age;
}

double ParticularConditions(double repair, double areaCost) {
    const double cost = RoundTo(areaCost, 2);
    return cost > 0 ? RoundTo(1 - RoundTo(repair, 2) / cost, 2) : 0.0;
}

Conditions ConditionsOf(const bool (&stages)[CompletionCount], const QString& calcDate,
                        const QString& permit, bool expropriated, double repair, double areaCost) {
    Conditions c;
    c.completion = CompletionOf(stages);
    c.age = AgeOf(calcDate, permit, c.completion.Unfinished());
    c.expropriated = FyaaLineCalc::If(expropriated, kExpropriated);
    c.particular = ParticularConditions(repair, areaCost);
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
