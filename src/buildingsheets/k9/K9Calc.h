#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The arithmetic of the sheet for a building of no other category (Κ9), box by box: the
// starting cost raised by a fixed factor, times the equivalent area of the main and ancillary
// spaces, times the size, construction and equipment, completion, age, expropriation and
// particular-conditions factors. Every step is rounded as its box shows it, and later steps
// read the rounded value. Members are named after the boxes they fill.

namespace K9 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

// The starting price a new sheet's property tab shows; no community gives this sheet one.
inline constexpr double kDefaultPrice = 720.00;

inline constexpr double kRaise = 1.40;     // ed902 = ed901 × 1,40
inline constexpr double kAncillary = 0.40; // what a square metre of ed904 counts

// The size factor (cb901 to cb905): the area up to and including each bound, then above.
inline constexpr int SizeBandCount = 5;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {500, 1000, 1500, 2000};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 0.95, 0.90, 0.85, 0.80};
// No band without an equivalent area.
inline constexpr KapaFactors::SizeTable kSizes{
    .bounds = kSizeBounds, .factors = kSizeFactors, .needsArea = true};

// Construction and equipment (cb906 to cb909, ed909S to ed912S): escalators or moving ramps,
// central air conditioning, no central heating, no lift above two floors. Independent.
inline constexpr int EquipmentCount = 4;
inline constexpr double kEquipment[EquipmentCount] = {1.20, 1.05, 0.95, 0.90};

// The age scale stops at 31 years and over: 0,50.
inline constexpr KapaFactors::AgeScale kAges{5};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed903 = 0, ed904 = 0; // main areas, ancillary areas
    double edTotalSurf = 0;      // the whole building's area; chooses the band when larger
    bool cb906 = false, cb907 = false, cb908 = false, cb909 = false;
    bool cb910 = false, cb911 = false, cb912 = false, cb913 = false, cb914 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb915 = false;
    double ed921 = 0, ed922 = 0;
};

struct Result {
    double ed901 = 0, ed902 = 0, ed905 = 0, ed906 = 0, ed907 = 0;
    bool cb901 = false, cb902 = false, cb903 = false, cb904 = false, cb905 = false;
    double ed908 = 0, ed909 = 0, ed910 = 0, ed911 = 0, ed912 = 0;
    double ed913 = 0, ed914 = 0, ed915 = 0, ed916 = 0, ed917 = 0;
    int ed918 = 0;
    double ed919 = 0, ed920 = 0, ed923 = 0;
    // The value, unrounded as the persons' shares take it; its box shows it rounded.
    double ed924 = 0;

    // The factors in the order the value multiplies them: ed902, ed907 to ed917, ed919, ed920,
    // ed923.
    std::array<double, 15> Lines() const;
};

Result Calculate(const Input& in);

} // namespace K9
