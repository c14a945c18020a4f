#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The car park and industrial building sheet's arithmetic (Κ4), box by box: the starting cost
// raised by a fixed factor, times the equivalent area of the car park (section Α) and of the
// industrial building (section Β), times the size, equipment, construction, completion, age,
// expropriation and particular-conditions factors; the embedded machinery's value added last.
// Every step is rounded as its box shows it, and later steps read the rounded value. Members
// are named after the boxes they fill; the persons' values are the kit's.

namespace K4 {

inline constexpr double kRaise = 1.40;        // ed402 = ed401 × 1,40
inline constexpr double kDeepBasement = 1.20; // ed405 = ed404 × 1,20
inline constexpr double kAnnexes = 1.40;      // ed410 = ed409 × 1,40

// The size bands (cb401 to cb405, and cb405a with the auction): the area up to and including
// each bound, then above. Without the auction everything above 2000 m² is cb405.
inline constexpr int SizeBandCount = 6;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {500, 1000, 1500, 2000, 3000};
inline constexpr double kSizeFactors[SizeBandCount - 1] = {1.00, 0.95, 0.90, 0.85, 0.80};
inline constexpr double kAuctionSizeFactors[SizeBandCount] = {1.00, 0.90, 0.80, 0.70, 0.60, 0.50};
inline constexpr KapaFactors::SizeTable kSizes{kSizeBounds, kSizeFactors, kAuctionSizeFactors};

// The age scale stops at 31 years and over: 0,50.
inline constexpr KapaFactors::AgeScale kAges{5};

// A car park's equipment (cb406, cb407; ed414S, ed415S): ramps and lifts, automatic entry.
inline constexpr int EquipmentCount = 2;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 1.05};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    // Section Α, car parks; section Β, industrial buildings.
    double ed403 = 0, ed404 = 0;
    double ed408 = 0, ed409 = 0;
    // The size.
    bool cbPleist = false;  // a public auction: the second size table
    double edTotalSurf = 0; // all the buildings' area; chooses the band when larger
    // Equipment, construction, completion.
    bool cb406 = false, cb407 = false;
    bool cb408 = false, cb409 = false, cb410 = false, cb411 = false, cb412 = false;
    bool cb413 = false, cb414 = false, cb415 = false, cb416 = false, cb417 = false;
    // Age, expropriation, particular conditions, machinery.
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb418 = false;
    double ed429 = 0, ed430 = 0;
    double ed433 = 0;
};

struct Result {
    double ed401 = 0, ed402 = 0;
    double ed405 = 0, ed406 = 0, ed407 = 0;
    double ed410 = 0, ed411 = 0, ed412 = 0;
    bool cb401 = false, cb402 = false, cb403 = false, cb404 = false, cb405 = false;
    bool cb405a = false;
    double ed413 = 0;
    double ed414 = 0, ed415 = 0;
    double ed416 = 0, ed417 = 0, ed418 = 0, ed419 = 0, ed420 = 0;
    double ed421 = 0, ed422 = 0, ed423 = 0, ed424 = 0, ed425 = 0;
    int ed426 = 0;
    double ed427 = 0, ed428 = 0, ed431 = 0;
    double ed432 = 0; // the building's value
    double ed434 = 0; // with the machinery: the value
    // The frame's notice while both sections hold an area, else empty.
    QString notice;

    // The factors in the order the value multiplies them: ed402, ed407, ed412, ed413 to ed425,
    // ed427, ed428, ed431.
    std::array<double, 19> Lines() const;
};

Result Calculate(const Input& in);

} // namespace K4
