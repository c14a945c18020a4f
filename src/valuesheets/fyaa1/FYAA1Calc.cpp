#include "FYAA1Calc.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"

namespace Fyaa1 {

namespace {

using namespace Coefficient;

// Rows by SE band (below 1,5; below 3; below 5; from 5), columns by Floor.
constexpr double kFloorTable[4][FloorCount] = {
    {0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25},
    {0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25},
};

// Rows by stage, columns by the plot-exploitation coefficient (up to 0,40; to 1,00; above).
constexpr double kCompletion[StageCount][3] = {
    {0.65, 0.40, 0.30}, {0.70, 0.50, 0.40}, {0.75, 0.55, 0.45},
    {0.80, 0.65, 0.55}, {0.85, 0.75, 0.70},
};

double R2(double v) {
    return RoundTo(v, 2);
}

double If(bool ticked, double coefficient) {
    return ticked ? coefficient : 0.0;
}

} // namespace

double FloorCoefficient(double se, Floor floor) {
    const int band = se < 1.5 ? 0 : se < 3 ? 1 : se < 5 ? 2 : 3;
    return kFloorTable[band][floor];
}

double AgeCoefficient(int years) {
    if (years <= 0)
        return 0;
    if (years <= 5)
        return 0.90;
    if (years <= 10)
        return 0.80;
    if (years <= 15)
        return 0.75;
    if (years <= 20)
        return 0.70;
    if (years <= 25)
        return 0.65;
    return 0.60;
}

double CompletionCoefficient(int stage, double tsao) {
    // The bounds carry a tolerance, so a shown 0,40 or 1,00 stays in its column.
    const int column = tsao <= 0.400001 ? 0 : tsao <= 1.00001 ? 1 : 2;
    return kCompletion[stage - 1][column];
}

int AreaBand(double area) {
    if (area <= 0)
        return -1;
    if (area <= 25)
        return 0;
    if (area <= 100)
        return 1;
    if (area <= 200)
        return 2;
    if (area <= 300)
        return 3;
    if (area <= 500)
        return 4;
    return 5;
}

double LineProduct(const double* values, int count) {
    double p = 1;
    for (int i = 0; i < count; ++i) {
        if (values[i] != 0.0) // exact: an empty box is 0
            p *= values[i];
    }
    return p == 1.0 ? 0.0 : p; // exact, as the sheet compares
}

std::array<double, 27> Result::Lines() const {
    return {ed101,         ed102,         ed103,         ed104,         ed105,
            ed106,         ed107,         ed108,         bandValues[0], bandValues[1],
            bandValues[2], bandValues[3], bandValues[4], bandValues[5], ed115,
            ed116,         ed117,         ed118,         ed119,         ed120,
            ed121,         ed122,         ed123,         ed124,         ed125,
            ed126,         ed127};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed101 = RoundTo(in.TZ, 0);
    const double se = RoundTo(in.SE, 3);

    r.ed102 = If(in.cb102, L102);
    r.ed103 = If(in.cb103, L103);
    r.ed104 = If(in.cb104, L104);
    r.ed105 = If(in.cb105, L105);

    for (int f = 0; f < FloorCount; ++f) {
        if (in.floors[f]) {
            r.edSE1 = se;
            r.ed106 = FloorCoefficient(se, Floor(f));
            break;
        }
    }

    r.ed108 = If(in.cb108, L108);

    r.ed107 = RoundTo(in.edMikti > 0 ? in.edMikti * 0.9 : in.ed107, 3);
    const double area = in.edTotalSurf != 0.0 ? in.edTotalSurf : r.ed107;
    const int band = AreaBand(area);
    for (int b = 0; b < BandCount; ++b) {
        r.bands[b] = b == band;
        r.bandValues[b] = If(r.bands[b], Bands[size_t(b)]);
    }

    r.palaiotita = CalcPalaiotita(SwapDate(in.calcDate), in.adeiaDate);
    r.ed115 = AgeCoefficient(r.palaiotita);

    r.ed116 = If(in.cb116, L116);
    r.ed117 = If(in.cb117, L117);
    r.ed118 = in.cb118 ? R2(in.ed118) : 0.0;
    r.ed119 = If(in.cb119, L119);

    if (!in.cb119 && in.TSAO > 0) {
        const double tsao = RoundTo(in.TSAO, 4);
        r.stages = in.stages;
        for (int s = 0; s < StageCount; ++s) {
            if (r.stages[s]) // the last ticked stage prevails
                r.ed120 = CompletionCoefficient(s + 1, tsao);
        }
    }
    if (r.ed120 > 0) { // unfinished: no age
        r.ed115 = 0;
        r.palaiotita = 0;
    }

    r.ed121 = If(in.cb121, L121);
    r.ed122 = If(in.cb122, L122);
    r.ed123 = If(in.cb123, L123);
    r.ed124 = If(in.cb124, L124);
    r.ed125 = If(in.cb125, L125);
    r.ed126 = If(in.cb126, L126);
    r.ed127 = If(in.cb127, L127);

    const std::array<double, 27> lines = r.Lines();
    r.ed128 = R2(LineProduct(lines.data(), int(lines.size())));
    return r;
}

} // namespace Fyaa1
