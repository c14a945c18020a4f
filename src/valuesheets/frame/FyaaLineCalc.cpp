/*
 * Holds the line arithmetic the sheets share. Both products run one helper, and the band look-ups
 * walk ascending bounds until the value no longer passes one.
 */
#include "FyaaLineCalc.h"

namespace FyaaLineCalc {

namespace {

double Product(std::span<const double> lines, bool positiveOnly) {
    double p = 1;
    for (const double v : lines) {
        if (positiveOnly ? v > 0 : v != 0.0) // exact: an empty box is 0
            p *= v;
    }
    // Lines {1, 0} also give 0.
    return p == 1.0 ? 0.0 : p; // exact, as the sheet compares
}

} // namespace

double LineProduct(std::span<const double> lines) {
    return Product(lines, false);
}

double PositiveProduct(std::span<const double> lines) {
    return Product(lines, true);
}

int BandUpTo(double value, std::span<const double> upperBounds, double tolerance) {
    size_t band = 0;
    while (band < upperBounds.size() && value > upperBounds[band] + tolerance)
        ++band;
    return int(band);
}

int BandBelow(double value, std::span<const double> bounds) {
    size_t band = 0;
    while (band < bounds.size() && value >= bounds[band])
        ++band;
    return int(band);
}

double AgeCoefficient(int years) {
    // For example, 12 years passes 5 and 10 but not 15, giving band 2 and 0.85; 30 years gives
    // 0.70.
    return years > 0 ? kAge[BandUpTo(years, kAgeBounds)] : 0.0;
}

} // namespace FyaaLineCalc
