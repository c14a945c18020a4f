#pragma once

#include <cmath>

// The reference data's rounding of a real to a whole number: to the nearest, a tie to the even one.
inline double RoundEven(double x) {
    return std::nearbyint(x);
}
