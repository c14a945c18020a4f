#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"

// The residence sheet's arithmetic (Κ1), box by box: the starting cost raised by a fixed
// factor, times the equivalent area of case Α (a property in a building) or Β (the whole
// building), times the size, construction and equipment, completion, age, expropriation and
// particular-conditions factors. Every step is rounded as its box shows it, and later steps read
// the rounded value, so the result is the one the form shows. Members are named after the
// boxes they fill; the persons' values are the kit's (PersonRules::ShareValues).

namespace K1 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

inline constexpr double kRaise = 1.40; // ed102 = ed101 × 1,40

// The area factor's group (cb101 to cb104): without common parts, with pilotis or not, then
// with common parts, with pilotis or not. One choice.
inline constexpr int AreaKindCount = 4;
inline constexpr double kAreaKinds[AreaKindCount] = {1.15, 1.10, 1.05, 1.00};

// What a square metre of storage on the ground floor and of accessory space counts.
inline constexpr double kGroundStorage = 0.60, kAccessory = 0.25;

// The size factor (cb105 to cb107): the area up to and including each bound, then above.
inline constexpr int SizeBandCount = 3;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {200, 300};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 1.10, 1.20};

// Construction and equipment (cb108 to cb116, their coefficient boxes ed120S to ed128S);
// independent, any number may be ticked.
inline constexpr int EquipmentCount = 9;
inline constexpr double kEquipment[EquipmentCount] = {1.05, 0.95, 0.90, 1.00, 0.90,
                                                      0.80, 0.40, 0.30, 0.20};

// Completion (cb117 to cb121, ed129S to ed133S): finished, then the stages frame, infill,
// plaster, floors; independent too. A stage makes the building unfinished: no age factor. The
// age goes by the whole scale, 51 years and more 0,30; expropriation as every building sheet.
using KapaFactors::CompletionCount;
using KapaFactors::kCompletion;
inline constexpr KapaFactors::AgeScale kAges{KapaFactors::AgeBandCount};
using KapaFactors::AgeBandCount;
using KapaFactors::kAgeBounds;
using KapaFactors::kAgeFactors;
using KapaFactors::kExpropriated; // cb122, ed136S

// Beside the total while both cases hold an area; both multiply.
inline constexpr char16_t kBothCasesNotice[] = u"Έχουν συμπληρωθεί και οι δύο περιπτώσεις Α και Β";

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    // Case Α.
    double ed103 = 0;
    bool cb101 = false, cb102 = false, cb103 = false, cb104 = false;
    int focusedAreaKind = -1; // the box of cb101 to cb104 that has the focus (0 to 3), or -1
    double ed106 = 0, ed108 = 0;
    // Case Β and the size.
    double ed112 = 0, ed113 = 0, ed115 = 0;
    double edTotalSurf = 0; // the whole building's area; chooses the band when larger
    // Construction and equipment.
    bool cb108 = false, cb109 = false, cb110 = false, cb111 = false, cb112 = false;
    bool cb113 = false, cb114 = false, cb115 = false, cb116 = false;
    // Completion, age, expropriation, particular conditions.
    bool cb117 = false, cb118 = false, cb119 = false, cb120 = false, cb121 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb122 = false;
    double ed137 = 0, ed138 = 0;
};

struct Result {
    double ed101 = 0, ed102 = 0;
    bool cb101 = false, cb102 = false, cb103 = false, cb104 = false;
    double ed104 = 0, ed105 = 0, ed107 = 0, ed109 = 0, ed110 = 0, ed111 = 0;
    double ed114 = 0, ed116 = 0, ed117 = 0, ed118 = 0;
    bool cb105 = false, cb106 = false, cb107 = false;
    double ed119 = 0;
    double ed120 = 0, ed121 = 0, ed122 = 0, ed123 = 0, ed124 = 0, ed125 = 0, ed126 = 0;
    double ed127 = 0, ed128 = 0;
    double ed129 = 0, ed130 = 0, ed131 = 0, ed132 = 0, ed133 = 0;
    int ed134 = 0;
    double ed135 = 0, ed136 = 0, ed139 = 0;
    double ed140 = 0; // the value
    // kBothCasesNotice while both cases hold an area, else empty.
    QString notice;

    // The factors in the order the value multiplies them: ed102, ed111, ed118, ed119, ed120
    // to ed133, ed135, ed136, ed139.
    std::array<double, 21> Lines() const;
};

Result Calculate(const Input& in);

// The parts, for the tests and the printed pages.
int SizeBand(double area); // 0 to SizeBandCount - 1; -1 for no area
double AgeFactor(int years);

} // namespace K1
