/*
 * Computes the particular Σ.Α.Ο. of kinds 10 and 16 along one of two paths, chosen by
 * municipality, rule number and result label. Both paths first set V from the plot area and the
 * cb7/cb8 flags. They then look up the particular-rules Σ.Ο. and, for some rules, set the Σ.Ο.
 * from it. The flags, limits and factors they write are the shared state's, so a path can change
 * what the parameter load left.
 */
#include "refdata/sao/CalcSAODCalc.h"

#include <array>

#include "refdata/sao/CalcSAODRules.h"
#include "refdata/sao/CodeRanges.h"

// The rules of kinds 10 and 16 (public-use or tourism plots) and 17 (area steps with a
// public-use condition), with the particular Σ.Ο. table.

using namespace Qt::StringLiterals;

namespace {

// This list is close to the one that picks the first wording in the layouts. 224 and 10344 are
// handled by rule number in `TakesTablePath`, and the six label-dependent codes are handled by the
// label.
const CodeRanges& TablePathCodes() {
    static const CodeRanges codes(
        "43, 58, 64, 148, 186, 196, 221, 271, 282, 301-302, 311, 313-316, 319-320, 322-323, 325, "
        "327, 333, 336, 343, 345, 356, 363, 369, 372, 380, 396, 400, 405-408, 422, 428-429, 436, "
        "445-446, 449-463, 467-468, 471, 561, 570, 574, 576-581, 583, 587, 591-594, 596-601, "
        "603-606, 608, 612-613, 615-618, 621-622, 628-630, 634-635, 645, 648-649, 651-653, "
        "771-773, 787, 792, 806, 811, 1026, 1067, 1105, 1193, 1272, 1386, 1422-1423, 1426-1428, "
        "1430, 1434, 1439-1440, 1442-1444, 1446, 1448-1453, 1455-1457, 1459, 1462, 1464, "
        "1466-1470, 1472-1473, 1475-1476, 1578, 1583-1584, 1628, 1637, 1643-1644, 1646-1647, "
        "1651-1652, 1657, 1662, 1664, 1666, 1670-1671, 1673, 1675-1677, 1685-1690, 1699, "
        "1701-1702, 1708, 1711-1714, 1720-1722, 1727, 1736, 1745, 1769, 1774, 1777, 1780, "
        "1794-1795, 3777, 3782, 4643, 8001-8193, 8195-8196, 8198-8203, 8206-8214, 8216-8228, "
        "8230, 8232-8251, 8253-8256, 8259-8597, 8603, 8605-8606, 8608-8609, 8611-8999, "
        "9651-9699, 10058, 10064, 10113, 10125, 10142-10143, 10146-10147, 10239, 10253, "
        "10255-10256, 10281, 10302, 10311, 10324, 10341-10343, 10345-10354, 10356, 16501-16699, "
        "20002, 20010");
    return codes;
}

// This is true for listed municipalities, for 224 and 10344 only under rule 1, and for the six
// label codes only when the block's label is "D1". Anything else takes the band path.
bool TakesTablePath(SAOCalc& c) {
    const qint32 d = c.s.SAODimosCode;
    if (TablePathCodes().Contains(d))
        return true;
    if ((d == 224 || d == 10344) && c.s.SAORuleNo == 1)
        return true;
    static const CodeRanges byLabel("1364, 1420, 1424, 1441, 1463, 1479");
    return byLabel.Contains(d) && c.SAOLabel() == "D1"_L1;
}

// `Above` is used only when it is non-zero and V exceeds the caller's bound.
struct ZoneValue {
    const char* Zone;
    double Value;
    double Above; // the value when V is above the bound, 0 for the same
};

// The first zone the label begins with sets the particular-rules Σ.Ο.; none leaves it.
void SpecialSOByZone(SAOCalc& c, std::initializer_list<ZoneValue> zones, double bound = 0) {
    // Order matters because matching is by prefix. In the 221 table "ΙΑ" to "ΙΘ" come before "Ι",
    // so zone "ΙΒ" gets 0.90 rather than the 0.78 of "Ι".
    for (const ZoneValue& z : zones)
        if (c.ZoneBegins(z.Zone)) {
            // For 221 with bound 1.81, zone "Β" with V 1.9 gets 0.85, and with V 1.5 it gets 0.80.
            c.SetSpecialSO(z.Above != 0.0 && c.V() > bound ? z.Above : z.Value);
            return;
        }
}

// V is read here, so callers must compute V first. A municipality or zone with no entry leaves the
// particular-rules Σ.Ο. as it was.
void LookUpSpecialSO(SAOCalc& c) {
    const double a = c.A();
    const double v = c.V();
    const qint32 d = c.s.SAODimosCode;
    if (d == 221) {
        SpecialSOByZone(c, {{"Α", 0.98, 0},  {"Β", 0.80, 0.85},  {"Γ", 0.80, 0},   {"Δ", 0.70, 0},
                            {"Ε", 0.70, 0},  {"ΣΤ", 0.82, 1.25}, {"Ζ", 0.90, 0},   {"Η", 0.80, 0},
                            {"Θ", 0.75, 0},  {"ΙΑ", 0.80, 1.00}, {"ΙΒ", 0.90, 0},  {"ΙΓ", 0.80, 0},
                            {"ΙΔ", 0.85, 0}, {"ΙΕ", 0.85, 0},    {"ΙΣΤ", 0.90, 0}, {"ΙΖ", 0.90, 0},
                            {"ΙΗ", 0.75, 0}, {"ΙΘ", 1.10, 0},    {"Ι", 0.78, 0},   {"Κ", 1.10, 0}},
                        1.81);
        return;
    }
    // The steps are by plot area. For example, zone "Ε" with an area of 3000 gets 0.48.
    if (d == 224) {
        if (c.ZoneBegins("Γ") || c.ZoneBegins("Δ"))
            c.SetSpecialSO(a <= 4000 ? 0.38 : 0.32);
        else if (c.ZoneBegins("Ε"))
            c.SetSpecialSO(a <= 2000 ? 0.53 : a <= 4000 ? 0.48 : 0.45);
        else if (c.ZoneBegins("ΣΤ"))
            c.SetSpecialSO(a <= 4000 ? 0.30 : 0.25);
        else if (c.ZoneBegins("Ζ"))
            c.SetSpecialSO(a <= 1200 ? 0.24 : 0.19);
        return;
    }
    // This switch keys on `SAOKeyDimos`, not on the dimos code that the other branches test. A
    // match returns before the 10125 check.
    switch (c.SAOKeyDimos()) {
    case 1051:
        c.SetSpecialSO(v <= 0.6 ? 0.80 : 0.60);
        return;
    case 1207:
        c.SetSpecialSO(a <= 1000 ? 0.50 : 0.70);
        return;
    case 1208:
        SpecialSOByZone(c, {{"Α", a <= 600 ? 0.45 : 0.55, 0}, {"Β", 0.55, 0}});
        return;
    case 1241:
        SpecialSOByZone(c, {{"Α", a <= 500 ? 0.65 : 0.55, 0}, {"Β", 0.50, 0}});
        return;
    case 1440:
        SpecialSOByZone(c, {{"Α", 0.55, 0}, {"Β", 0.55, 0}, {"Γ", 0.30, 0}, {"Δ", 0.30, 0}});
        return;
    case 1446:
        SpecialSOByZone(c, {{"Α", 0.85, 0},
                            {"Β", 0.50, 0},
                            {"Γ", 0.55, 0},
                            {"Δ", 0.50, 0},
                            {"Ε", 0.60, 0},
                            {"ΣΤ", 0.55, 0}});
        return;
    case 1491:
        c.SetSpecialSO(a <= 500 ? 0.90 : 1.00);
        return;
    case 1492:
        c.SetSpecialSO(a <= 500 ? 0.80 : 0.90);
        return;
    case 1527:
        c.SetSpecialSO(0.071);
        return;
    default:
        break;
    }
    // The steps are by V. For zone "Α", a V of 0.5 gives 0.30, and a V of 0.9 gives 0.55.
    if (d == 10125) {
        if (c.ZoneBegins("Α"))
            c.SetSpecialSO(v <= 0.2 ? 0.65 : v <= 0.8 ? 0.30 : v <= 1 ? 0.55 : 0.20);
        else
            c.SetSpecialSO(v <= 0.2 ? 0.60 : v <= 1 ? 0.20 : 0.15);
    }
}

// Σ.Ο. grows with the plot beyond the base area, when no condition is ticked.
double GrownSO(SAOCalc& c, double base) {
    // For example, a particular Σ.Ο. of 0.45 with A 750 and base 500 gives 0.45 × (1 + 0.4 × 250 /
    // 500) = 0.54.
    return RoundSAO2(c.SpecialSO() * (1 + 0.4 * (c.A() - base) / base));
}

// Used when neither cb7 nor cb8 is ticked. A zero or negative area gives V 0.
void SmallPlotSAO(SAOCalc& c) {
    const double a = c.A();
    const qint32 d = c.s.SAODimosCode;
    if (a <= 0) {
        c.V() = 0;
    } else if ((d >= 16501 && d <= 16699) || d == 10324) {
        c.V() = a <= 166 ? 1.2 : 200 / a;
    } else if (a <= 500) {
        c.V() = a <= 100 ? 1.6 : a <= 200 ? 1.2 : a <= 300 ? 1.0 : 0.8;
    } else {
        // Above 500 m² the built area is 400 m², plus 5% of whatever exceeds 2000. An area of 800
        // gives 0.50, and 2500 gives 425 / 2500 = 0.17. Only this branch rounds to two decimals.
        c.V() = a <= 2000 ? 400 / a : (400 + 0.05 * (a - 2000)) / a;
        c.Round2();
    }
}

// Only the second limit is set here, by which flag holds, with cb7 taking precedence over cb8. L1
// comes from the parameter load.
void LargePlotSAO(SAOCalc& c) {
    if (c.A() <= 0) {
        c.V() = 0;
        return;
    }
    if (c.Flag(1))
        c.L(2) = 2500;
    else if (c.Flag(2))
        c.L(2) = 2000;
    c.F(1) = 0.8;
    c.F(2) = 0.4;
    c.V() = c.BandedBuiltArea(2) / c.A();
    c.Round2();
}

// The Σ.Ο. is set only for 1193, 10058, rule 1, and 58 under rule 2. Every other case keeps the
// looked-up particular Σ.Ο. without applying it.
void CalcPublicUseByTable(SAOCalc& c) {
    if (c.Flag(1) || c.Flag(2))
        LargePlotSAO(c);
    else
        SmallPlotSAO(c);
    LookUpSpecialSO(c);
    const qint32 d = c.s.SAODimosCode;
    const bool noneTicked = !c.Box(7) && !c.Box(8);
    if (d == 1193) {
        // This replaces whatever `LookUpSpecialSO` set: zone "Α" gets 0.45, and other zones get
        // 0.40 up to 500 m² and 0.45 above.
        c.SetSpecialSO(c.ZoneBegins("Α") ? 0.45 : c.A() <= 500 ? 0.40 : 0.45);
        c.SetSO(noneTicked ? GrownSO(c, 500) : c.SpecialSO());
    } else if (d == 10058) {
        const double v = c.V();
        // For example, a V of 0.9 gives a Σ.Ο. of 0.25.
        c.SetSO(v < 0.8 ? 0.30 : v <= 1 ? 0.25 : v <= 1.21 ? 0.20 : 0.15);
    } else if (c.s.SAORuleNo == 1 || (d == 58 && c.s.SAORuleNo == 2)) {
        // Growth needs a plot over 500 m², neither box ticked, and a municipality outside 9651 to
        // 9700 and other than 10343.
        const bool grows = c.A() > 500 && noneTicked && !(d >= 9651 && d <= 9700) && d != 10343;
        c.SetSO(grows ? GrownSO(c, 500) : c.SpecialSO());
    }
}

void CalcPublicUseByBands(SAOCalc& c) {
    const qint32 d = c.s.SAODimosCode;
    // For 851 with cb9 ticked, V is fixed at 0.8 and both flags are cleared. The function returns
    // before the particular Σ.Ο. and the Σ.Ο. are touched.
    if (d == 851 && c.Box(9)) {
        c.V() = 0.8;
        c.Flag(1) = false;
        c.Flag(2) = false;
        return;
    }
    if (c.Flag(1)) {
        c.V() = 0.8;
    } else if (c.Flag(2)) {
        // 779 has only three limits. The zero stops the copy, so L5 and F5 keep what the parameter
        // load set.
        const bool town779 = d == 779;
        const std::array<qint32, 4> limits = town779 ? std::array<qint32, 4>{300, 2000, 4000, 0}
                                                     : std::array{1000, 2000, 3000, 4000};
        const std::array<double, 5> factors =
            town779 ? std::array{1.6, 0.6, 0.5, 0.4, 0.0} : std::array{0.6, 0.5, 0.4, 0.3, 0.2};
        for (int i = 0; i < 4 && limits[size_t(i)] != 0; ++i)
            c.L(2 + i) = limits[size_t(i)];
        for (int i = 0; i < 5 && factors[size_t(i)] != 0.0; ++i)
            c.F(1 + i) = factors[size_t(i)];
        // A plot within the first limit takes the first factor: 779 with 250 m² gets 1.6. This
        // branch returns before the 10312 override, the lookup and the Σ.Ο. step.
        if (c.A() <= c.L(2)) {
            c.V() = c.F(1);
            return;
        }
        c.V() = c.BandedBuiltArea(town779 ? 4 : 5) / c.A();
        c.Round3();
    } else {
        // With no box ticked, every limit and factor is cleared first, so nothing from the
        // parameter load reaches the bands below. F5 therefore stays 0 for the five-band call.
        c.s.SAOAreaLimits.fill(0);
        c.s.SAOFactors.fill(0);
        const double a = c.A();
        if ((d >= 16701 && d <= 16799) || d == 20018) {
            c.Flag(1) = false;
            c.Flag(2) = false;
            const std::array<qint32, 4> limits{100, 200, 300, 700};
            const std::array<double, 4> factors{1.0, 0.8, 0.6, 0.4};
            for (int i = 0; i < 4; ++i) {
                c.L(2 + i) = limits[size_t(i)];
                c.F(1 + i) = factors[size_t(i)];
            }
            if (a <= c.L(2)) {
                c.V() = c.F(1);
            } else if (a > c.L(5)) {
                // Above 700 m² the case's maximum built area is spread over the plot instead of
                // the bands.
                c.V() = c.s.SAOMaxBuiltArea / a;
                c.Round2();
            } else {
                c.V() = c.BandedBuiltArea(5) / a;
                c.Round3();
            }
        } else {
            // For example, 400 m² gives 240 / 400 = 0.6, and 1000 m² gives 0.4.
            c.V() = a < 200 ? 1.0 : a < 700 ? 240 / a : 400 / a;
            c.Round3();
        }
    }
    // This overrides V from any branch that reaches it.
    if (d == 10312)
        c.V() = 1.2;
    LookUpSpecialSO(c);
    const int rule = c.s.SAORuleNo;
    // The Σ.Ο. is set only for rule 2, 211 under rule 1, and 292 under rule 3. Growth on this path
    // starts at 550 m², not 500.
    if (!(rule == 2 || (d == 211 && rule == 1) || (d == 292 && rule == 3)))
        return;
    static const CodeRanges kNoGrowth("9701-10004, 10094, 10115, 10172, 10304, 10305, 10312, "
                                      "16701-16800, 20018");
    const bool grows = c.A() > 550 && !c.Box(7) && !c.Box(8) && !kNoGrowth.Contains(d);
    c.SetSO(grows ? GrownSO(c, 550) : c.SpecialSO());
}

} // namespace

// cb7 and cb8 are copied into flags 1 and 2 before either path runs, because the area formulas
// read the flags. The "none ticked" tests read the boxes themselves.
void CalcPublicUseOrTourism(SAOCalc& c) {
    c.ReadPlotArea();
    c.Flag(1) = c.Box(7);
    c.Flag(2) = c.Box(8);
    if (TakesTablePath(c))
        CalcPublicUseByTable(c);
    else
        CalcPublicUseByBands(c);
}
