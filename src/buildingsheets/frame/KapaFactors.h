#pragma once

#include <QString>
#include <span>

// What the arithmetic of the building sheets from Κ5 on shares: the raise of the starting cost,
// the completion stages, the age, the expropriation and particular-conditions factors, and the
// value as the product of the factor lines. Each sheet names its own areas and factors.
namespace KapaFactors {

inline constexpr double kRaise = 1.40; // the starting cost × 1,40

// Completion: finished, then the stages frame, infill, plaster, floors. Independent boxes; a
// stage makes the building unfinished, and an unfinished building has no age factor.
inline constexpr int CompletionCount = 5;
inline constexpr double kCompletion[CompletionCount] = {1.00, 0.30, 0.35, 0.50, 0.75};

// The age scale: the years up to and including each bound, then above the last.
inline constexpr int AgeBandCount = 6;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 20, 30, 40};
inline constexpr double kAgeFactors[AgeBandCount] = {0.90, 0.80, 0.70, 0.60, 0.50, 0.40};

inline constexpr double kExpropriated = 0.70;

// The completion boxes' factors, by the ticks in the stages' order.
struct Completion {
    double factors[CompletionCount] = {};
    // Whether a stage (not "finished") holds a factor.
    bool Unfinished() const;
};
Completion CompletionOf(const bool (&ticked)[CompletionCount]);

// The scale's band of an age in years, -1 for no age; its factor, none for no age.
int AgeBand(int years);
double AgeFactor(int years);

struct Age {
    int years = 0;
    double factor = 0;
};
// The building's age at the valuation date ("yyyy/mm/dd") from the permit date as its box
// shows it ("dd/mm/yyyy"), and its factor; none for an unfinished building.
Age AgeOf(const QString& calcDate, const QString& permit, bool unfinished);

// 1 − repair / areaCost as its box shows it; 0 without an area cost. A repair above the area
// cost gives a negative factor, which the value leaves out.
double ParticularConditions(double repair, double areaCost);

// What the last tab gives: the completion stages' factors, the age, the expropriation and the
// particular-conditions factors.
struct Conditions {
    Completion completion;
    Age age;
    double expropriated = 0;
    double particular = 0;
};
Conditions ConditionsOf(const bool (&stages)[CompletionCount], const QString& calcDate,
                        const QString& permit, bool expropriated, double repair, double areaCost);

// The value: the product of the lines above 0, held as a 6-byte real after each product as
// the sheet holds it, rounded as its box shows it; nothing entered (a product of exactly 1) is 0.
double Value(std::span<const double> lines);

} // namespace KapaFactors
