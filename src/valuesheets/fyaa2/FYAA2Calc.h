#pragma once

#include <QString>
#include <array>

// The professional-premises sheet's arithmetic, line by line (lines 201 to 236 of the official
// sheet). Every step is rounded as its box shows it, and later steps read the rounded value,
// so the result is the one the form shows. Members are named after the boxes they fill.

namespace Fyaa2 {

inline constexpr int UpperFloorCount = 5; // 1st to 4th, 5th and above
inline constexpr int StageCount = 5;      // completion stages

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

// The coefficient each line gives when its box is ticked.
namespace Coefficient {
inline constexpr double L202 = 1.00, L203 = 1.08, L204 = 0.80, L205 = 0.70, L206 = 0.80;
inline constexpr double L207 = 0.50, L208 = 0.70;
inline constexpr double L210 = 0.80, L212 = 0.80;
inline constexpr double L215 = 0.90;
inline constexpr double L223 = 0.80, L224 = 0.75, L226 = 1.00;
inline constexpr double L228 = 1.00, L229 = 0.95, L230 = 0.70, L231 = 0.80;
inline constexpr double L232 = 0.95, L233 = 0.90, L234 = 1.10, L235 = 0.90;
} // namespace Coefficient

// Line 211: the basement's share of the SE, with its ceiling at or below ground level, above.
inline constexpr double kBasementLow = 0.40, kBasementHigh = 0.60;

// Line 213's floor table: its rows are the SE bands, below each bound and from the last one
// on; its columns the upper floors.
inline constexpr int SeBandCount = 4;
inline constexpr double kSeBounds[SeBandCount - 1] = {1.5, 3, 5};
inline constexpr double kUpperFloors[SeBandCount][UpperFloorCount] = {
    {1.20, 1.25, 1.30, 1.30, 1.35},
    {1.35, 1.30, 1.30, 1.30, 1.35},
    {1.40, 1.35, 1.30, 1.30, 1.35},
    {1.45, 1.40, 1.35, 1.35, 1.35},
};

// Line 214: the depth criterion is kDepthFactor × the frontage length squared; area E up to it
// counts whole, above it by half; a mezzanine adds kMezzanine of its area; a gross area gives
// E as kNetOfGross of it.
inline constexpr double kDepthFactor = 2, kMezzanine = 0.30, kNetOfGross = 0.9;

// Lines 216 to 221: the area up to and including each bound, then above the last.
inline constexpr int BandCount = 6;
inline constexpr double kAreaBounds[BandCount - 1] = {25, 50, 100, 200, 300};
inline constexpr double kAreaCoefficients[BandCount] = {1.10, 1.05, 1.00, 0.90, 0.85, 0.80};

// Line 222: the building's age up to and including each number of years, then above the
// last; a basement or an upper floor ages faster than a ground floor.
inline constexpr int AgeBandCount = 6;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 15, 20, 25};
inline constexpr double kAgeUpper[AgeBandCount] = {0.90, 0.80, 0.75, 0.70, 0.65, 0.60};
inline constexpr double kAgeGround[AgeBandCount] = {0.95, 0.90, 0.85, 0.80, 0.80, 0.80};

// Line 227's completion table: its rows are the stages, its columns the bands of the
// plot-exploitation coefficient (Σ.Α.Ο.), up to and including each bound, then above the last.
inline constexpr int SaoBandCount = 3;
inline constexpr double kSaoBounds[SaoBandCount - 1] = {0.40, 1.00};
inline constexpr double kCompletion[StageCount][SaoBandCount] = {
    {0.65, 0.45, 0.35}, {0.75, 0.60, 0.50}, {0.80, 0.70, 0.60},
    {0.85, 0.75, 0.70}, {0.90, 0.85, 0.80},
};

struct Input {
    // The zone's working coefficients (the edition of the valuation date), as their boxes hold
    // them, and the act's valuation date ("yyyy/mm/dd").
    double edTZ = 0, edSE = 0, edTSAO = 0;
    QString calcDate;

    bool cb202 = false, cb203 = false, cb204 = false, cb205 = false, cb206 = false;
    bool cb207 = false, cb208 = false;
    // The floor boxes, as the floor typed set them.
    bool cbIsogeio = false, cbYpogeio = false, cbOrofos = false;
    bool cbAOr = false, cbBOr = false, cbCOr = false, cbDOr = false, cbEOr = false;
    bool cb210 = false, cbStatmKato = false, cbStatmPano = false, cb212 = false;
    double edKB = 0;       // frontage length, for the depth criterion
    double edEpifania = 0; // area E
    double edPatari = 0;   // mezzanine
    double edMikti = 0;    // gross area; replaces E when given
    bool cb215 = false;
    double edTotalSurf = 0; // area of the whole functional unit; decides the band when given
    QString edAdeiaDate;    // the permit date as shown, "dd/mm/yyyy"
    bool cb223 = false, cb224 = false, cb225 = false;
    double ed225 = 0; // from the conditions dialog of cb225
    bool cb226 = false;
    bool cbApop1 = false, cbApop2 = false, cbApop3 = false, cbApop4 = false, cbApop5 = false;
    bool cb228 = false, cb229 = false, cb230 = false, cb231 = false, cb232 = false;
    bool cb233 = false, cb234 = false, cb235 = false;
};

struct Result {
    double ed201 = 0;
    double ed202 = 0, ed203 = 0, ed204 = 0, ed205 = 0, ed206 = 0, ed207 = 0, ed208 = 0;
    // Ground floor.
    double edSE1 = 0, ed209 = 0, ed210 = 0;
    bool cb210 = false;
    // Basement.
    double edSE2 = 0, edSE3 = 0, edSE4 = 0, ed211 = 0, ed212 = 0;
    bool cbStatmKato = false, cbStatmPano = false, cb212 = false;
    // Upper floor.
    double edSE5 = 0, ed213 = 0;
    bool cbAOr = false, cbBOr = false, cbCOr = false, cbDOr = false, cbEOr = false;
    // Area and depth criterion.
    double edEpifania = 0, edKB1 = 0, edTotalKB = 0;
    double edEpifania1 = 0, edEpifania2 = 0, edKB2 = 0, edKB3 = 0, edEpifania3 = 0;
    double edEpifania4 = 0, edEpifania5 = 0, edPatari1 = 0, ed214 = 0;
    double ed215 = 0;
    bool cb216 = false, cb217 = false, cb218 = false, cb219 = false, cb220 = false;
    bool cb221 = false;
    double ed216 = 0, ed217 = 0, ed218 = 0, ed219 = 0, ed220 = 0, ed221 = 0;
    int edPalaiotita = 0;
    double ed222 = 0;
    double ed223 = 0, ed224 = 0, ed225 = 0, ed226 = 0;
    bool cbApop1 = false, cbApop2 = false, cbApop3 = false, cbApop4 = false, cbApop5 = false;
    double ed227 = 0;
    double ed228 = 0, ed229 = 0, ed230 = 0, ed231 = 0, ed232 = 0, ed233 = 0, ed234 = 0;
    double ed235 = 0;
    double ed236 = 0; // the value

    // ed201 to ed235 in line order, as the value multiplies them.
    std::array<double, 35> Lines() const;
};

Result Calculate(const Input& in);

// The parts, for the tests and the printed pages.
int SeBand(double se);                              // 0 to SeBandCount - 1
double UpperFloorCoefficient(double se, int floor); // floor 1 to 5 (5: 5th and above)
double AgeCoefficient(int years, bool groundFloor);
int SaoBand(double tsao);                             // 0 to SaoBandCount - 1
double CompletionCoefficient(int stage, double tsao); // stage 1 to 5
int AreaBand(double area);                            // 0 to 5 for lines 216 to 221; -1 for no area

} // namespace Fyaa2
