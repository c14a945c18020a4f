#pragma once

#include <QString>
#include <span>

#include "refdata/sao/CalcSAODState.h"

// Which particular Σ.Α.Ο. rule a block falls under, from its municipality and SAO code alone.
// Rule codes are "D" and a digit ("D1" to "D9"), or a few municipalities' Roman codes.

enum SAOCaseKinds : quint8 {
    NoticeOnly = 1,
    AreaBandChoice = 3,
    ConditionChoice = 4,
    AreaSteps = 5,
    RoadWidthChoice = 6,
    AreaAndCondition = 7,
    AreaStepsMinPlot = 8,
    SettlementConditions = 9,
    PublicUseOrTourism = 10,
    DenseQuarterChoice = 11,
    FrontGardenChoice = 12,
    FixedValue = 13,
    AreaStepsCeiling = 14,
    AreaStepsTourism = 15,
    PublicUseOrTourismAlt = 16,
    AreaStepsPublicUse = 17,
    BuiltAreaBands = 18,
    AreaCeiling = 19,
};

inline const QString kNoSAOCaseText =
    QStringLiteral("Δεν υπάρχει ειδικό ΣΑΟ στην περίπτωση που εξετάζετε");

// Sets the case's municipality, rule number and kind in the state (its value to 0) and gives
// the message to show instead of the dialog: the "no case" message, or the notice of a kind-1
// case. An empty text means the dialog is to be prepared and shown.
QString ClassifySAOCase(SAODialogState& state, qint32 dimosCode, const QString& saoCode);

// The notice shown instead of the dialog for a kind-1 case of that municipality.
QString SAONoticeText(qint32 dimosCode);

// Whether the block dialog offers its "Ειδικό ΣΑΟ" button for the code. Its list differs
// from the classification on purpose: 189 and 16200 get the button and then no case, 16400
// gets a case but no button.
bool SAOButtonShows(qint32 dimosCode, const QString& saoCode);

// The 0-based position of the first 0 among the values, 0 when none is 0. Over the factors
// F1 to F10 that is the number of factors a case sets.
int FirstZeroIndex(std::span<const double> values);
inline int FactorCount(const SAODialogState& s) {
    return FirstZeroIndex(std::span(s.SAOFactors).subspan(1));
}

// Three and two decimals, halves up, the way the rules round: Int(v × 1000 + 0.5) / 1000.
double RoundSAO3(double v);
double RoundSAO2(double v);
inline void RoundEidikoSAO(SAODialogState& s) {
    s.EidikoSAOValue = RoundSAO3(s.EidikoSAOValue);
}
