/*
 * Dispatches the particular Σ.Α.Ο. computation on the case kind and formats its result.
 * CalcEidikoSAO wraps the state, boxes and working record in an SAOCalc and runs the kind's
 * computation. That computation may narrow ticks, replace limits and factors for a code, or write
 * the record's Σ.Ο. The result is s.EidikoSAOValue as text with a point and three decimals, one
 * trailing zero dropped. Most helpers read the area, stop on zero, take the first factor up to a
 * limit and otherwise divide a banded or capped built area by the area.
 */
#include "CalcSAODCalc.h"

#include <algorithm>

#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

// Up to the second limit the first factor; above it the built area of the bands, capped,
// over the plot area.
void ApplyBuiltAreaBands(SAOCalc& c) {
    if (c.AreaIsZero())
        return;
    if (c.A() <= c.L(2)) {
        c.V() = c.F(1);
        return;
    }
    const double built = c.BandedBuiltArea(FactorCount(c.s));
    // The built area is capped before dividing, so a built 330 with a cap of 300 on 700 gives
    // 300/700 ≈ 0.429.
    c.V() = std::min(built, c.s.SAOMaxBuiltArea) / c.A();
    c.Round3();
}

void CalcAreaSteps281(SAOCalc& c) {
    c.ReadPlotArea();
    // For 281, box 7 takes the extra value and empties the area instead of reading bands.
    c.Flag(1) = c.Box(7);
    if (c.Flag(1)) {
        c.V() = c.s.SAOExtraValue;
        c.EmptyPlotArea();
        return;
    }
    ApplyBuiltAreaBands(c);
}

// The three sectors of 1672, 1739, 1754 and 1756 and their bands; the boxes are looked at in
// their order, as the rule gives them.
bool SetSectorBands(SAOCalc& c) {
    // Each ticked box among 7 to 9 unticks the other two.
    for (int box = 7; box <= 9; ++box)
        if (c.Box(box))
            for (int other = 7; other <= 9; ++other)
                if (other != box)
                    c.Untick(other);
    for (int k = 1; k <= 3; ++k)
        c.Flag(k) = c.Box(6 + k);
    struct Sector {
        std::array<qint32, 3> Limits; // L2 to L4
        std::array<double, 4> Factors;
    };
    static constexpr Sector kSectors[] = {
        {{500, 1000, 0}, {0.5, 0.4, 0.3, 0}},
        {{1000, 2000, 0}, {0.4, 0.3, 0.2, 0}},
        {{500, 1000, 2000}, {0.6, 0.5, 0.4, 0.2}},
    };
    // Only the first flagged sector sets bands. With none ticked the result is false, and
    // CalcAreaSteps stops without touching the value.
    for (int k = 1; k <= 3; ++k) {
        if (!c.Flag(k))
            continue;
        // Zeroed first, so no table limit or factor survives past the sector's own bands.
        c.s.SAOAreaLimits.fill(0);
        c.s.SAOFactors.fill(0);
        const Sector& sector = kSectors[k - 1];
        for (int i = 0; i < 3; ++i)
            c.L(2 + i) = sector.Limits[size_t(i)];
        for (int i = 0; i < 4; ++i)
            c.F(1 + i) = sector.Factors[size_t(i)];
        return true;
    }
    return false;
}

void CalcAreaSteps(SAOCalc& c) {
    const qint32 d = c.s.SAODimosCode;
    if ((d == 1672 || d == 1739 || d == 1754 || d == 1756) && !SetSectorBands(c))
        return;
    c.ReadPlotArea();
    if (c.AreaIsZero())
        return;
    // For 1049, the record's Σ.Ο. follows the area: up to 1000 gives 0.40, more gives 0.70.
    if (d == 1049)
        c.SetSO(c.A() <= 1000 ? 0.40 : 0.70);
    if (c.A() <= c.L(2)) {
        c.V() = c.F(1);
        return;
    }
    const double built = c.BandedBuiltArea(FactorCount(c.s));
    // Only 251 caps the built area by SAOMaxBuiltArea.
    c.V() = (d == 251 ? std::min(built, c.s.SAOMaxBuiltArea) : built) / c.A();
    c.Round3();
}

void CalcAreaStepsMinPlot(SAOCalc& c) {
    c.ReadPlotArea();
    if (c.AreaIsZero())
        return;
    const double a = c.A();
    // F(5) to F(7) are recomputed from the area on each call. At 2500, F(5)=0.16, and
    // F(6)=F(7)=(400+25)/2500=0.17.
    c.F(5) = 400 / a;
    c.F(6) = (400 + 0.05 * (a - 2000)) / a;
    c.F(7) = c.F(6);
    if (a <= c.L(2)) {
        c.V() = c.F(1);
        return;
    }
    // m stops at the first zero limit after L(1), at most 10. For example, L(2)=500, L(3)=1000,
    // L(4)=0 gives m=3.
    int m = 1;
    while (m + 1 <= 10 && c.L(m + 1) > 0)
        ++m;
    if (a > c.L(m)) {
        c.V() = c.F(7);
        // The notice appears once; clearing the flag keeps recomputations from repeating it.
        if (c.s.SAONoticePending) {
            c.s.SAONoticePending = false;
            ShowMessage(u"Απαιτείται βεβαίωση από την πολεοδομία ότι το οικόπεδο δεν μπορεί "
                        u"να κατατμηθεί σε μικρότερα"_s);
        }
    } else {
        // Inside the limits the band's own factor applies, not a built-area sum.
        for (int k = 1; k <= m - 1; ++k)
            if (c.L(k) < a && a <= c.L(k + 1)) {
                c.V() = c.F(k);
                break;
            }
    }
    c.Round3();
}

// One box of the two wins, in box order; the other is unticked.
bool PickOneOfTwo(SAOCalc& c, double first, double second) {
    if (c.Box(7)) {
        c.V() = first;
        c.Untick(8);
        return true;
    }
    if (c.Box(8)) {
        c.V() = second;
        c.Untick(7);
        return true;
    }
    return false;
}

void CalcDenseQuarterChoice(SAOCalc& c) {
    const SAODialogState& s = c.s;
    // Box 7 beats box 8; neither ticked gives the first case value.
    c.V() = c.Box(7) ? s.SAOCaseValue2 : c.Box(8) ? s.SAOCaseValue3 : s.SAOCaseValue1;
    // Three codes replace that default, then PickOneOfTwo takes box 7 or 8 and unticks the other.
    // For 1625 with neither ticked, the value is 0.
    if (s.SAODimosCode == 277) {
        c.V() = 0.8;
        PickOneOfTwo(c, 1.0, 1.2);
    } else if (s.SAODimosCode == 397) {
        if (s.SAORuleNo == 3)
            c.V() = 1.0;
        else if (s.SAORuleNo == 4)
            c.V() = 0.6;
        PickOneOfTwo(c, 1.2, 1.2);
    } else if (s.SAODimosCode == 1625) {
        c.V() = 0;
        PickOneOfTwo(c, 0.8, 1.0);
    }
    c.Round3();
}

void CalcFrontGardenChoice(SAOCalc& c) {
    c.V() = c.Box(1) ? c.s.SAOGardenValue1 : c.s.SAOGardenValue2;
    c.Round3();
}

void CalcAreaStepsCeiling(SAOCalc& c) {
    c.ReadPlotArea();
    c.V() = c.s.SAODefaultValue;
    const double a = c.A();
    if (c.AreaIsZero())
        return;
    // This kind compares with L(1), not L(2).
    if (a <= c.L(1)) {
        c.V() = c.F(1);
        return;
    }
    const qint32 d = c.s.SAODimosCode;
    const int rule = c.s.SAORuleNo;
    // For 416 rule 5 and 419 rule 3, an area over 225 up to 300 allows 180 built, so 250 gives
    // 0.72.
    if (a > 225 && a <= 300 && ((d == 416 && rule == 5) || (d == 419 && rule == 3))) {
        c.V() = 180 / a;
        c.Round3();
        return;
    }
    const int n = FactorCount(c.s);
    // Inside a band the next factor applies: between L(1) and L(2) it is F(2), returned unrounded.
    for (int k = 1; k <= n - 1; ++k)
        if (c.L(k) < a && a <= c.L(k + 1)) {
            c.V() = c.F(k + 1);
            return;
        }
    // Beyond the last limit, F(n) holds unless it exceeds the maximum built area. For example,
    // F(n)=0.5, a cap of 400 and area 1000 give 400/1000=0.4.
    if (a * c.F(n) > c.s.SAOMaxBuiltArea) {
        c.V() = c.s.SAOMaxBuiltArea / a;
        c.Round3();
    } else {
        c.V() = c.F(n);
    }
}

void CalcAreaStepsTourism(SAOCalc& c) {
    c.ReadPlotArea();
    // For 413, box 7 with rule 3 widens L(3) to 1000 with F(2) 0.6, and with rule 4 fixes 0.4.
    // Unticked, rule 3 uses 700 and 0.4.
    if (c.s.SAODimosCode == 413) {
        c.ReadCheckFlags();
        if (c.Box(7)) {
            if (c.s.SAORuleNo == 3) {
                c.L(3) = 1000;
                c.F(2) = 0.6;
            } else if (c.s.SAORuleNo == 4) {
                c.V() = 0.4;
                return;
            }
        } else if (c.s.SAORuleNo == 3) {
            c.L(3) = 700;
            c.F(2) = 0.4;
        }
    }
    ApplyBuiltAreaBands(c);
}

void CalcBuiltAreaBands(SAOCalc& c) {
    c.ReadPlotArea();
    c.ReadCheckFlags();
    const qint32 d = c.s.SAODimosCode;
    // With box 7 ticked, these code groups replace the first four bands. The last limit is 1700,
    // 1900 or 600, and the town codes' last factor is 0.5.
    const bool small = (d >= 9551 && d <= 9600) || d == 9609 || (d >= 10022 && d <= 10026);
    const bool large =
        (d >= 9601 && d <= 9608) || (d >= 9610 && d <= 9650) || (d >= 10027 && d <= 10031);
    const bool town = d == 10069 || d == 10070;
    if (c.Box(7) && (small || large || town)) {
        const std::array<qint32, 4> limits{100, 200, 300, small ? 1700 : large ? 1900 : 600};
        const std::array<double, 4> factors{1.0, 0.8, 0.6, town ? 0.5 : 0.4};
        for (int i = 0; i < 4; ++i) {
            c.L(2 + i) = limits[size_t(i)];
            c.F(1 + i) = factors[size_t(i)];
        }
        // The 800 cap is left alone for the two town codes.
        if (!town)
            c.s.SAOMaxBuiltArea = 800;
    }
    if (c.AreaIsZero())
        return;
    if (c.A() <= c.L(2)) {
        c.V() = c.F(1);
        return;
    }
    const int n = FactorCount(c.s);
    const double built = c.BandedBuiltArea(n);
    // Town codes always divide the band sum. Others above L(n+1) divide the maximum built area
    // instead.
    if (town || c.A() <= c.L(n + 1))
        c.V() = built / c.A();
    else
        c.V() = c.s.SAOMaxBuiltArea / c.A();
    c.Round3();
}

void CalcAreaCeiling(SAOCalc& c) {
    c.ReadPlotArea();
    const double a = c.A();
    // Area 1000 gives 400/1000=0.4; up to 800 it is 0.5, so at 800 both give 400 built.
    c.V() = a == 0.0 ? 0 : a > 800 ? 400 / a : 0.5; // exact: an empty box reads as 0
}

} // namespace

QString SAOPointText(double value, int decimals) {
    // Any comma from FormatFixed becomes a point.
    return FormatFixed(value, decimals).replace(u',', u'.');
}

QString SAOResultText(double value) {
    QString text = SAOPointText(value, 3);
    // Only one trailing zero is dropped, so 0.500 becomes 0.50.
    if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString CalcEidikoSAO(SAODialogState& s, SAOBoxes& boxes, TZoneWorkRec& zoneWork) {
    SAOCalc c{s, boxes, zoneWork};
    // AreaBandChoice and RoadWidthChoice share CalcBandChoice, and both tourism kinds share
    // CalcPublicUseOrTourism.
    switch (s.SAOCaseKind) {
    case AreaBandChoice:
    case RoadWidthChoice:
        c.CalcBandChoice();
        break;
    case ConditionChoice:
        c.CalcConditionChoice();
        break;
    case AreaSteps:
        if (s.SAODimosCode == 281)
            CalcAreaSteps281(c);
        else
            CalcAreaSteps(c);
        break;
    case AreaAndCondition:
        c.CalcAreaAndCondition();
        break;
    case AreaStepsMinPlot:
        CalcAreaStepsMinPlot(c);
        break;
    case SettlementConditions:
        CalcSettlementConditions(c);
        break;
    case PublicUseOrTourism:
    case PublicUseOrTourismAlt:
        CalcPublicUseOrTourism(c);
        break;
    case DenseQuarterChoice:
        CalcDenseQuarterChoice(c);
        break;
    case FrontGardenChoice:
        CalcFrontGardenChoice(c);
        break;
    case AreaStepsCeiling:
        CalcAreaStepsCeiling(c);
        break;
    case AreaStepsTourism:
        CalcAreaStepsTourism(c);
        break;
    case AreaStepsPublicUse:
        CalcAreaStepsPublicUse(c);
        break;
    case BuiltAreaBands:
        CalcBuiltAreaBands(c);
        break;
    case AreaCeiling:
        CalcAreaCeiling(c);
        break;
    default: // kind 13 keeps its preset value
        break;
    }
    // The text always comes from the state value, whatever the kind did.
    return SAOResultText(s.EidikoSAOValue);
}
