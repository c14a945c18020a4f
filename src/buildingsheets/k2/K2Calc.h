#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/k1/K1Calc.h"

// The detached house's arithmetic (Κ2), box by box: the starting cost raised by a fixed factor,
// times the house's equivalent area, times the size, construction and equipment, completion,
// age, expropriation and particular-conditions factors; completion and age by the residence's
// scales (K1). Every step is rounded as its box shows
// it, and later steps read the rounded value. Members are named after the boxes they fill.

namespace K2 {

inline constexpr double kRaise = 1.20; // ed202 = ed201 × 1,20

// What a square metre of ground-floor storage, of annexes and auxiliary spaces (and the
// pilotis) and of the swimming pool counts.
inline constexpr double kGroundStorage = 0.60, kAccessory = 0.25, kPool = 0.40;

// The size factor (cb201 to cb206): the area up to and including each bound, then above.
inline constexpr int SizeBandCount = 6;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {200, 300, 400, 500, 600};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 1.10, 1.20, 1.30, 1.40, 1.50};

// Construction and equipment (cb207 to cb214, their coefficient boxes ed213S to ed220S);
// independent, any number may be ticked.
inline constexpr int EquipmentCount = 8;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 0.95, 1.00, 0.90,
                                                      0.80, 0.40, 0.30, 0.20};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed203 = 0, ed204 = 0, ed206 = 0, ed208 = 0;
    double edTotalSurf = 0; // all the buildings' area; chooses the band when larger
    bool cb207 = false, cb208 = false, cb209 = false, cb210 = false;
    bool cb211 = false, cb212 = false, cb213 = false, cb214 = false;
    bool cb215 = false, cb216 = false, cb217 = false, cb218 = false, cb219 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb220 = false;
    double ed229 = 0, ed230 = 0;
};

struct Result {
    double ed201 = 0, ed202 = 0, ed205 = 0, ed207 = 0, ed209 = 0, ed210 = 0, ed211 = 0;
    bool cb201 = false, cb202 = false, cb203 = false, cb204 = false, cb205 = false, cb206 = false;
    double ed212 = 0;
    double ed213 = 0, ed214 = 0, ed215 = 0, ed216 = 0, ed217 = 0, ed218 = 0, ed219 = 0, ed220 = 0;
    double ed221 = 0, ed222 = 0, ed223 = 0, ed224 = 0, ed225 = 0;
    int ed226 = 0;
    double ed227 = 0, ed228 = 0, ed231 = 0;
    double ed232 = 0; // the value

    // The factors in the order the value multiplies them: ed202, ed211, ed212, ed213 to ed225,
    // ed227, ed228, ed231.
    std::array<double, 19> Lines() const;
};

Result Calculate(const Input& in);

// The size band of an area: 0 to SizeBandCount - 1; -1 for no area.
int SizeBand(double area);

} // namespace K2
