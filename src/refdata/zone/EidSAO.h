#pragma once

#include "core/widgets/FinishedDialog.h"

class TEditFloat;

// "Υπολογισμός Ειδικού ΣΑΟ": a plot's SAO when floors were not counted in the building
// coefficient (SAO*), or when buildable area was transferred to the plot (SAO**). Every input
// box recomputes when left; TelikoSAO is SAO** when there is one, else SAO*, to 4 decimals.
// The caller may preset the tables' SAO and the plot area, and reads TelikoSAO after OK.
class TfiEidikoSAO : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiEidikoSAO(QWidget* parent = nullptr);

    void Preset(double sao, double plotArea);
    double TelikoSAO = 0;
    // TelikoSAO, with the first box of the case it comes from, where a figure too large for the
    // sheet is mended.
    Figure Result() const;

private:
    void Calculate();

    TEditFloat* const edEidSAO;
    TEditFloat* const edEpif1;
    TEditFloat* const edEidEpifania;
    TEditFloat* const edTelikoSAO1;
    TEditFloat* const edEidSAO1;
    TEditFloat* const edEpif2;
    TEditFloat* const edEpif3;
    TEditFloat* const edEidEpifania1;
    TEditFloat* const edTelikoSAO2;
};
