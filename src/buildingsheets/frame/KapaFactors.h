#pragma once

#include <QString>
#include <span>

// The factors the building sheets read alike, each named once here, and the steps that take
// them: construction, completion, the age scale, expropriation, particular conditions, and the
// size bands' rule. Each sheet names its own bands, and where its age scale stops.
namespace KapaFactors {

// Construction (car parks, industrial and farm buildings, warehouses): a frame of reinforced
// concrete, prefabricated, load-bearing brick walls, stone without mortar or mud bricks, a
// makeshift roof. Independent, any number may be ticked.
inline constexpr int ConstructionCount = 5;
inline constexpr double kConstruction[ConstructionCount] = {1.00, 0.90, 0.80, 0.40, 0.30};

// Completion: finished, then the stages frame, infill, plaster, floors; independent. A stage
// makes the building unfinished: no age and no age factor. Car parks, industrial and farm
// buildings and warehouses weigh their unfinished stages less (kWorksCompletion).
inline constexpr int CompletionCount = 5;
inline constexpr double kCompletion[CompletionCount] = {1.00, 0.30, 0.35, 0.50, 0.75};
inline constexpr double kWorksCompletion[CompletionCount] = {1.00, 0.50, 0.60, 0.70, 0.85};

inline constexpr double kExpropriated = 0.70;

// The age scale: the years up to and including each bound, then above the last.
inline constexpr int AgeBandCount = 7;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 20, 30, 40, 50};
inline constexpr double kAgeFactors[AgeBandCount] = {0.90, 0.80, 0.70, 0.60, 0.50, 0.40, 0.30};

// The building's age and its factor; none while the building is unfinished or has no permit.
struct Age {
    int years = 0;
    double factor = 0;
};

// A sheet's age scale: the first bands of the scale above, the last of them holding every
// greater age (five bands: 31 years and over 0,50).
struct AgeScale {
    int bands = AgeBandCount;

    // The factor of an age in years; no age, no factor.
    double Factor(int years) const;
    // The age on the valuation date ("yyyy/mm/dd") from the permit date as shown, and its factor.
    Age Of(const QString& calcDate, const QString& permitDate, bool unfinished) const;
    std::span<const double> Factors() const { return {kAgeFactors, size_t(bands)}; }
};

// A sheet's size bands: the area up to and including each bound, then above the last. A sheet
// with the public auction's second table has one band more with it: without the auction the
// bands above the last but one bound are one, the normal table's last.
struct SizeTable {
    std::span<const double> bounds;              // the auction's, where the sheet has one
    std::span<const double> factors;             // without the auction
    std::span<const double> auctionFactors = {}; // with it: one more than the bounds
    // No band without the sheet's own area, whatever the whole building's.
    bool needsArea = false;

    // The band of an area; 0 for the first.
    int Band(double area, bool auction = false) const;
    // The band the sheet takes: of its equivalent area, or of the whole building's (as its box
    // shows it) when larger; -1 for none.
    int Chosen(double area, double totalSurf, bool auction = false) const;
    // A band's factor; 0 for none.
    double Factor(int band, bool auction = false) const;
    int Count(bool auction) const { return int(Factors(auction).size()); }
    std::span<const double> Factors(bool auction) const {
        return auction && !auctionFactors.empty() ? auctionFactors : factors;
    }
};

// 1 - the repair cost over the area's cost, as its box shows it; 0 without an area's cost. A
// cost above the area's gives a negative factor, which the value skips.
double ParticularConditions(double repairCost, double areaCost);

// The value: the product of the lines above 0, held as a 6-byte real after each product as the
// sheet holds it, rounded as its box shows it; nothing entered (a product of exactly 1) is 0.
double Value(std::span<const double> lines);

} // namespace KapaFactors
