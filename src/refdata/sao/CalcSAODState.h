#pragma once

#include <QtGlobal>
#include <array>

// The particular Σ.Α.Ο. rules' values for the case being worked on: one set for the run, written
// by the classification and the parameter load, read by the dialog and the computations.
// The limits, factors and flags are indexed 1 to 10 as the rules number them; [0] is unused.
struct SAODialogState {
    qint32 SAODimosCode = 0;
    quint8 SAORuleNo = 0;
    quint8 SAOCaseKind = 0; // 1 to 19, 0 none
    double EidikoSAOValue = 0;

    std::array<qint32, 11> SAOAreaLimits{}; // m²; kind 6 road widths in centimetres
    std::array<double, 11> SAOFactors{};    // -1.0: a band whose value the area gives
    std::array<bool, 11> SAOCheckFlags{};
    double SAOPlotArea = 0;
    double SAODefaultValue = 0;
    bool SAONoticePending = false;

    double SAOTickedValue = 0;
    double SAOMaxBuiltArea = 0;
    double SAOCaseValue1 = 0;
    double SAOCaseValue2 = 0;
    double SAOCaseValue3 = 0;
    double SAOExtraValue = 0;
    double SAOGardenValue1 = 0;
    double SAOGardenValue2 = 0;
    double SAOHotelValue = 0;
    qint32 SAOCaptionArea = 0;

    bool operator==(const SAODialogState&) const = default;
};

// The case of the run. The layer's owner object (refdata/state/RefDataState) keeps it.
SAODialogState& SAOState();
