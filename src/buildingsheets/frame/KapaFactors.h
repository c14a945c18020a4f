#pragma once

#include <QString>
#include <span>

// The factors the car park and industrial building sheet (Κ4) and the farm building and
// warehouse sheet (Κ5) read alike: construction, completion, age, expropriation, particular
// conditions, and their size bands' two tables (the second for a property from a public
// auction). Each sheet names its own bounds and size factors.
namespace KapaFactors {

// Construction: a frame of reinforced concrete, prefabricated, load-bearing brick walls, stone
// without mortar or mud bricks, a makeshift roof. Independent, any number may be ticked.
inline constexpr int ConstructionCount = 5;
inline constexpr double kConstruction[ConstructionCount] = {1.00, 0.90, 0.80, 0.40, 0.30};

// Completion: finished, then the stages frame, infill, plaster, floors; independent too. A
// stage makes the building unfinished: no age and no age factor.
inline constexpr int CompletionCount = 5;
inline constexpr double kCompletion[CompletionCount] = {1.00, 0.50, 0.60, 0.70, 0.85};

// The age factor: the years up to and including each bound, then above the last.
inline constexpr int AgeBandCount = 5;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 20, 30};
inline constexpr double kAgeFactors[AgeBandCount] = {0.90, 0.80, 0.70, 0.60, 0.50};

inline constexpr double kExpropriated = 0.70;

// The factor of an age in years; no age, no factor.
double AgeFactor(int years);

// The building's age on the valuation date ("yyyy/mm/dd") from the permit date as shown, and
// its factor by this scale or a sheet's own (scale); none while the building is unfinished.
struct Age {
    int years = 0;
    double factor = 0;
};
Age BuildingAge(const QString& calcDate, const QString& permitDate, bool unfinished,
                double (*scale)(int) = &AgeFactor);

// A sheet's size bands: the area up to and including each of the auction table's bounds, then
// above the last; without the auction the bands above the last but one bound are one, the
// normal table's last. The factors of the bands without and with the auction.
struct SizeTable {
    std::span<const double> auctionBounds;
    std::span<const double> factors;        // one fewer than the auction's
    std::span<const double> auctionFactors; // one more than the bounds

    int Band(double area, bool auction) const;
    double Factor(int band, bool auction) const;
    int Count(bool auction) const { return int((auction ? auctionFactors : factors).size()); }
};

// 1 - the repair cost over the area's cost, as its box shows it; 0 without an area's cost. A
// cost above the area's gives a negative factor, which the value skips.
double ParticularConditions(double repairCost, double areaCost);

} // namespace KapaFactors
