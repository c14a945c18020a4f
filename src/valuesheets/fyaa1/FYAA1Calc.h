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

// The constant coefficients of the lines, as the official sheet prints them; the box table
// shows them from here.
namespace Coefficient {
inline constexpr double L102 = 1.00, L103 = 1.05, L104 = 0.80, L105 = 0.80, L108 = 0.90;
inline constexpr std::array<double, BandCount> Bands = {1.05, 1.00, 1.05, 1.10, 1.20, 1.30};
inline constexpr double L116 = 0.80, L117 = 0.75, L119 = 1.00;
inline constexpr double L121 = 1.00, L122 = 0.95, L123 = 0.70, L124 = 0.80;
inline constexpr double L125 = 0.95, L126 = 0.90, L127 = 0.90;
} // namespace Coefficient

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

// The parts, for the tests and the form's exit handlers.
double FloorCoefficient(double se, Floor floor);
double AgeCoefficient(int years);
double CompletionCoefficient(int stage, double tsao); // stage 1 to 5
int AreaBand(double area);                            // 0 to 5 for lines 109 to 114; -1 for no area

// The product of the lines that are not 0; nothing entered (a product of exactly 1) is 0.
double LineProduct(const double* values, int count);

} // namespace Fyaa1
