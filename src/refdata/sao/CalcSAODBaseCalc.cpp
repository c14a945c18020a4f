/*
 * SAOCalc works at once on the dialog state s, the screen boxes b and the zone working record zw.
 * The steps here copy ticks into working flags, empty the plot area, test it for zero, sum the
 * banded built area and round. The choice computations then set the value and, for some key
 * municipality codes, the record's Σ.Ο. from the zone label or the value. Ticks narrowed here
 * reach the screen through b.Ticked.
 */
#include "refdata/sao/CalcSAODCalc.h"

#include <algorithm>

#include "platform/services/Prompts.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/zonework/ZoneWork.h"

// The steps the rules share, and the three computations that several kinds use.

void SAOCalc::EmptyPlotArea() {
    // Clears the area in both the state and the boxes. PlotAreaEmptied lets the dialog clear its
    // box too.
    s.SAOPlotArea = 0;
    b.PlotArea = 0;
    b.PlotAreaEmptied = true;
}

void SAOCalc::ReadCheckFlags() {
    // Box 11 is never copied; only 1 to 10 are.
    for (int k = 1; k <= 10; ++k)
        Flag(k) = Box(k);
}

bool SAOCalc::AreaIsZero() {
    if (A() != 0.0) // exact: an empty box reads as 0
        return false;
    // A zero area also zeroes V(), so callers that return right away leave 0.
    V() = 0;
    return true;
}

double SAOCalc::BandedBuiltArea(int bands) {
    double built = 0;
    // Trace with L(1)=0, L(2)=500, F(1)=0.5, F(2)=0.4, bands=2 and A()=700. The loop adds
    // 0.5·(500−0)=250, then the last band adds 0.4·(700−500)=80, giving 330.
    for (int k = 1; k <= bands - 1; ++k) {
        if (A() <= L(k))
            break;
        built += F(k) * (std::min(A(), double(L(k + 1))) - L(k));
    }
    if (bands >= 1 && A() > L(bands))
        built += F(bands) * (A() - L(bands));
    return built;
}

void SAOCalc::Round3() {
    RoundEidikoSAO(s);
}

void SAOCalc::Round2() {
    V() = RoundSAO2(V());
}

QString SAOCalc::ZoneLabel() const {
    return zw.Image.Get(LocationLayout::ResZone);
}

bool SAOCalc::ZoneBegins(const char* letters) const {
    return ZoneLabel().startsWith(QString::fromUtf8(letters));
}

qint32 SAOCalc::SAOKeyDimos() const {
    return zw.SAOKey().DimCode;
}

QString SAOCalc::SAOLabel() const {
    return zw.Image.Get(LocationLayout::ResSAO);
}

double SAOCalc::SpecialSO() const {
    return zw.Image.Get(ZoneWorkLayout::EidikoSO);
}

void SAOCalc::SetSpecialSO(double so) {
    zw.Image.Set(ZoneWorkLayout::EidikoSO, so);
}

void SAOCalc::SetSO(double so) {
    zw.Image.Set(LocationLayout::ResSO, so);
}

// Kinds 3 and 6, and five municipalities of kind 9: the boxes are one choice. The box the
// user last clicked or entered decides when it is ticked (cb1 when there is none), so the
// result is the same on screen, off-screen and in tests.
void SAOCalc::CalcBandChoice() {
    ReadPlotArea();
    V() = s.SAODefaultValue;
    ReadCheckFlags();
    // A chosen_ outside 1 to 10, such as 0 before any click, falls back to cb1.
    const int chosen = b.Chosen >= 1 && b.Chosen <= 10 ? b.Chosen : 1;
    // If the chosen box is ticked, it alone stays ticked. Otherwise every tick stays, and the
    // lowest ticked box decides below.
    if (Flag(chosen))
        for (int k = 1; k <= 10; ++k)
            Flag(k) = k == chosen;
    for (int k = 1; k <= 10; ++k)
        b.Ticked[size_t(k)] = Flag(k);
    for (int k = 1; k <= 10; ++k) {
        if (!Flag(k))
            continue;
        V() = F(k);
        // For SAODimosCode 10116 the second box gives 100 over the area instead of its factor, so
        // area 400 gives 0.25. A zero area gives 0 with a warning.
        if (s.SAODimosCode == 10116 && k == 2) {
            if (A() > 0) {
                V() = 100 / A();
            } else {
                V() = 0;
                ShowMessage(kNoPlotAreaText, PromptKind::Warning);
            }
        }
        break;
    }
    // The record's Σ.Ο. is then set from the zone label's leading letters for 1440 and 1446, or
    // from the computed value for 10108 and 10110.
    switch (SAOKeyDimos()) {
    case 1440:
        if (ZoneBegins("Α") || ZoneBegins("Β"))
            SetSO(0.55);
        else if (ZoneBegins("Γ") || ZoneBegins("Δ"))
            SetSO(0.30);
        break;
    case 1446: {
        static const std::pair<const char*, double> kZones[] = {
            {"Α", 0.85}, {"Β", 0.50}, {"Γ", 0.55}, {"Δ", 0.50}, {"Ε", 0.60}, {"ΣΤ", 0.55}};
        for (const auto& [zone, so] : kZones)
            if (ZoneBegins(zone)) {
                SetSO(so);
                break;
            }
        break;
    }
    case 10108:
    case 10110:
        // Windows of ±0.01 absorb rounding. For example, 0.8 sets 0.20, while 0.9 sets nothing.
        if (V() >= 0.79 && V() <= 0.81)
            SetSO(0.20);
        else if (V() >= 0.99 && V() <= 1.01)
            SetSO(0.30);
        else if (V() >= 1.09 && V() <= 1.11)
            SetSO(0.40);
        break;
    default:
        break;
    }
}

void SAOCalc::CalcConditionChoice() {
    Flag(1) = Box(7);
    V() = Flag(1) ? s.SAOTickedValue : s.SAODefaultValue;
}

void SAOCalc::CalcAreaAndCondition() {
    ReadPlotArea();
    Flag(1) = Box(7);
    if (Flag(1)) {
        V() = s.SAOTickedValue;
        // A ticked condition takes the ticked value and empties the area, so no band is computed.
        EmptyPlotArea();
        return;
    }
    if (AreaIsZero())
        return;
    // Up to L(2) the first factor holds. Above it, the band sum over the area applies, e.g.
    // 330/700 ≈ 0.471 before rounding.
    if (A() <= L(2)) {
        V() = F(1);
        return;
    }
    V() = BandedBuiltArea(FactorCount(s)) / A();
    Round3();
}
