#include "FYAA2Calc.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace Fyaa2 {

namespace {

using namespace Coefficient;
using FyaaLineCalc::If;

// The depth criterion and the area of line 214: E up to the criterion counts whole, the part
// above it by half; a mezzanine adds 0,30 of its area.
void Area(const Input& in, Result& r) {
    r.edEpifania = RoundTo(in.edMikti > 0 ? in.edMikti * kNetOfGross : in.edEpifania, 3);
    if (in.edKB > 0) {
        r.edKB1 = RoundTo(in.edKB, 3);
        r.edTotalKB = RoundTo(r.edKB1 * r.edKB1 * kDepthFactor, 3);
    }
    const double e = r.edEpifania;
    const double k = r.edTotalKB;
    // Without an area E no earlier area may stay in the product: the mezzanine alone is no
    // premises, so line 214 is empty too.
    if (e <= 0)
        return;
    if (e <= k || k == 0.0) {
        r.edEpifania1 = r.edEpifania2 = e;
    } else {
        r.edKB2 = r.edKB3 = k;
        r.edEpifania3 = e;
        r.edEpifania4 = r.edEpifania5 = RoundTo(k + (e - k) / 2, 3);
    }
    r.edPatari1 = RoundTo(in.edPatari * kMezzanine, 3);
    r.ed214 = RoundTo(r.edEpifania2 + r.edEpifania5 + r.edPatari1, 3);
}

} // namespace

int SeBand(double se) {
    return FyaaLineCalc::BandBelow(se, kSeBounds);
}

double UpperFloorCoefficient(double se, int floor) {
    return kUpperFloors[SeBand(se)][floor - 1];
}

double AgeCoefficient(int years, bool groundFloor) {
    if (years <= 0)
        return 0;
    const int band = FyaaLineCalc::BandUpTo(years, kAgeBounds);
    return groundFloor ? kAgeGround[band] : kAgeUpper[band];
}

int SaoBand(double tsao) {
    // A shown 0,40 or 1,00 stays in its column.
    return FyaaLineCalc::BandUpTo(tsao, kSaoBounds, 0.000001);
}

double CompletionCoefficient(int stage, double tsao) {
    return kCompletion[stage - 1][SaoBand(tsao)];
}

int AreaBand(double area) {
    return area > 0 ? FyaaLineCalc::BandUpTo(area, kAreaBounds) : -1;
}

std::array<double, 35> Result::Lines() const {
    return {ed201, ed202, ed203, ed204, ed205, ed206, ed207, ed208, ed209, ed210, ed211, ed212,
            ed213, ed214, ed215, ed216, ed217, ed218, ed219, ed220, ed221, ed222, ed223, ed224,
            ed225, ed226, ed227, ed228, ed229, ed230, ed231, ed232, ed233, ed234, ed235};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed201 = RoundTo(in.edTZ, 0);
    const double se = RoundTo(in.edSE, 3);

    r.ed202 = If(in.cb202, L202);
    r.ed203 = If(in.cb203, L203);
    r.ed204 = If(in.cb204, L204);
    r.ed205 = If(in.cb205, L205);
    r.ed206 = If(in.cb206, L206);
    r.ed207 = If(in.cb207, L207);
    r.ed208 = If(in.cb208, L208);

    // Ground floor: 1 × SE.
    if (in.cbIsogeio) {
        r.edSE1 = se;
        r.ed209 = se;
        r.cb210 = in.cb210;
        r.ed210 = If(in.cb210, L210);
    }

    // Basement: 0,40 or 0,60 × SE by its ceiling; without an SE the ceiling boxes keep their
    // ticks and the line stays empty.
    if (in.cbYpogeio) {
        r.edSE2 = se;
        r.cbStatmKato = in.cbStatmKato;
        r.cbStatmPano = in.cbStatmPano;
        if (r.edSE2 > 0) {
            if (in.cbStatmKato)
                r.edSE3 = r.ed211 = RoundTo(kBasementLow * r.edSE2, 3);
            if (in.cbStatmPano)
                r.edSE4 = r.ed211 = RoundTo(kBasementHigh * r.edSE2, 3);
        }
        r.cb212 = in.cb212;
        r.ed212 = If(in.cb212, L212);
    }

    // Upper floor: the last ticked floor box, by the SE's band.
    if (in.cbOrofos) {
        r.edSE5 = se;
        r.cbAOr = in.cbAOr;
        r.cbBOr = in.cbBOr;
        r.cbCOr = in.cbCOr;
        r.cbDOr = in.cbDOr;
        r.cbEOr = in.cbEOr;
        const bool floors[UpperFloorCount] = {r.cbAOr, r.cbBOr, r.cbCOr, r.cbDOr, r.cbEOr};
        int floor = 0;
        for (int f = 0; f < UpperFloorCount; ++f) {
            if (floors[f])
                floor = f + 1;
        }
        if (floor > 0)
            r.ed213 = UpperFloorCoefficient(r.edSE5, floor);
    }

    Area(in, r);
    r.ed215 = If(in.cb215, L215);

    // The band follows the area, whatever the user ticked.
    const int band = AreaBand(in.edTotalSurf != 0.0 ? in.edTotalSurf : r.ed214);
    bool* const bands[BandCount] = {&r.cb216, &r.cb217, &r.cb218, &r.cb219, &r.cb220, &r.cb221};
    double* const bandValues[BandCount] = {&r.ed216, &r.ed217, &r.ed218,
                                           &r.ed219, &r.ed220, &r.ed221};
    for (int b = 0; b < BandCount; ++b) {
        *bands[b] = b == band;
        *bandValues[b] = If(b == band, kAreaCoefficients[b]);
    }

    r.edPalaiotita = CalcPalaiotita(SwapDate(in.calcDate), in.edAdeiaDate);
    r.ed222 = AgeCoefficient(r.edPalaiotita, !(in.cbYpogeio || in.cbOrofos));

    r.ed223 = If(in.cb223, L223);
    r.ed224 = If(in.cb224, L224);
    r.ed225 = in.cb225 ? RoundTo(in.ed225, 2) : 0.0;
    r.ed226 = If(in.cb226, L226);

    // Completion: a finished building or one without a SAO has no stage; the last ticked
    // stage counts.
    if (!in.cb226 && in.edTSAO > 0) {
        const double tsao = RoundTo(in.edTSAO, 4);
        r.cbApop1 = in.cbApop1;
        r.cbApop2 = in.cbApop2;
        r.cbApop3 = in.cbApop3;
        r.cbApop4 = in.cbApop4;
        r.cbApop5 = in.cbApop5;
        const bool stages[StageCount] = {r.cbApop1, r.cbApop2, r.cbApop3, r.cbApop4, r.cbApop5};
        for (int s = 0; s < StageCount; ++s) {
            if (stages[s])
                r.ed227 = CompletionCoefficient(s + 1, tsao);
        }
    }
    if (r.ed227 > 0) { // unfinished: no age
        r.ed222 = 0;
        r.edPalaiotita = 0;
    }

    r.ed228 = If(in.cb228, L228);
    r.ed229 = If(in.cb229, L229);
    r.ed230 = If(in.cb230, L230);
    r.ed231 = If(in.cb231, L231);
    r.ed232 = If(in.cb232, L232);
    r.ed233 = If(in.cb233, L233);
    r.ed234 = If(in.cb234, L234);
    r.ed235 = If(in.cb235, L235);

    r.ed236 = RoundTo(FyaaLineCalc::LineProduct(r.Lines()), 2);
    return r;
}

} // namespace Fyaa2
