#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The arithmetic of the sheet for hotels, hospitals and charitable institutions (Κ6), box by
// box: the starting cost raised, times the equivalent area, the category, equipment, size,
// completion, age, expropriation and particular-conditions factors. Every step is rounded as
// its box shows it and later steps read the rounded value. Members are named after the boxes
// they fill; the persons' values are the kit's (PersonRules::ShareValues).

namespace K6 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

inline constexpr double kRaise = 1.40; // ed602 = ed601 × 1,40

// What a square metre counts: bungalows, main areas, accessory spaces and pilotis, swimming
// pools, courts (ed604, ed606, ed608, ed610, ed612).
inline constexpr double kBungalows = 1.10, kMainAreas = 1.00, kAccessory = 0.40, kPools = 0.40,
                        kCourts = 0.10;

// The categories (cb601 to cb605): luxury, Α', Β', Γ', Δ' and lower. Independent boxes: two
// ticked both multiply. A property from a public forced auction counts Γ' and Δ' lower.
inline constexpr int CategoryCount = 5;
inline constexpr double kCategories[CategoryCount] = {1.10, 1.00, 0.90, 0.80, 0.70};
inline constexpr double kAuctionCategories[CategoryCount] = {1.10, 1.00, 0.90, 0.70, 0.60};

// Equipment (cb606 to cb608): central air conditioning, more than two floors without a lift,
// no central heating.
inline constexpr int EquipmentCount = 3;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 0.90, 0.95};

// The size factor, only for a property from a forced auction (cb608a to cb608f): the area up to
// and including each bound, then above.
inline constexpr int SizeBandCount = 6;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {500, 1000, 1500, 2000, 3000};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 0.90, 0.80, 0.70, 0.60, 0.50};
inline constexpr KapaFactors::SizeTable kSizes{.bounds = kSizeBounds, .factors = kSizeFactors};

// The age scale stops at 41 years and over: 0,40.
inline constexpr KapaFactors::AgeScale kAges{6};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed603 = 0, ed605 = 0, ed607 = 0, ed609 = 0, ed611 = 0; // the areas
    bool cb601 = false, cb602 = false, cb603 = false, cb604 = false, cb605 = false;
    bool cb606 = false, cb607 = false, cb608 = false;
    bool cbPleist = false;  // from a public forced auction
    double edTotalSurf = 0; // the whole building's area; chooses the band when larger
    bool cb609 = false, cb610 = false, cb611 = false, cb612 = false, cb613 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb614 = false;
    double ed631 = 0, ed632 = 0;
};

struct Result {
    double ed601 = 0, ed602 = 0;
    double ed604 = 0, ed606 = 0, ed608 = 0, ed610 = 0, ed612 = 0, ed613 = 0, ed614 = 0;
    // What the categories' coefficient boxes show: the auction's factors with the option.
    double ed615S = 0, ed616S = 0, ed617S = 0, ed618S = 0, ed619S = 0;
    double ed615 = 0, ed616 = 0, ed617 = 0, ed618 = 0, ed619 = 0;
    double ed620 = 0, ed621 = 0, ed622 = 0;
    bool cb608a = false, cb608b = false, cb608c = false, cb608d = false, cb608e = false,
         cb608f = false;
    double ed622a = 0; // the size factor
    double ed623 = 0, ed624 = 0, ed625 = 0, ed626 = 0, ed627 = 0;
    int ed628 = 0;
    double ed629 = 0, ed630 = 0, ed633 = 0;
    double ed634 = 0; // the value

    // The factors in the order the value multiplies them: ed602, ed614, ed615 to ed622,
    // ed622a, ed623 to ed627, ed629, ed630, ed633.
    std::array<double, 19> Lines() const;
};

Result Calculate(const Input& in);

// The size band of an area, 0 to SizeBandCount - 1.
int SizeBand(double area);

} // namespace K6
