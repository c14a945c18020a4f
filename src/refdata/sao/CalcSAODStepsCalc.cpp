/*
 * Computes kind 17's V, and for group B also the Σ.Ο., from the plot area. Four municipality
 * groups are tried in turn, and each has its own step function. Groups A and 415 read the box
 * states through `ReadCheckFlags` and let flag 7, the public-use condition, raise the ceiling from
 * 400 to 800 m² of built area. A municipality in no group leaves V unchanged.
 */
#include "refdata/sao/CalcSAODCalc.h"

#include "refdata/sao/CalcSAODRules.h"
#include "refdata/sao/CodeRanges.h"

// Kind 17: area steps, with a public-use condition that raises the ceiling.

namespace {

const CodeRanges& GroupA() {
    static const CodeRanges codes("410, 412, 418, 9501-9550, 10266-10275, 10279, 10280");
    return codes;
}

const CodeRanges& GroupB() {
    static const CodeRanges codes(
        "709, 714, 716-718, 720-724, 726, 730-732, 734-735, 737, 739, 743, 761, 763, 766, "
        "1169-1170, 1173, 1175-1178, 1180, 1182, 1194-1195, 1197-1199, 1201-1206, 1209-1222, "
        "1224-1228, 1230-1231, 1236-1240, 1242-1243, 1480-1482, 1484-1488, 1490, 1494-1495, "
        "1499-1500, 1502, 1504, 1509, 1512, 1514, 1516-1519");
    return codes;
}

// A zero or negative area leaves V as it was. The limits L1 to L6 come from the parameter load.
void StepsGroupA(SAOCalc& c) {
    c.ReadCheckFlags();
    const double a = c.A();
    if (a <= 0)
        return;
    if (a <= c.L(1))
        c.V() = 1.0;
    else if (a <= c.L(2))
        c.V() = 200 / a;
    else if (a <= c.L(3))
        c.V() = 0.8;
    else if (a <= c.L(4))
        c.V() = 320 / a;
    else if (!c.Flag(7))
        c.V() = a <= c.L(5) ? 0.7 : 400 / a;
    else
        c.V() = a <= c.L(6) ? 0.7 : 800 / a;
    c.Round3();
}

// Only rules 3 and 4 compute a value. Any other rule, or a zero area, leaves V as it was, but it
// is still rounded.
void Steps415(SAOCalc& c) {
    c.ReadCheckFlags();
    const double a = c.A();
    const bool publicUse = c.Flag(7);
    if (a > 0 && c.s.SAORuleNo == 3) {
        if (a <= c.L(1))
            c.V() = 0.5;
        else if (!publicUse)
            c.V() = 400 / a;
        else
            c.V() = a <= c.L(2) ? 0.5 : 800 / a;
    } else if (a > 0 && c.s.SAORuleNo == 4) {
        if (a <= c.L(1))
            c.V() = 1.0;
        else if (a <= c.L(2))
            c.V() = 0.8;
        else if (!publicUse)
            c.V() = a <= c.L(3) ? 0.7 : 400 / a;
        else
            c.V() = a <= c.L(4) ? 0.7 : 800 / a;
    }
    c.Round3();
}

// Σ.Ο. of group B by municipality and plot area.
void StepsGroupBSO(SAOCalc& c) {
    const double a = c.A();
    // The steps split at 600 and 1000 m². For example, 1211 with 800 m² gets 0.55.
    const auto by600 = [&](double low, double mid, double high) {
        return a <= 600 ? low : a <= 1000 ? mid : high;
    };
    switch (c.s.SAODimosCode) {
    case 1209:
        c.SetSO(a <= 600 ? 0.60 : 0.65);
        break;
    case 1210:
        c.SetSO(a <= 600 ? 0.40 : 0.50);
        break;
    case 1211:
    case 1227:
        c.SetSO(by600(0.50, 0.55, 1.00));
        break;
    case 1212:
        c.SetSO(by600(0.40, 0.50, 1.00));
        break;
    case 1228:
        c.SetSO(a <= 600 ? 0.60 : 0.70);
        break;
    case 1236:
    case 1237:
        c.SetSO(by600(0.55, 0.70, 1.10));
        break;
    // For 1484, 1485 and 1486, a zone other than "Α" or "Β" leaves the Σ.Ο. unchanged.
    case 1484:
        if (c.ZoneBegins("Α"))
            c.SetSO(by600(0.80, 1.20, 1.40));
        else if (c.ZoneBegins("Β"))
            c.SetSO(by600(1.00, 1.20, 1.40));
        break;
    case 1485: {
        const auto by500 = [&](double low, double mid, double high) {
            return a <= 500 ? low : a <= 1000 ? mid : high;
        };
        if (c.ZoneBegins("Α"))
            c.SetSO(by500(0.75, 1.05, 1.20));
        else if (c.ZoneBegins("Β"))
            c.SetSO(by500(0.90, 1.05, 1.20));
        break;
    }
    case 1486:
        if (c.ZoneBegins("Α"))
            c.SetSO(by600(0.90, 1.20, 1.40));
        else if (c.ZoneBegins("Β"))
            c.SetSO(by600(1.00, 1.20, 1.40));
        break;
    case 1487:
        c.SetSO(a <= 1000 ? 0.50 : 0.70);
        break;
    case 1488:
        c.SetSO(a <= 1000 ? 0.40 : 0.60);
        break;
    case 1490:
    case 1494:
    case 1495:
        c.SetSO(by600(1.00, 1.20, 1.40));
        break;
    // A group B municipality not listed here keeps its Σ.Ο.
    default:
        break;
    }
}

void StepsGroupB(SAOCalc& c) {
    const double a = c.A();
    if (a <= 0)
        return;
    // Above 571 m², 400 m² of built area comes to about 0.70, which continues the last step. At
    // 1000 m², V is 0.4, or 0.8 with cb7 ticked, which is read straight from the box. V is not
    // rounded.
    c.V() = a <= 200 ? 1.0 : a <= 400 ? 0.8 : a <= 571 ? 0.7 : (c.Box(7) ? 800 : 400) / a;
    StepsGroupBSO(c);
}

// 359 and 370: a negative factor stands for a fixed built area, the limit before it.
void Steps359And370(SAOCalc& c) {
    // The default value is set first, so every early return, including one for a zero area, leaves
    // it as V.
    c.V() = c.s.SAODefaultValue;
    c.ReadCheckFlags();
    const bool town370 = c.s.SAODimosCode == 370;
    if (town370 && c.Box(7)) {
        c.V() = c.s.SAOTickedValue;
        return;
    }
    const double a = c.A();
    if (a <= 0)
        return;
    // 370 and rule 3 use two bands, and the rest use three. The first band whose limit reaches the
    // area decides V.
    const int bands = town370 || c.s.SAORuleNo == 3 ? 2 : 3;
    for (int k = 1; k <= bands; ++k) {
        if (a > c.L(k))
            continue;
        if (c.F(k) >= 0) {
            c.V() = c.F(k);
        } else {
            // A negative factor means a fixed built area equal to the previous limit. With L1 at
            // 400 and a plot of 600 in band 2, V is 400 / 600 = 0.667.
            c.V() = (k > 1 ? c.L(k - 1) : 0) / a;
            c.Round3();
        }
        return;
    }
    // Past the last band, 370 takes the next factor, and the others take the ticked value.
    c.V() = town370 ? c.F(bands + 1) : c.s.SAOTickedValue;
}

} // namespace

// The groups are tried in this order, and the first that holds the municipality decides.
void CalcAreaStepsPublicUse(SAOCalc& c) {
    c.ReadPlotArea();
    const qint32 d = c.s.SAODimosCode;
    if (GroupA().Contains(d))
        StepsGroupA(c);
    else if (d == 415)
        Steps415(c);
    else if (GroupB().Contains(d))
        StepsGroupB(c);
    else if (d == 359 || d == 370)
        Steps359And370(c);
}
