#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The arithmetic of the school buildings' sheet (Κ7), box by box: the starting cost raised,
// times the equivalent area, the equipment, completion, age, expropriation and
// particular-conditions factors. Every step is rounded as its box shows it and later steps
// read the rounded value. Members are named after the boxes they fill; the persons' values are
// the kit's (PersonRules::ShareValues).

namespace K7 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

inline constexpr double kRaise = 1.40; // ed702 = ed701 × 1,40

// What a square metre counts: accessory spaces and pilotis, swimming pools, courts (ed705,
// ed707, ed709); the main areas (ed703) count whole.
inline constexpr double kAccessory = 0.40, kPools = 0.60, kCourts = 0.16;

// Equipment (cb701, cb702): central air conditioning, no central heating.
inline constexpr int EquipmentCount = 2;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 0.95};

// The age scale stops at 41 years and over: 0,40.
inline constexpr KapaFactors::AgeScale kAges{6};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    double ed703 = 0, ed704 = 0, ed706 = 0, ed708 = 0; // the areas
    bool cb701 = false, cb702 = false;
    bool cb703 = false, cb704 = false, cb705 = false, cb706 = false, cb707 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb708 = false;
    double ed722 = 0, ed723 = 0;
};

struct Result {
    double ed701 = 0, ed702 = 0;
    double ed705 = 0, ed707 = 0, ed709 = 0, ed710 = 0, ed711 = 0;
    double ed712 = 0, ed713 = 0;
    double ed714 = 0, ed715 = 0, ed716 = 0, ed717 = 0, ed718 = 0;
    int ed719 = 0;
    double ed720 = 0, ed721 = 0, ed724 = 0;
    double ed725 = 0; // the value

    // The factors in the order the value multiplies them: ed702, ed711 to ed718, ed720, ed721,
    // ed724.
    std::array<double, 12> Lines() const;
};

Result Calculate(const Input& in);

} // namespace K7
