/*
 * Computes the dwelling sheet's lines from an Input into a Result. Calculate fills each line from
 * a ticked box's constant or from a table lookup: the SE band and the floor for 106, the area band
 * for 109 to 114, the age band for 115, and the stage with the SAO band for 120. It then
 * multiplies the non-zero lines into ed128. Each band helper moves a counter past every bound the
 * value passes and stops at the last band.
 */
#include "FYAA1Calc.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"

namespace Fyaa1 {

namespace {

// The SAO bounds carry a tolerance, so a shown 0,40 or 1,00 stays in its column.
constexpr double kSaoTolerance = 0.000001;

double R2(double v) {
    return RoundTo(v, 2);
}

double If(bool ticked, double coefficient) {
    return ticked ? coefficient : 0.0;
}

} // namespace

int SeBand(double se) {
    int band = 0;
    // A value equal to a bound moves up: 1.4 gives band 0, 1.5 gives 1, 3 gives 2 and 5.2 gives 3.
    while (band < SeBandCount - 1 && se >= kSeBounds[band])
        ++band;
    return band;
}

double FloorCoefficient(double se, Floor floor) {
    return kFloorTable[SeBand(se)][floor];
}

double AgeCoefficient(int years) {
    if (years <= 0)
        return 0;
    int band = 0;
    while (band < AgeBandCount - 1 && years > kAgeBounds[band])
        ++band;
    return kAgeCoefficients[band];
}

int SaoBand(double tsao) {
    int band = 0;
    // A bound counts as inclusive up to the tolerance, so 0.4000001 stays in band 0.
    while (band < SaoBandCount - 1 && tsao > kSaoBounds[band] + kSaoTolerance)
        ++band;
    return band;
}

double CompletionCoefficient(int stage, double tsao) {
    // stage is 1-based and is used unchecked, so it must be 1 to 5.
    return kCompletion[stage - 1][SaoBand(tsao)];
}

int AreaBand(double area) {
    // Example: 25 gives band 0 and 25.5 gives band 1. An area of 0 or less gives −1, so no band
    // box is ticked.
    if (area <= 0)
        return -1;
    int band = 0;
    while (band < BandCount - 1 && area > kAreaBounds[band])
        ++band;
    return band;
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
    // TZ is rounded to a whole number and SE to three decimals before any use.
    r.ed101 = RoundTo(in.TZ, 0);
    const double se = RoundTo(in.SE, 3);

    r.ed102 = If(in.cb102, k102);
    r.ed103 = If(in.cb103, k103);
    r.ed104 = If(in.cb104, k104);
    r.ed105 = If(in.cb105, k105);

    for (int f = 0; f < FloorCount; ++f) {
        // Only the first ticked floor counts, and edSE1 is filled only when a floor is ticked.
        if (in.floors[f]) {
            r.edSE1 = se;
            r.ed106 = FloorCoefficient(se, Floor(f));
            break;
        }
    }

    r.ed108 = If(in.cb108, k108);

    // A gross area replaces the typed one at 90 %: 120 gives 108.
    r.ed107 = RoundTo(in.edMikti > 0 ? in.edMikti * 0.9 : in.ed107, 3);
    const double area = in.edTotalSurf != 0.0 ? in.edTotalSurf : r.ed107;
    const int band = AreaBand(area);
    for (int b = 0; b < BandCount; ++b) {
        r.bands[b] = b == band;
        r.bandValues[b] = If(r.bands[b], kAreaCoefficients[b]);
    }

    r.palaiotita = CalcPalaiotita(SwapDate(in.calcDate), in.adeiaDate);
    r.ed115 = AgeCoefficient(r.palaiotita);

    r.ed116 = If(in.cb116, k116);
    r.ed117 = If(in.cb117, k117);
    r.ed118 = in.cb118 ? R2(in.ed118) : 0.0;
    r.ed119 = If(in.cb119, k119);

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

    r.ed121 = If(in.cb121, k121);
    r.ed122 = If(in.cb122, k122);
    r.ed123 = If(in.cb123, k123);
    r.ed124 = If(in.cb124, k124);
    r.ed125 = If(in.cb125, k125);
    r.ed126 = If(in.cb126, k126);
    r.ed127 = If(in.cb127, k127);

    const std::array<double, 27> lines = r.Lines();
    // The product of the unrounded-free line values is rounded to two decimals as the value box
    // shows it.
    r.ed128 = R2(LineProduct(lines.data(), int(lines.size())));
    return r;
}

} // namespace Fyaa1
