#pragma once

#include <QString>
#include <span>

// Steps that several building sheets' arithmetic takes alike; each sheet keeps its own scales
// and calls these with them.
namespace KapaFactors {

// The size band (0 for the first) of the sheet's equivalent area, or of the whole building's
// when that is larger; -1 without an equivalent area, whatever the whole building's.
int SizeBand(double area, double totalSurf, std::span<const double> upperBounds);

// The building's age in years on the valuation date ("yyyy/mm/dd") from the permit date
// ("dd/mm/yyyy"); 0 for an unfinished building, which has no age factor.
int Age(const QString& calcDate, const QString& adeiaDate, bool unfinished);

// The age scale's factor, the years up to and including each bound, then above the last; 0 for
// no age.
double AgeFactor(int years, std::span<const double> upperBounds, std::span<const double> factors);

// 1 - repair cost / (area × starting cost), as its box shows it; 0 without the second.
// Negative when the repair costs more, and the value then skips it.
double ParticularConditions(double repairCost, double areaCost);

} // namespace KapaFactors
