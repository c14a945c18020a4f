#pragma once

#include <span>

// What the ΦΥΑΑ sheets' calculations share: the value as the product of the lines, and how
// their tables are read by bands. Each sheet names its own coefficients and bounds.
namespace FyaaLineCalc {

// A line's coefficient when its box is ticked, else 0 (an empty line).
constexpr double If(bool ticked, double coefficient) {
    return ticked ? coefficient : 0.0;
}

// The product of the lines that are not 0; nothing entered (a product of exactly 1) is 0.
double LineProduct(std::span<const double> lines);

// The same for the building sheets, which skip a negative line as well.
double PositiveProduct(std::span<const double> lines);

// The band of a value by the bands' upper bounds, each included in its band (up to 25, up to
// 50 …), then above the last; the bound plus tolerance still counts as the bound.
int BandUpTo(double value, std::span<const double> upperBounds, double tolerance = 0);

// The band of a value by the bounds that start the next band (below 1,5, below 3 …, from the
// last one on).
int BandBelow(double value, std::span<const double> bounds);

// The age scale the storage room and the parking space share: the years up to and including
// each bound, then above the last.
inline constexpr int AgeBandCount = 6;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 15, 20, 25};
inline constexpr double kAge[AgeBandCount] = {0.95, 0.90, 0.85, 0.80, 0.75, 0.70};

// That scale's coefficient for an age in years; 0 for none.
double AgeCoefficient(int years);

} // namespace FyaaLineCalc
