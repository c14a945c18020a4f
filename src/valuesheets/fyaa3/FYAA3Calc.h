#pragma once

#include <QString>
#include <array>

// The plot sheet's arithmetic, line by line (lines 301 to 320 of the official sheet). Every
// step is rounded as its box shows it, and later steps read the rounded value, so the result
// is the one the form shows. Members are named after the boxes they fill.

namespace Fyaa3 {

// The sheet's constants, each named once here; the box table and the printed pages take them
// from here.

// The coefficient each line gives when its box is ticked.
namespace Coefficient {
inline constexpr double L303 = 1.00, L304 = 1.08, L305 = 0.80, L306 = 0.70;
inline constexpr double L309 = 0.60, L310 = 0.80, L311 = 0.80, L312 = 0.90, L313 = 0.70;
inline constexpr double L316 = 0.90, L318 = 0.15;
} // namespace Coefficient

// Lines 307 and 308: the depth criterion is kDepthFactor × the frontage length squared; a plot
// up to it counts whole, above it by half.
inline constexpr double kDepthFactor = 3;
// Line 314: the basement's area counts by kBasementShare in the building area.
inline constexpr double kBasementShare = 0.5;
// Line 319 is typed in thousandths of the plot.
inline constexpr double kThousandths = 1000;

struct Input {
    // The zone's working coefficients (the edition of the valuation date), as their boxes
    // hold them.
    double edTZ = 0, edSE = 0, edTSAO = 0, edSO = 0, edTO = 0, edK = 0;

    bool cb303 = false, cb304 = false, cb305 = false, cb306 = false;
    double edKB = 0;       // frontage length, for the depth criterion
    double edEpifania = 0; // the plot's area
    bool cb309 = false, cb310 = false, cb311 = false, cb312 = false, cb313 = false;
    // The plot fraction's terms, from line 314's row (line 315's shows the same): building
    // area on upper floors, on the ground floor, in the basement; the SAO (0: the working
    // one) and K1 for it.
    double edTEp = 0, edIsog = 0, edTE = 0, edSAO3 = 0, edK3 = 0;
    bool cb314 = false, cb315 = false;
    bool cb316 = false;
    double edEpifVertIdiokt = 0; // area of a vertical ownership
    bool cb318 = false;
    double ed319 = 0; // thousandths of the plot
};

struct Result {
    // The fraction rows' derived terms (both rows show them) and the whole plot's area.
    double edEpifania6 = 0, edSE3 = 0, edSE4 = 0, edSEMeionEna1 = 0, edSEMeionEna2 = 0;
    double edSAO3 = 0, edSAO4 = 0, edEpifania4 = 0, edEpifania5 = 0;
    // The zone's coefficients on the first calculation tab.
    double edTZ1 = 0, edSAO1 = 0, edTO1 = 0, edSE1 = 0, edK1 = 0;
    double ed301 = 0;
    // The starting price: the plot price, increased by Δ.Τ.Ο. when SE is above 1.
    double edTO2 = 0, edTO3 = 0, edTO4 = 0, edSAO2 = 0, edK2 = 0, edSEMeionEna = 0;
    double edTO5 = 0, edDTO = 0, ed302 = 0;
    double ed303 = 0, ed304 = 0, ed305 = 0, ed306 = 0;
    double edKB1 = 0, edTotalKB = 0;
    double edEpifania1 = 0, ed307 = 0;
    double edKB2 = 0, edKB3 = 0, edEpifania2 = 0, edEpifania3 = 0, ed308 = 0;
    double ed309 = 0, ed310 = 0, ed311 = 0, ed312 = 0, ed313 = 0;
    double ed314 = 0, ed315 = 0;
    bool cb315 = false; // a tick of 314 clears it
    double ed316 = 0, ed317 = 0, ed318 = 0;
    double ed320 = 0; // the value

    // Set when the existing building area reaches what the plot allows, so that no unbuilt
    // remainder is left for line 315: line 315 and the value are then empty, and this says why.
    QString notice;

    // The 19 factors of lines 301 to 319 in line order, as the value multiplies them; line
    // 319 as the fraction its thousandths give.
    std::array<double, 19> Lines(double ed319) const;
};

Result Calculate(const Input& in);

// The fraction rows' own SAO as a reload takes it: one equal to the working SAO
// stored with it was that SAO copied in by default, and is taken as not typed (0), so that it
// follows the working SAO of the valuation date; another one was typed and stays.
double ReloadedSao3(double storedSao3, double storedTsao);

} // namespace Fyaa3
