#pragma once

#include <QString>

// The arithmetic of the particular coefficient dialogs, without their windows.

// Rounding to 2 decimals as the particular plot coefficient does it: the whole part of
// value x 100 + 0.5, over 100.
double RoundSO2(double value);

// The particular Σ.Ο. of TfiEidikoSo for the block's municipality and the engine's flags.
struct EidikoSoInput {
    int municipality = 0;
    QString zone;
    double so = 0;     // Σ.Ο. as the engine left it
    double baseSO = 0; // the particular-rules SO
    bool flag1 = false;
    bool flag2 = false;
    bool art1 = false;    // the smaller minimum plot
    bool art2 = false;    // the larger minimum plot
    bool pre1923 = false; // settlement older than 1923
    double plotArea = 0;
};
struct EidikoSoResult {
    double so = 0;
    double baseSO = 0;
};
EidikoSoResult CalcEidikoSoDialog(const EidikoSoInput& in);
// Whether the plot area counts for that input, so the dialog must have one.
bool EidikoSoNeedsArea(const EidikoSoInput& in);

// SAO* (case a) and SAO** (case b) of TfiEidikoSAO, each to 4 decimals, and the result: SAO**
// when it is above 0, else SAO*.
struct EidikoSAOInput {
    double sao = 0, notCounted = 0, plotArea = 0;                          // case a
    double sao1 = 0, notCounted2 = 0, transferred = 0, benefitingArea = 0; // case b
};
struct EidikoSAOResult {
    double sao1 = 0;
    double sao2 = 0;
    double teliko = 0;
};
EidikoSAOResult CalcEidikoSAO(const EidikoSAOInput& in);

// K1 of TfiEidikoK: ground-floor area over plot area, to 2 decimals; 0 without a plot area.
// Not limited to 1.
double CalcEidikoK(double groundFloorArea, double plotArea);

// The particular-conditions coefficient of TfiSES: 1 − cost / value, to 2 decimals; 0 without a
// value. Above 0 it is the coefficient; 0 gives none; below 0 only the plot share counts.
double CalcSES(double cost, double value);
