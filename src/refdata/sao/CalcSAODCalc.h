#pragma once

#include <QString>
#include <array>

#include "refdata/sao/CalcSAODState.h"

class TZoneWorkRec;

// What the dialog's boxes hold, as the computations read them and write them back: a
// computation may untick boxes or empty the plot area.
struct SAOBoxes {
    double PlotArea = 0;           // the plot-area box's value; 0 when it is empty
    bool PlotAreaEmptied = false;  // set when a computation empties the box
    std::array<bool, 12> Ticked{}; // [1] to [11]: cb1 to cb11
    // The box among cb1 to cb10 that the user last clicked or entered since the dialog
    // opened, 0 for none. Choice groups that keep one box follow it.
    int Chosen = 0;
};

// The particular Σ.Α.Ο. of the case the state holds, from the boxes and the case's numbers; may
// change the Σ.Ο. and the particular-rules Σ.Ο. of the zone working record. Gives the result
// text: three decimals with "." and one trailing "0" dropped (0.80, 0.667, 0.00). Messages
// (a missing plot area, a certificate notice) go through the prompts.
QString CalcEidikoSAO(SAODialogState& state, SAOBoxes& boxes, TZoneWorkRec& zoneWork);

// The result text of a value.
QString SAOResultText(double value);
// A value with that many decimals and "." as the decimal point, as the dialog hands it on.
QString SAOPointText(double value, int decimals);

// The pieces the per-municipality rules share with the general kinds.
struct SAOCalc {
    SAODialogState& s;
    SAOBoxes& b;
    TZoneWorkRec& zw;

    double& V() { return s.EidikoSAOValue; }
    double A() const { return s.SAOPlotArea; }
    qint32& L(int i) { return s.SAOAreaLimits[size_t(i)]; }
    double& F(int i) { return s.SAOFactors[size_t(i)]; }
    bool& Flag(int i) { return s.SAOCheckFlags[size_t(i)]; }
    bool Box(int i) const { return b.Ticked[size_t(i)]; }
    void Untick(int i) { b.Ticked[size_t(i)] = false; }

    void ReadPlotArea() { s.SAOPlotArea = b.PlotArea; }
    void EmptyPlotArea();
    void ReadCheckFlags();
    bool AreaIsZero();
    // The built area of the bands: band k runs from Lk to Lk+1 with factor Fk, the last one
    // from Ln on.
    double BandedBuiltArea(int bands);
    void Round3();
    void Round2();

    // The zone working record's values the rules read and set.
    QString ZoneLabel() const;
    bool ZoneBegins(const char* letters) const;
    qint32 SAOKeyDimos() const;
    QString SAOLabel() const;
    double SpecialSO() const;
    void SetSpecialSO(double so);
    void SetSO(double so);

    void CalcBandChoice();
    void CalcConditionChoice();
    void CalcAreaAndCondition();
};

// Per-municipality kinds (9, 10 and 16, 17).
void CalcSettlementConditions(SAOCalc& c);
void CalcPublicUseOrTourism(SAOCalc& c);
void CalcAreaStepsPublicUse(SAOCalc& c);

inline const QString kNoPlotAreaText =
    QStringLiteral("Πρέπει να δώσετε την επιφάνεια του οικοπέδου");
