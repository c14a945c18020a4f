#pragma once

#include <array>

// The land sheet's arithmetic, page by page of the official form: the basic value (lines 201 to
// 210), the plot value of the buildings (301 to 311), the value of further exploitation (401 to
// 410) and their total with its increase and decrease coefficients (101 to 110). Every box is
// rounded as it shows, and later steps read the rounded value; the running products of the
// basic value and of the further-exploitation value keep their full precision into line 101.
// Members are named after the boxes they fill; an array runs in the group's order, or by
// building (1 to 3).

namespace Aaghs {

inline constexpr int BuildingCount = 3;
inline constexpr int UseCount = 8; // line 303's uses of a building

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

// The coefficient each single box gives when it is ticked.
namespace Coefficient {
inline constexpr double L102 = 0.90; // co-ownership
inline constexpr double L104 = 0.90; // no frontage
inline constexpr double L106 = 0.50; // to be expropriated
inline constexpr double L206 = 0.25, L207 = 0.60, L208 = 1.10, L209 = 1.30;
inline constexpr double L304 = 0.50, L305 = 0.90, L306 = 0.95, L307 = 0.80;
} // namespace Coefficient

// The exclusive groups: each box's coefficient, in the group's order.
inline constexpr double k103[] = {1.30, 1.10, 1.00};             // frontage on a road
inline constexpr double k105[] = {1.80, 1.50, 1.30, 1.20, 1.00}; // distance from the sea
inline constexpr double k204[] = {1.00, 1.40, 1.60};             // agricultural use
inline constexpr double k205[] = {1.80, 1.00};                   // irrigated or not
inline constexpr double k303[UseCount] = {1.00, 1.20, 0.60, 0.40, 1.10, 0.65, 0.70, 0.65};
inline constexpr double k403[] = {0.25, 0.10, 0.05, 0.10}; // position

// The groups as the box table numbers them (a check box's group); each building's uses are a
// group of their own, Use303 + building.
enum Group : int { NoGroup, Road103, Sea105, Use204, Water205, Position403, Use303 };

// Line 404, the size: the area in stremmata of kStremma square metres falls in a band a to d,
// bounded by kSizeBounds (a below the first, b from it up to the second, c up to the third, d
// above it); at each bound the coefficient is kSizeAtBounds, and in bands b and c it falls
// linearly between the bounds'. It is used rounded as its box shows it.
inline constexpr double kStremma = 1000;
inline constexpr int SizeBandCount = 4;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {4, 30, 300};
inline constexpr double kSizeAtBounds[SizeBandCount - 1] = {1.00, 0.70, 0.20};

// The box just clicked: its group and its place in the group's order. It alone stays ticked
// in its group when ticked; every other group keeps its ticks.
struct Click {
    int group = NoGroup;
    int index = -1;
};

struct Input {
    Click clicked;

    // Page 2: the area, the initial and the particular basic value, the use.
    double ed201 = 0, ed202 = 0, ed203 = 0;
    std::array<bool, 3> cb204{};
    std::array<bool, 2> cb205{};
    bool cb206 = false, cb207 = false, cb208 = false, cb209 = false;

    // Page 3: the initial plot value, each building's size, use (building b's at
    // b × UseCount + use) and particular conditions, and the value of further buildings.
    double ed301 = 0;
    std::array<double, BuildingCount> ed302{};
    std::array<bool, BuildingCount * UseCount> cb303{};
    std::array<bool, BuildingCount> cb304{}, cb305{}, cb306{}, cb307{};
    double ed311 = 0;

    // Page 4: the initial plot value, the area again, the position, the building's main area.
    double ed401 = 0, ed402 = 0;
    std::array<bool, 4> cb403{};
    double ed405II = 0;

    // Page 1: the increase and decrease coefficients.
    bool cb102 = false;
    std::array<bool, 3> cb103{};
    bool cb104 = false;
    std::array<bool, 5> cb105{};
    bool cb106 = false;
};

struct Result {
    // The groups' ticks, settled by the click.
    std::array<bool, 3> cb204{}, cb103{};
    std::array<bool, 2> cb205{};
    std::array<bool, BuildingCount * UseCount> cb303{};
    std::array<bool, 4> cb403{};
    std::array<bool, 5> cb105{};

    double ed204 = 0, ed205 = 0, ed206 = 0, ed207 = 0, ed208 = 0, ed209 = 0;
    double ed210 = 0, edBA = 0; // the basic value

    // By building: the use and particular-conditions coefficients and the plot value.
    std::array<double, BuildingCount> ed303{}, ed304{}, ed305{}, ed306{}, ed307{}, ed310{};
    double edAOik = 0, edTotalAOik = 0;

    double ed403 = 0;
    std::array<bool, SizeBandCount> cb404{}; // the area's band, whatever was ticked
    double edT404b = 0, edT404c = 0, ed404 = 0;
    // The area times the position and size coefficients; its part beyond the building's main
    // area (shown twice when there is one).
    double ed405I = 0, ed405 = 0, ed405III = 0;
    double ed410 = 0, edAD = 0; // the further-exploitation value

    double ed101 = 0;
    double ed102 = 0, ed103 = 0, ed104 = 0, ed105 = 0, ed106 = 0;
    double ed110 = 0; // the value
};

Result Calculate(const Input& in);

// The parts, for the tests and the printed pages.
// The band of line 404 (0 to 3 for a to d) of an area in square metres; -1 without an area.
int SizeBand(double area);
// The size coefficient of that area, unrounded; 0 without an area.
double SizeCoefficient(double area);

} // namespace Aaghs
