#include "AAGHSCalc.h"

#include <initializer_list>
#include <span>

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace Aaghs {

namespace {

using namespace Coefficient;
using FyaaLineCalc::If;

double Round2(double v) {
    return RoundTo(v, 2);
}

// A group's ticks as the click leaves them: the box just clicked, when ticked, alone; then the
// coefficient of the first ticked box in the group's order, 0 when none is.
double Choose(std::span<const bool> in, std::span<bool> out, std::span<const double> coefficients,
              const Click& clicked, int group) {
    const bool alone = clicked.group == group && clicked.index >= 0 &&
                       clicked.index < int(in.size()) && in[size_t(clicked.index)];
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = alone ? int(i) == clicked.index : in[i];
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i])
            return coefficients[i];
    }
    return 0;
}

// Multiplies v by each factor above 0; an empty line is skipped, not a 0.
double TimesPositive(double v, std::initializer_list<double> factors) {
    for (double f : factors) {
        if (f > 0)
            v *= f;
    }
    return v;
}

// Page 3: each building's coefficients and plot value, and their sum with further buildings.
void Buildings(const Input& in, Result& r) {
    for (int b = 0; b < BuildingCount; ++b) {
        const auto at = size_t(b * UseCount);
        r.ed303[size_t(b)] =
            Choose(std::span(in.cb303).subspan(at, UseCount),
                   std::span(r.cb303).subspan(at, UseCount), k303, in.clicked, Use303 + b);
        const auto i = size_t(b);
        r.ed304[i] = If(in.cb304[i], L304);
        r.ed305[i] = If(in.cb305[i], L305);
        r.ed306[i] = If(in.cb306[i], L306);
        r.ed307[i] = If(in.cb307[i], L307);
        // An empty size gives 0, whatever the coefficients.
        r.ed310[i] =
            Round2(TimesPositive(Round2(in.ed302[i]), {Round2(in.ed301), r.ed303[i], r.ed304[i],
                                                       r.ed305[i], r.ed306[i], r.ed307[i]}));
    }
    r.edAOik = Round2(r.ed310[0] + r.ed310[1] + r.ed310[2] + Round2(in.ed311));
    r.edTotalAOik = r.edAOik;
}

// Page 4: gives the further-exploitation value at full precision.
double FurtherExploitation(const Input& in, Result& r) {
    r.ed403 = Choose(in.cb403, r.cb403, k403, in.clicked, Position403);
    const double area = Round2(in.ed402);
    const int band = SizeBand(area);
    for (int b = 0; b < SizeBandCount; ++b)
        r.cb404[size_t(b)] = b == band;
    const double size = SizeCoefficient(area);
    r.edT404b = band == 1 ? Round2(size) : 0;
    r.edT404c = band == 2 ? Round2(size) : 0;
    r.ed404 = band == 1 ? r.edT404b : band == 2 ? r.edT404c : Round2(size);
    r.ed405I = Round2(TimesPositive(area, {r.ed403, r.ed404}));

    // The part of the area beyond the building's main area; without a building nothing is
    // beyond, so the box that shows it is emptied rather than left from an earlier entry.
    const double built = Round2(in.ed405II);
    if (built > 0) {
        const double beyond = Round2(r.ed405I - built);
        r.ed405 = beyond > 0 ? beyond : 0;
        r.ed405III = r.ed405;
    } else {
        r.ed405 = r.ed405I;
        r.ed405III = 0;
    }
    const double ad = TimesPositive(r.ed405, {Round2(in.ed401)});
    r.ed410 = Round2(ad);
    r.edAD = r.ed410;
    return ad;
}

} // namespace

int SizeBand(double area) {
    if (area <= 0)
        return -1;
    const double s = area / kStremma;
    if (s < kSizeBounds[0])
        return 0;
    if (s <= kSizeBounds[1])
        return 1;
    return s <= kSizeBounds[2] ? 2 : 3;
}

double SizeCoefficient(double area) {
    const int band = SizeBand(area);
    if (band < 0)
        return 0;
    if (band == 0)
        return kSizeAtBounds[0];
    if (band == SizeBandCount - 1)
        return kSizeAtBounds[SizeBandCount - 2];
    // Falls linearly from the band's lower bound to its upper one.
    const double s = area / kStremma;
    const double from = kSizeBounds[band - 1], to = kSizeBounds[band];
    const double high = kSizeAtBounds[band - 1], low = kSizeAtBounds[band];
    return high - (s - from) / (to - from) * (high - low);
}

Result Calculate(const Input& in) {
    Result r;
    const Click& c = in.clicked;

    // Page 2: the area by the basic value (the particular one when given) and the use.
    r.ed204 = Choose(in.cb204, r.cb204, k204, c, Use204);
    r.ed205 = Choose(in.cb205, r.cb205, k205, c, Water205);
    r.ed206 = If(in.cb206, L206);
    r.ed207 = If(in.cb207, L207);
    r.ed208 = If(in.cb208, L208);
    r.ed209 = If(in.cb209, L209);
    const double initial = Round2(in.ed202), particular = Round2(in.ed203);
    double v = Round2(in.ed201);
    if (particular > 0)
        v *= particular;
    else if (initial > 0 && particular == 0) // exact: an empty box
        v *= initial;
    v = TimesPositive(v, {r.ed204, r.ed205, r.ed206, r.ed207, r.ed208, r.ed209});
    r.ed210 = Round2(v);
    r.edBA = r.ed210;

    Buildings(in, r);
    const double ad = FurtherExploitation(in, r);

    // Page 1: the three values, then the increase and decrease coefficients.
    r.ed101 = Round2(v + r.edAOik + ad);
    r.ed102 = If(in.cb102, L102);
    r.ed103 = Choose(in.cb103, r.cb103, k103, c, Road103);
    r.ed104 = If(in.cb104, L104);
    r.ed105 = Choose(in.cb105, r.cb105, k105, c, Sea105);
    r.ed106 = If(in.cb106, L106);
    r.ed110 = Round2(TimesPositive(r.ed101, {r.ed102, r.ed103, r.ed104, r.ed105, r.ed106}));
    return r;
}

} // namespace Aaghs
