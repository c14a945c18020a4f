#pragma once

#include "core/widgets/FinishedDialog.h"

class TEditFloat;

// "Υπολογισμός Ειδικού  Κ": K1, the plot's covered share, from the ground-floor area counted in
// the building coefficient and the plot area; it may exceed 1. Each box recomputes when left;
// the caller may preset the plot area and reads TelikoK after OK.
class TfiEidikoK : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiEidikoK(QWidget* parent = nullptr);

    void PresetPlotArea(double area);
    double TelikoK = 0;
    // TelikoK, with the box a figure too large for the sheet is mended in.
    Figure Result() const;

private:
    void Calculate();

    TEditFloat* const edEpifania1;
    TEditFloat* const edEpifania2;
    TEditFloat* const edNewSyntK;
};
