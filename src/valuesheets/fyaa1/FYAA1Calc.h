#pragma once

#include <QString>
#include <array>

// The dwelling sheet's arithmetic, line by line (lines 101 to 128 of the official sheet). Every
// step is rounded as its box shows it, and later steps read the rounded value, so the result
// is the one the form shows.

namespace Fyaa1 {

// The floor boxes in the order the floor table's columns run.
enum Floor { Basement, Ground, First, Second, Third, Fourth, Fifth, SixthUp, FloorCount };
inline constexpr int StageCount = 5;
inline constexpr int BandCount = 6; // area bands, lines 109 to 114

// The sheet's constants, each named once here; the printed pages and the box table take
// them from here.

// The coefficient each line gives when its box is ticked.
inline constexpr double k102 = 1.00, k103 = 1.05, k104 = 0.80, k105 = 0.80, k108 = 0.90;
inline constexpr double k116 = 0.80, k117 = 0.75, k119 = 1.00;
inline constexpr double k121 = 1.00, k122 = 0.95, k123 = 0.70, k124 = 0.80;
inline constexpr double k125 = 0.95, k126 = 0.90, k127 = 0.90;

// Line 106's floor table: its rows are the SE bands, below each bound and from the last one
// on; its columns run by Floor.
inline constexpr int SeBandCount = 4;
inline constexpr double kSeBounds[SeBandCount - 1] = {1.5, 3, 5};
inline constexpr double kFloorTable[SeBandCount][FloorCount] = {
    {0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25},
};

// Lines 109 to 114: the area up to and including each bound, then above the last.
inline constexpr double kAreaBounds[BandCount - 1] = {25, 100, 200, 300, 500};
inline constexpr double kAreaCoefficients[BandCount] = {1.05, 1.00, 1.05, 1.10, 1.20, 1.30};

// Line 115: the building's age up to and including each number of years, then above the last.
inline constexpr int AgeBandCount = 6;
inline constexpr int kAgeBounds[AgeBandCount - 1] = {5, 10, 15, 20, 25};
inline constexpr double kAgeCoefficients[AgeBandCount] = {0.90, 0.80, 0.75, 0.70, 0.65, 0.60};

// Line 120's completion table: its rows are the stages, its columns the bands of the
// plot-exploitation coefficient (Σ.Α.Ο.), up to and including each bound, then above the last.
inline constexpr int SaoBandCount = 3;
inline constexpr double kSaoBounds[SaoBandCount - 1] = {0.40, 1.00};
inline constexpr double kCompletion[StageCount][SaoBandCount] = {
    {0.65, 0.40, 0.30}, {0.70, 0.50, 0.40}, {0.75, 0.55, 0.45},
    {0.80, 0.65, 0.55}, {0.85, 0.75, 0.70},
};

struct Input {
    // The zone's working coefficients (the edition of the valuation date).
    double TZ = 0, SE = 0, TSAO = 0;
    bool cb102 = false, cb103 = false, cb104 = false, cb105 = false;
    std::array<bool, FloorCount> floors{};
    double ed107 = 0;       // the area typed
    double edMikti = 0;     // gross area, common parts included
    double edTotalSurf = 0; // total area of one functional unit
    bool cb108 = false;
    QString calcDate;  // the act's valuation date, "yyyy/mm/dd"
    QString adeiaDate; // the permit date as shown, "dd/mm/yyyy"
    bool cb116 = false, cb117 = false, cb118 = false;
    double ed118 = 0; // from the particular-conditions dialog
    bool cb119 = false;
    std::array<bool, StageCount> stages{};
    bool cb121 = false, cb122 = false, cb123 = false, cb124 = false;
    bool cb125 = false, cb126 = false, cb127 = false;
};

struct Result {
    double ed101 = 0, ed102 = 0, ed103 = 0, ed104 = 0, ed105 = 0;
    double edSE1 = 0, ed106 = 0;
    double ed107 = 0, ed108 = 0;
    std::array<bool, BandCount> bands{};        // cb109 to cb114, set by the area
    std::array<double, BandCount> bandValues{}; // ed109 to ed114
    int palaiotita = 0;
    double ed115 = 0, ed116 = 0, ed117 = 0, ed118 = 0, ed119 = 0, ed120 = 0;
    std::array<bool, StageCount> stages{}; // the stage boxes after the completion rule
    double ed121 = 0, ed122 = 0, ed123 = 0, ed124 = 0, ed125 = 0, ed126 = 0, ed127 = 0;
    double ed128 = 0; // the value

    // ed101 to ed127 in line order, as the value multiplies them.
    std::array<double, 27> Lines() const;
};

Result Calculate(const Input& in);

// The parts, for the tests, the printed pages and the form's exit handlers.
int SeBand(double se); // 0 to SeBandCount - 1
double FloorCoefficient(double se, Floor floor);
double AgeCoefficient(int years);
int SaoBand(double tsao);                             // 0 to SaoBandCount - 1
double CompletionCoefficient(int stage, double tsao); // stage 1 to 5
int AreaBand(double area);                            // 0 to 5 for lines 109 to 114; -1 for no area

// The product of the lines that are not 0; nothing entered (a product of exactly 1) is 0.
double LineProduct(const double* values, int count);

} // namespace Fyaa1
