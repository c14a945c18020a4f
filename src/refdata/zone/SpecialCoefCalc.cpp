/*
 * Pure arithmetic for the particular coefficient dialogs. CalcEidikoSoDialog starts from the
 * engine's Σ.Ο. and base, lets Flag1SO and then Flag2SO replace them by municipality code and zone
 * letter, and may scale the result by plot area through ByArea. The SAO, K and SES formulas stand
 * alone, each with its own rounding.
 */
#include "SpecialCoefCalc.h"

#include <cmath>

#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// A: the minimum-plot coefficient above a limit area, 0.4 more per limit.
double ByArea(double base, double area, double limit) {
    // Example: base 0.1, area 660, limit 550 gives 0.1 × (1 + 0.4 × 110 / 550) = 0.108, which
    // RoundSO2 makes 0.11.
    return RoundSO2(base * (1 + 0.4 * (area - limit) / limit));
}

// For the listed zones, 0 (no coefficient) comes back when neither art1 nor art2 is set. Any other
// municipality or zone keeps the incoming so.
double Flag1SO(const EidikoSoInput& in, double so) {
    const bool a = in.zone.startsWith(u"Α"_s);
    const bool b = in.zone.startsWith(u"Β"_s);
    switch (in.municipality) {
    case 768:
    case 770:
        if (a)
            return in.art1 ? 0.60 : in.art2 ? 0.65 : 0;
        if (b)
            return in.art1 ? 0.70 : in.art2 ? 0.75 : 0;
        return so;
    case 769:
        return in.art1 ? 0.50 : in.art2 ? 0.55 : 0;
    case 10331:
        return in.plotArea <= 550 ? 0.10 : ByArea(0.1, in.plotArea, 550);
    default:
        return so;
    }
}

double Flag2SO(const EidikoSoInput& in, double so) {
    const QString z = in.zone;
    switch (in.municipality) {
    case 145:
        if (z.startsWith(u"Α"_s) || z.startsWith(u"Δ"_s) || z.startsWith(u"Ε"_s))
            return 0.80;
        if (z.startsWith(u"Β"_s))
            return 0.90;
        if (z.startsWith(u"Γ"_s))
            return 0.70;
        return so;
    case 186:
        return z.startsWith(u"Α"_s) ? 0.70 : 0.65;
    case 277:
        return 0.80;
    default:
        return so;
    }
}

} // namespace

double RoundSO2(double value) {
    // For positive values a half rounds up: 0.125 gives trunc(13) / 100 = 0.13.
    return std::trunc(value * 100 + 0.5) / 100;
}

bool EidikoSoNeedsArea(const EidikoSoInput& in) {
    // Matches the only two places that read plotArea: Flag1SO for municipality 10331, and the
    // pre1923 branch.
    return (in.flag1 && in.municipality == 10331) || (in.flag2 && in.pre1923);
}

EidikoSoResult CalcEidikoSoDialog(const EidikoSoInput& in) {
    EidikoSoResult r{in.so, in.baseSO};
    if (in.flag1) {
        r.so = Flag1SO(in, r.so);
        if (in.municipality == 768 || in.municipality == 769 || in.municipality == 770)
            r.baseSO = r.so;
    }
    // Runs after flag1, so a Flag2SO match overrides the flag1 value, and a non-match keeps it.
    if (in.flag2) {
        r.so = Flag2SO(in, r.so);
        if (in.pre1923) {
            r.baseSO = r.so;
            // Example: 0.80 on an area of 625 gives 0.80 × (1 + 0.4 × 125 / 500) = 0.88. At 500 or
            // less it stays 0.80.
            r.so = in.plotArea > 500 ? ByArea(r.baseSO, in.plotArea, 500) : r.baseSO;
        }
    }
    return r;
}

EidikoSAOResult CalcEidikoSAO(const EidikoSAOInput& in) {
    EidikoSAOResult r;
    if (in.plotArea > 0)
        r.sao1 = RoundTo(in.sao + in.notCounted * 0.5 / in.plotArea, 4);
    if (in.benefitingArea > 0 && in.transferred > 0)
        r.sao2 = RoundTo(in.sao1 + (in.transferred + in.notCounted2 * 0.5) / in.benefitingArea, 4);
    r.teliko = r.sao2 > 0 ? r.sao2 : r.sao1;
    return r;
}

double CalcEidikoK(double groundFloorArea, double plotArea) {
    return plotArea > 0 ? RoundTo(groundFloorArea / plotArea, 2) : 0;
}

double CalcSES(double cost, double value) {
    return value > 0 ? RoundTo(1 - cost / value, 2) : 0;
}
