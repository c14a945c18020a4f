#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The sports facility sheet's arithmetic (Κ8), box by box: the starting cost raised by fixed
// factors, times the equivalent area of the buildings, pools and courts, times the size,
// construction and equipment, completion, age, expropriation and particular-conditions
// factors. Every step is rounded as its box shows it, and later steps read the rounded value.
// Members are named after the boxes they fill.

namespace K8 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

// The starting price a new sheet's property tab shows; no community gives this sheet one.
inline constexpr double kDefaultPrice = 570.00;

// ed802 = ed801 × 1,40 × 0,80, multiplied in that order.
inline constexpr double kRaise = 1.40, kFacility = 0.80;

// What a square metre of swimming pool (ed804) and of court (ed806) counts.
inline constexpr double kPools = 0.80, kCourts = 0.20;

// The size factor (cb801 to cb805): the area up to and including each bound, then above.
inline constexpr int SizeBandCount = 5;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {500, 1000, 1500, 2000};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 0.95, 0.90, 0.85, 0.80};
// No band without an equivalent area.
inline constexpr KapaFactors::SizeTable kSizes{
    .bounds = kSizeBounds, .factors = kSizeFactors, .needsArea = true};

// Construction and equipment (cb806, cb807; ed811S, ed812S): central air conditioning, no
// central heating. Independent.
inline constexpr int EquipmentCount = 2;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 0.95};

// The age scale stops at 41 years and over: 0,40.
inline constexpr KapaFactors::AgeScale kAges{6};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed803 = 0, ed804 = 0, ed806 = 0; // buildings, pools, courts
    double edTotalSurf = 0; // the whole facility's area; chooses the band when larger
    bool cb806 = false, cb807 = false;
    bool cb808 = false, cb809 = false, cb810 = false, cb811 = false, cb812 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb813 = false;
    double ed821 = 0, ed822 = 0;
};

struct Result {
    double ed801 = 0, ed802 = 0, ed805 = 0, ed807 = 0, ed808 = 0, ed809 = 0;
    bool cb801 = false, cb802 = false, cb803 = false, cb804 = false, cb805 = false;
    double ed810 = 0, ed811 = 0, ed812 = 0;
    double ed813 = 0, ed814 = 0, ed815 = 0, ed816 = 0, ed817 = 0;
    int ed818 = 0;
    double ed819 = 0, ed820 = 0, ed823 = 0;
    // The value, unrounded as the persons' shares take it; its box shows it rounded.
    double ed824 = 0;

    // The factors in the order the value multiplies them: ed802, ed809 to ed817, ed819, ed820,
    // ed823.
    std::array<double, 13> Lines() const;
};

Result Calculate(const Input& in);

} // namespace K8
