/*
 * Works out V() for the settlement-conditions rules of one municipality. CalcSettlementConditions
 * runs ReadPlotArea and ReadCheckFlags, then switches on c.s.SAODimosCode, and for some codes also
 * on c.s.SAORuleNo. Some codes go to shared SAOCalc methods, some to a helper here, and many to
 * Sequential or FirstTicked, which map ticked boxes to fixed values. Every helper writes its
 * result through c.V(), except Settlement706SO, which calls SetSO; a code the switch does not list
 * leaves V() as it was.
 */
#include "refdata/sao/CalcSAODCalc.h"

#include <initializer_list>

#include "platform/services/Prompts.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/sao/CodeRanges.h"

// The rules of kind 9, written municipality by municipality.

namespace {

struct BoxValue {
    int Box;
    double Value;
};

// Every ticked box, in the order given, sets the value: the last one counts.
void Sequential(SAOCalc& c, std::initializer_list<BoxValue> boxes) {
    // Example: with boxes 7 and 8 both ticked, {{7, 0.8}, {8, 0.6}} leaves V() at 0.6; with none
    // ticked V() is not touched.
    for (const BoxValue& bv : boxes)
        if (c.Box(bv.Box))
            c.V() = bv.Value;
}

// The first ticked box in the order given decides; with exclusive, it unticks the others.
bool FirstTicked(SAOCalc& c, std::initializer_list<BoxValue> boxes, bool exclusive) {
    for (const BoxValue& bv : boxes) {
        if (!c.Box(bv.Box))
            continue;
        c.V() = bv.Value;
        // Every other box of the same list is unticked, whether it was ticked or not, so only the
        // winner stays ticked; boxes outside the list are left alone.
        if (exclusive)
            for (const BoxValue& other : boxes)
                if (other.Box != bv.Box)
                    c.Untick(other.Box);
        return true;
    }
    // With no box ticked V() keeps its earlier value, so callers either preset a default or set
    // zero on false.
    return false;
}

void Settlement75(SAOCalc& c) {
    // Guards the division below. Example: A() = 100, not above L(1), gives 120 / 100 = 1.2 before
    // rounding.
    if (c.AreaIsZero())
        return;
    c.V() = c.A() <= c.L(1) ? 120 / c.A() : c.F(1);
    c.Round3();
}

void Settlement111(SAOCalc& c) {
    c.V() = 0;
    // Flag 7 beats flag 9 and clears it; either one drops SAOPlotArea to 0.
    if (c.Flag(7)) {
        c.Flag(9) = false;
        c.V() = c.s.SAOTickedValue;
        c.s.SAOPlotArea = 0;
        return;
    }
    if (c.Flag(9)) {
        c.Flag(7) = false;
        c.V() = c.s.SAOHotelValue;
        c.s.SAOPlotArea = 0;
        return;
    }
    if (c.A() <= c.L(2)) {
        c.V() = c.F(1);
        return;
    }
    c.V() = c.BandedBuiltArea(FactorCount(c.s)) / c.A();
    c.Round3();
}

void Settlement305(SAOCalc& c) {
    const double a = c.A();
    // A() of zero gives V() = 0, so the capping division below never meets a zero divisor.
    c.V() = a == 0.0 ? 0 : a <= 200 ? 1.0 : a <= 400 ? 0.8 : 0.7; // exact: empty box
    // Example: A() = 600 gives 0.7, and 0.7 × 600 = 420 exceeds the 400 ceiling without box 7, so
    // V() becomes 400 / 600 ≈ 0.667, unrounded.
    const double ceiling = c.Box(7) ? 800 : 400;
    if (c.V() * a > ceiling)
        c.V() = ceiling / a;
}

void Settlement706SO(SAOCalc& c) {
    // V() is read as FirstTicked left it. Above 0.51, a zone with a nonzero SOAbove051 takes that
    // value instead: zone Δ gives 0.6 rather than 0.9.
    const double v = c.V();
    struct ZoneSO {
        const char* Zone;
        double SO;
        double SOAbove051; // 0: the same
    };
    static constexpr ZoneSO kZones[] = {
        {"Α", 1.4, 0}, {"Β", 1.4, 0},    {"Γ", 1.4, 0},   {"Δ", 0.9, 0.6},
        {"Ε", 1.0, 0}, {"ΣΤ", 1.1, 0},   {"Ζ", 0.7, 0},   {"Η", 0.9, 0},
        {"Θ", 1.1, 0}, {"ΙΑ", 0.8, 0.6}, {"Ι", 0.7, 0.5},
    };
    // The first entry ZoneBegins accepts wins, so "ΙΑ" is listed before "Ι". A zone matching no
    // entry gets no SetSO call.
    for (const ZoneSO& z : kZones)
        if (c.ZoneBegins(z.Zone)) {
            c.SetSO(z.SOAbove051 != 0.0 && v > 0.51 ? z.SOAbove051 : z.SO);
            return;
        }
}

void Settlement10075(SAOCalc& c) {
    const double a = c.A();
    // The pieces meet at their limits: 150 / 750 = 0.2 and 475 / 4000 join the neighbouring
    // pieces. A() = 1000 gives 175 / 1000 = 0.175. Flag 10 keeps the flat value whatever the area.
    if (c.Flag(7)) {
        if (c.Flag(10))
            c.V() = 0.2;
        else
            c.V() = RoundSAO3(a <= 750    ? 0.2
                              : a <= 4000 ? (150 + 0.1 * (a - 750)) / a
                                          : (475 + 0.05 * (a - 4000)) / a);
    } else if (c.Flag(8)) {
        c.V() = c.Flag(10) ? 0.3 : RoundSAO3(a <= 600 ? 0.3 : (180 + 0.2 * (a - 600)) / a);
    } else if (c.Flag(9)) {
        c.V() = RoundSAO3(a <= 200 ? 0.4 : (80 + 0.2 * (a - 200)) / a);
    } else {
        c.V() = 0;
    }
}

void Settlement10084(SAOCalc& c) {
    const double a = c.A();
    // Any other rule number leaves V() untouched. Rule 8 at A() = 1000 gives 460 / 1000 = 0.46,
    // which is where the next piece starts.
    if (c.s.SAORuleNo == 8)
        c.V() = a <= 800    ? 0.5
                : a <= 1000 ? (400 + 0.3 * (a - 800)) / a
                            : (460 + 0.2 * (a - 1000)) / a;
    else if (c.s.SAORuleNo == 9)
        c.V() = a <= 400 ? 0.6 : (240 + 0.3 * (a - 400)) / a;
    else
        return;
    c.Round3();
}

void Settlement10276(SAOCalc& c) {
    c.L(2) = 100;
    c.F(1) = 1.0;
    c.F(2) = -1.0;
    static constexpr struct {
        int Box;
        qint32 Limit;
        double Factor;
    } kSectors[] = {{7, 125, 0.8}, {8, 250, 0.4}, {9, 3334, 0.03}, {10, 1000, 0.1}};
    // Each factor equals 100 / its limit (100 / 125 = 0.8), so 100 / A() joins both flat ends.
    // Only the first ticked box of 7 to 10 counts.
    for (const auto& sector : kSectors)
        if (c.Box(sector.Box)) {
            c.L(3) = sector.Limit;
            c.F(3) = sector.Factor;
            break;
        }
    bool any = false;
    // With no flag from 1 to 10 set, V() is left as it was.
    for (int k = 1; k <= 10; ++k)
        any = any || c.Flag(k);
    if (!any)
        return;
    const double a = c.A();
    if (a <= c.L(2)) {
        c.V() = c.F(1);
    } else if (a >= c.L(3)) {
        c.V() = c.F(3);
    } else if (a > 0) {
        c.V() = 100 / a;
    } else {
        c.V() = 0;
        ShowMessage(kNoPlotAreaText, PromptKind::Warning);
    }
    c.Round3();
}

void Settlement20036(SAOCalc& c) {
    const double a = c.A();
    // Flag 7 overrides the area. Each band is flat and then falls as a fixed total over A(): 80
    // gives 120 / 80 = 1.5, and 300 gives 240 / 300 = 0.8, matching the flat value beyond.
    if (c.Flag(7))
        c.V() = 0.6;
    else if (a <= 0)
        c.V() = 0;
    else if (a <= 100)
        c.V() = a <= 75 ? 1.6 : 120 / a;
    else if (a <= 200)
        c.V() = a <= 166 ? 1.2 : 200 / a;
    else if (a <= 300)
        c.V() = a <= 240 ? 1.0 : 240 / a;
    else
        c.V() = 0.8;
    c.Round3();
}

} // namespace

void CalcSettlementConditions(SAOCalc& c) {
    // Both run for every code, including those the switch leaves alone.
    c.ReadPlotArea();
    c.ReadCheckFlags();
    const qint32 d = c.s.SAODimosCode;
    const int rule = c.s.SAORuleNo;
    switch (d) {
    case 41:
    case 101:
    case 181:
    case 187:
    case 190:
    case 10086:
        c.CalcConditionChoice();
        return;
    case 57:
    case 58:
    case 78:
    case 109:
    case 145:
        c.CalcBandChoice();
        return;
    case 75:
        Settlement75(c);
        return;
    case 104:
        c.V() = 0.8;
        FirstTicked(c, {{7, 1.2}, {8, 0.5}, {9, 0.05}}, true);
        return;
    case 106:
        if (rule == 4) {
            c.V() = 0.6;
            FirstTicked(c, {{7, 0.8}, {8, 1.4}}, true);
        }
        return;
    case 111:
        Settlement111(c);
        return;
    case 163:
        c.V() = c.Box(7) ? 1.75 : 1.4;
        return;
    case 214:
        // Rule numbers other than 1 or 2 leave V() untouched, as in 222 and 223.
        if (rule == 1)
            Sequential(c, {{7, 0.8}, {8, 0.6}, {9, 0.8}});
        else if (rule == 2)
            Sequential(c, {{7, 0.8}, {8, 1.2}, {9, 0.6}, {10, 0.8}});
        return;
    case 222:
        if (rule == 1)
            Sequential(c, {{7, 1.4}, {8, 1.0}, {9, 1.4}, {10, 0.8}});
        else if (rule == 2)
            Sequential(c, {{7, 1.4}, {8, 1.0}, {9, 0.6}});
        return;
    case 223:
        if (rule == 1)
            Sequential(c, {{7, 1.2}, {8, 1.6}, {9, 0.8}});
        else if (rule == 2)
            Sequential(c, {{7, 1.2}, {8, 0.8}});
        return;
    case 226:
        c.CalcAreaAndCondition();
        Sequential(c, {{7, 1.2}, {8, 0.8}});
        return;
    case 229:
        Sequential(c, {{7, 1.0}, {8, 1.2}, {9, 0.8}, {10, 0.8}, {11, 0.6}});
        return;
    case 305:
        Settlement305(c);
        return;
    case 342:
        c.V() = 0.8;
        FirstTicked(c, {{7, 1.0}, {8, 1.2}, {9, 1.0}}, true);
        return;
    case 706:
        FirstTicked(c, {{7, 0.8}, {8, 0.5}}, true);
        // Must follow FirstTicked, because Settlement706SO reads the V() it set.
        Settlement706SO(c);
        return;
    case 1433:
        // Not exclusive: several boxes may stay ticked, the first in list order decides, and none
        // ticked gives 0.
        if (!FirstTicked(c, {{7, 1.0}, {8, 0.6}, {9, 0.5}, {10, 0.4}}, false))
            c.V() = 0;
        return;
    case 1441:
        if (!FirstTicked(c, {{7, 0.8}, {8, 0.6}}, false))
            c.V() = 0;
        return;
    case 10075:
    case 10076:
        Settlement10075(c);
        return;
    case 10084:
        Settlement10084(c);
        return;
    case 10276:
    case 10277:
        Settlement10276(c);
        return;
    case 20036:
    case 20037:
        Settlement20036(c);
        return;
    default:
        return;
    }
}
