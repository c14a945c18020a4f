#pragma once

#include <QString>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/k1/K1Calc.h"

// The professional premises' arithmetic (Κ3), box by box: the starting cost raised by a fixed
// factor, times the equivalent area of case Α (a unit in a building) or Β (the whole building),
// times the size, construction and equipment, completion, age, expropriation and
// particular-conditions factors. Every step is rounded as its box shows it, and later steps read
// the rounded value. Members are named after the boxes they fill.

namespace K3 {

inline constexpr double kRaise = 1.40; // ed302 = ed301 × 1,40

// What a square metre of mezzanines, storage and covered parking (case Α) and of annexes,
// auxiliary spaces and the pilotis (case Β) counts.
inline constexpr double kAccessory = 0.25;

// The size factor (cb305, cb306, cb306a, cb307): the area up to and including each bound, then
// above; smaller premises count more.
inline constexpr int SizeBandCount = 4;
inline constexpr double kSizeBounds[SizeBandCount - 1] = {100, 200, 300};
inline constexpr double kSizeFactors[SizeBandCount] = {1.00, 0.90, 0.85, 0.80};

// Construction and equipment (cb308a, cb308 to cb316; their coefficient boxes ed320aS, ed320S
// to ed328S); independent, any number may be ticked.
inline constexpr int EquipmentCount = 10;
inline constexpr double kEquipment[EquipmentCount] = {1.20, 1.05, 0.95, 0.90, 1.00,
                                                      0.90, 0.80, 0.40, 0.30, 0.20};

// The area factor's group is the residence's (K1::kAreaKinds), and so are completion and the
// both-cases notice; the age goes by the shorter scale, 31 years and more 0,50.
inline constexpr KapaFactors::AgeScale kAges{5};

struct Input {
    double edEkkinisi = 0; // the starting price of the property tab
    QString calcDate;      // the act's valuation date, "yyyy/mm/dd"

    // Case Α; cb301 to cb304 are one group, kept by the boxes.
    double ed303 = 0;
    bool cb301 = false, cb302 = false, cb303 = false, cb304 = false;
    double ed308 = 0;
    // Case Β and the size.
    double ed312 = 0, ed315 = 0;
    double edTotalSurf = 0; // all the buildings' area; chooses the band when larger
    // Construction and equipment.
    bool cb308a = false, cb308 = false, cb309 = false, cb310 = false, cb311 = false;
    bool cb312 = false, cb313 = false, cb314 = false, cb315 = false, cb316 = false;
    // Completion, age, expropriation, particular conditions.
    bool cb317 = false, cb318 = false, cb319 = false, cb320 = false, cb321 = false;
    QString edAdeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb322 = false;
    double ed337 = 0, ed338 = 0;
};

struct Result {
    double ed301 = 0, ed302 = 0;
    double ed304 = 0, ed305 = 0, ed309 = 0, ed310 = 0, ed311 = 0;
    double ed316 = 0, ed317 = 0, ed318 = 0;
    bool cb305 = false, cb306 = false, cb306a = false, cb307 = false;
    double ed319 = 0;
    double ed320a = 0, ed320 = 0, ed321 = 0, ed322 = 0, ed323 = 0, ed324 = 0, ed325 = 0;
    double ed326 = 0, ed327 = 0, ed328 = 0;
    double ed329 = 0, ed330 = 0, ed331 = 0, ed332 = 0, ed333 = 0;
    int ed334 = 0;
    double ed335 = 0, ed336 = 0, ed339 = 0;
    double ed340 = 0; // the value
    // K1::kBothCasesNotice while both cases hold an equivalent area, else empty.
    QString notice;

    // The factors in the order the value multiplies them: ed302, ed311, ed318, ed319, ed320a,
    // ed320 to ed333, ed335, ed336, ed339.
    std::array<double, 22> Lines() const;
};

Result Calculate(const Input& in);

// The size band, for the tests and the printed pages.
int SizeBand(double area); // 0 to SizeBandCount - 1; -1 for no area

} // namespace K3
