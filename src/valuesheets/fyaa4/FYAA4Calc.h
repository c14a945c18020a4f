#pragma once

#include <QString>
#include <array>

#include "valuesheets/frame/FyaaLineCalc.h"

// The storage room sheet's arithmetic, line by line (lines 401 to 423 of the official sheet; it
// has no line 417). Every step is rounded as its box shows it, and later steps read the rounded
// value, so the result is the one the form shows. Members are named after the boxes they fill.

namespace Fyaa4 {

// The sheet's constants, each named once here; the box table and the printed page take them
// from here.

// The coefficient each line gives when its box is ticked.
namespace Coefficient {
inline constexpr double L406 = 0.15; // entered only from inside, whatever the SE
inline constexpr double L408 = 0.90;
inline constexpr double L410 = 0.80, L411 = 0.75;
inline constexpr double L413 = 1.00, L414 = 0.80, L415 = 0.85, L416 = 0.90;
inline constexpr double L418 = 1.00, L419 = 0.95, L420 = 0.70;
inline constexpr double L421 = 0.80, L422 = 0.90;
} // namespace Coefficient

// The position's share of the SE: on the ground floor; in the basement by its entrance, from
// the street, from the yard (an atrium, an arcade), from a ground-floor shop.
inline constexpr double kGroundFloor = 0.30;
inline constexpr double kFromStreet = 0.25, kFromYard = 0.20, kFromShop = 0.15;

// Line 409: the building's age up to and including each number of years, then above the last.
using FyaaLineCalc::AgeBandCount;
using FyaaLineCalc::kAge;
using FyaaLineCalc::kAgeBounds;

struct Input {
    // The zone's working coefficients (the edition of the valuation date), as their boxes hold
    // them, and the act's valuation date ("yyyy/mm/dd").
    double edTZ = 0, edSE = 0;
    QString calcDate;

    // The position, one of the two; the basement's entrance, one of the four.
    bool cbIsogeio = false, cbYpogeio = false;
    bool cbEis1 = false, cbEis2 = false, cbEis3 = false, cb406 = false;
    double ed407 = 0; // the area
    bool cb408 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb410 = false, cb411 = false, cb412 = false;
    double ed412 = 0; // from the conditions dialog of cb412
    bool cb413 = false, cb414 = false, cb415 = false, cb416 = false;
    bool cb418 = false, cb419 = false, cb420 = false;
    bool cb421 = false, cb422 = false;
};

struct Result {
    double ed401 = 0;
    double edSE1 = 0;
    // Ground floor: the SE and 0,30 × SE.
    double edSE2 = 0, edSE3 = 0, ed402 = 0;
    // Basement: the entrances a basement keeps ticked, and their lines.
    bool cbEis1 = false, cbEis2 = false, cbEis3 = false;
    double ed403 = 0, ed404 = 0, ed405 = 0, ed406 = 0;
    double ed408 = 0;
    int edPalaiotita = 0;
    double ed409 = 0;
    double ed410 = 0, ed411 = 0, ed412 = 0;
    double ed413 = 0, ed414 = 0, ed415 = 0, ed416 = 0;
    double ed418 = 0, ed419 = 0, ed420 = 0;
    double ed421 = 0, ed422 = 0;
    double ed423 = 0; // the value

    // Lines 401 to 422 in line order, the area (line 407) as given, as the value multiplies them.
    std::array<double, 21> Lines(double area) const;
};

Result Calculate(const Input& in);

// Line 409 for an age in years; 0 for none.
using FyaaLineCalc::AgeCoefficient;

} // namespace Fyaa4
