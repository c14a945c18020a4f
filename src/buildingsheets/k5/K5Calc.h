#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The farm building and warehouse sheet's arithmetic (Κ5), box by box: the starting cost raised
// by a fixed factor, times the equivalent area (closed spaces whole, open ones at a part),
// times the size, construction, completion, age, expropriation and particular-conditions
// factors. Every step is rounded as its box shows it, and later steps read the rounded value.
// Members are named after the boxes they fill; the persons' values are the kit's.

namespace K5 {

inline constexpr double kRaise = 1.30;  // ed502 = ed501 × 1,30
inline constexpr double kClosed = 1.00; // ed504 = ed503 × 1,00
inline constexpr double kOpen = 0.60;   // ed506 = ed505 × 0,60

// The size bands (cb501 to cb506, and cb506a with the auction): the area up to and including
// each bound, then above. Without the auction everything above 2000 m² is cb506.
inline constexpr int SizeBandCount = 7;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {60, 500, 1000, 1500, 2000, 3000};
inline constexpr double kSizeFactors[SizeBandCount - 1] = {0.70, 1.00, 0.95, 0.90, 0.85, 0.80};
inline constexpr double kAuctionSizeFactors[SizeBandCount] = {0.70, 1.00, 0.90, 0.80,
                                                              0.70, 0.60, 0.50};
inline constexpr KapaFactors::SizeTable kSizes{kSizeBounds, kSizeFactors, kAuctionSizeFactors};

// The age scale stops at 31 years and over: 0,50.
inline constexpr KapaFactors::AgeScale kAges{5};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed503 = 0, ed505 = 0; // closed and open areas
    bool cbPleist = false;       // a public auction: the second size table
    double edTotalSurf = 0;      // all the buildings' area; chooses the band when larger
    // Construction, completion.
    bool cb507 = false, cb508 = false, cb509 = false, cb510 = false, cb511 = false;
    bool cb512 = false, cb513 = false, cb514 = false, cb515 = false, cb516 = false;
    // Age, expropriation, particular conditions.
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb517 = false;
    double ed523 = 0, ed524 = 0;
};

struct Result {
    double ed501 = 0, ed502 = 0;
    double ed504 = 0, ed506 = 0, ed507 = 0, ed508 = 0;
    bool cb501 = false, cb502 = false, cb503 = false, cb504 = false, cb505 = false;
    bool cb506 = false, cb506a = false;
    double ed509 = 0;
    double ed510 = 0, ed511 = 0, ed512 = 0, ed513 = 0, ed514 = 0;
    double ed515 = 0, ed516 = 0, ed517 = 0, ed518 = 0, ed519 = 0;
    int ed520 = 0;
    double ed521 = 0, ed522 = 0, ed525 = 0;
    double ed526 = 0; // the value

    // The factors in the order the value multiplies them: ed502, ed508 to ed519, ed521, ed522,
    // ed525.
    std::array<double, 16> Lines() const;
};

Result Calculate(const Input& in);

} // namespace K5
