#pragma once

#include <QString>
#include <array>

#include "valuesheets/frame/FyaaLineCalc.h"

// The parking-space sheet's arithmetic, line by line (lines 501 to 519 of the official sheet).
// Every step is rounded as its box shows it, and later steps read the rounded value, so the
// result is the one the form shows. Members are named after the boxes they fill.

namespace Fyaa5 {

// The sheet's constants, each named once here; the box table and the printed page take them
// from here.

// The coefficient each line gives when its box is ticked.
namespace Coefficient {
inline constexpr double L503 = 0.10, L504 = 0.15;
inline constexpr double L507 = 0.80, L508 = 0.75;
inline constexpr double L510 = 1.00, L511 = 0.80, L512 = 0.85, L513 = 0.90;
inline constexpr double L514 = 1.00, L515 = 0.95, L516 = 0.70;
inline constexpr double L517 = 0.80, L518 = 0.90;
} // namespace Coefficient

// Line 502's floor table: its rows are the SE bands, up to and including each bound, then above
// the last; its columns the basement, the ground floor and an upper floor. An SE of 0 (no place
// yet) has no row.
inline constexpr int SeBandCount = 4;
inline constexpr double kSeBounds[SeBandCount - 1] = {1, 2, 3};
inline constexpr int FloorCount = 3;
enum Floor { Basement, Ground, Upper };
inline constexpr double kFloors[SeBandCount][FloorCount] = {
    {0.20, 0.30, 0.25},
    {0.25, 0.35, 0.30},
    {0.30, 0.40, 0.35},
    {0.35, 0.45, 0.40},
};

// Line 506: the age up to and including each number of years, then above the last.
using FyaaLineCalc::AgeBandCount;
using FyaaLineCalc::kAge;
using FyaaLineCalc::kAgeBounds;

struct Input {
    // The zone's working coefficients (the edition of the valuation date), as their boxes hold
    // them, and the act's valuation date ("yyyy/mm/dd").
    double edTZ = 0, edSE = 0;
    QString calcDate;

    bool cbYpogeio = false, cbIsogeio = false, cbOrofos = false, cb503 = false, cb504 = false;
    double ed505 = 0;    // the area
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb507 = false, cb508 = false, cb509 = false;
    double ed509 = 0; // from the conditions dialog of cb509
    bool cb510 = false, cb511 = false, cb512 = false, cb513 = false;
    bool cb514 = false, cb515 = false, cb516 = false, cb517 = false, cb518 = false;
};

struct Result {
    double ed501 = 0;
    double edSE1 = 0, ed502 = 0;
    // A floor leaves no open-air or pilotis position.
    bool cb503 = false, cb504 = false;
    double ed503 = 0, ed504 = 0;
    double ed505 = 0; // the area, as its box holds it (an input; not written back)
    int edPalaiotita = 0;
    double ed506 = 0;
    double ed507 = 0, ed508 = 0, ed509 = 0;
    double ed510 = 0, ed511 = 0, ed512 = 0, ed513 = 0;
    double ed514 = 0, ed515 = 0, ed516 = 0, ed517 = 0, ed518 = 0;
    double ed519 = 0; // the value

    // ed501 to ed518 in line order, as the value multiplies them.
    std::array<double, 18> Lines() const;
};

Result Calculate(const Input& in);

// The parts, for the tests and the printed page.
int SeBand(double se);                           // 0 to SeBandCount - 1; -1 for an SE of 0 or less
double FloorCoefficient(double se, Floor floor); // 0 without a band
using FyaaLineCalc::AgeCoefficient;

} // namespace Fyaa5
