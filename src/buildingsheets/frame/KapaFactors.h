#pragma once

#include <QString>
#include <span>

// The factors the building sheets from Κ4 on read alike: the starting cost's raise,
// construction, completion, age, expropriation and particular conditions, the size bands above
// 500 m² with their table for a property from a public auction, and the value as the product of
// the factor lines. Where kinds differ (completion, age) each scale is named for what it is, and
// each sheet names the one it reads.
namespace KapaFactors {

inline constexpr double kRaise = 1.40; // the starting cost × 1,40

// Construction: a frame of reinforced concrete, prefabricated, load-bearing brick walls, stone
// without mortar or mud bricks, a makeshift roof. Independent, any number may be ticked.
inline constexpr int ConstructionCount = 5;
inline constexpr double kConstruction[ConstructionCount] = {1.00, 0.90, 0.80, 0.40, 0.30};

// Completion: finished, then the stages frame, infill, plaster, floors; independent boxes. A
// stage makes the building unfinished: no age and no age factor. Car parks, industrial and farm
// buildings and warehouses count a stage higher than the other buildings.
inline constexpr int CompletionCount = 5;
inline constexpr double kUtilityCompletion[CompletionCount] = {1.00, 0.50, 0.60, 0.70, 0.85};
inline constexpr double kBuildingCompletion[CompletionCount] = {1.00, 0.30, 0.35, 0.50, 0.75};

// The age scales: the years up to and including each bound, then above the last. One table,
// read to 30 years (31 and over 0,50), on to 40 (41 and over 0,40) or on to 50 (51 and over
// 0,30).
inline constexpr double kAgeBounds[] = {5, 10, 20, 30, 40, 50};
inline constexpr double kAgeFactors[] = {0.90, 0.80, 0.70, 0.60, 0.50, 0.40, 0.30};
struct AgeScale {
    int bandCount; // bands read of the table

    std::span<const double> Factors() const {
        return std::span(kAgeFactors).first(size_t(bandCount));
    }
    // The band of an age in years, -1 for no age; its factor, none for no age.
    int Band(int years) const;
    double Factor(int years) const;
};
inline constexpr AgeScale kAgeTo30{5};
inline constexpr AgeScale kAgeTo40{6};
inline constexpr AgeScale kAgeTo50{7};

inline constexpr double kExpropriated = 0.70;

// The size bands above 500 m² (to 1000, 1500, 2000, then above; with the auction to 3000 and
// above) and their factors without and with the auction. A sheet with a band below 500 m² has a
// table of its own.
inline constexpr double kSizeBounds[] = {500, 1000, 1500, 2000, 3000};
inline constexpr double kSizeFactors[] = {1.00, 0.95, 0.90, 0.85, 0.80};
inline constexpr double kAuctionSizeFactors[] = {1.00, 0.90, 0.80, 0.70, 0.60, 0.50};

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
inline constexpr SizeTable kSizes{kSizeBounds, kSizeFactors, kAuctionSizeFactors};

// The completion boxes' factors, by the ticks in the stages' order, on a scale.
struct Completion {
    double factors[CompletionCount] = {};
    // Whether a stage (not "finished") holds a factor.
    bool Unfinished() const;
};
Completion CompletionOf(const bool (&ticked)[CompletionCount],
                        const double (&scale)[CompletionCount]);

// The building's age on the valuation date ("yyyy/mm/dd") from the permit date as shown
// ("dd/mm/yyyy"), and its factor on the scale; none while the building is unfinished.
struct Age {
    int years = 0;
    double factor = 0;
};
Age BuildingAge(const QString& calcDate, const QString& permitDate, bool unfinished,
                const AgeScale& scale);

// 1 − the repair cost over the area's cost, as its box shows it; 0 without an area's cost. A
// cost above the area's gives a negative factor, which the value skips.
double ParticularConditions(double repairCost, double areaCost);

// What the last lines give: the completion stages' factors, the age, the expropriation and the
// particular-conditions factors.
struct LastLines {
    bool stages[CompletionCount] = {};
    QString calcDate, permitDate;
    bool expropriated = false;
    double repairCost = 0, areaCost = 0;
};
struct Conditions {
    Completion completion;
    Age age;
    double expropriated = 0;
    double particular = 0;
};
Conditions ConditionsOf(const LastLines& in, const double (&completion)[CompletionCount],
                        const AgeScale& age);

// The value: the product of the lines above 0, held as a 6-byte real after each product as
// the sheet holds it, rounded as its box shows it; nothing entered (a product of exactly 1) is 0.
double Value(std::span<const double> lines);

} // namespace KapaFactors
