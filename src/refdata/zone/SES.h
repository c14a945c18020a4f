#pragma once

#include <optional>

#include "core/widgets/FinishedDialog.h"

class QLabel;
class QPushButton;
class TEditFloat;
class TEditReal;

// "Υπολογισμός Συντελεστή Ειδικών Συνθηκών": 1 − restoration cost / value of the property,
// recomputed when either box is left. Above 0 it is the coefficient; 0 gives none; below 0
// (the cost exceeds the value) there is no coefficient: only the plot share's value counts,
// and the plot-share box and button are enabled. SyntelestisStr is the coefficient as a text
// with "." as the decimal point ("0.75"), empty when there is none and after Cancel.
class TfiSES : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiSES(QWidget* parent = nullptr);

    QString SyntelestisStr;
    // The coefficient as the dialog hands it on (0 when there is none), with the cost's box,
    // where a figure too large for the sheet is mended.
    Figure Result() const;

private:
    void edDapaniExit();

    TEditFloat* const edDapani;
    TEditFloat* const edAxia;
    TEditFloat* const edSyntelestis;
    TEditFloat* const edAxiaOikopedoy;
    QLabel* const lbAxiaOikopedoy;
    QLabel* const lbOikopNote;
    QPushButton* const btOikop;
};

// Shows the dialog; the coefficient on acceptance (0 when it gives none), nothing on cancel.
// «Αποδοχή» refuses a coefficient that the sheet's box into (its line, which the message calls
// caption) cannot hold.
std::optional<double> AskSpecialConditions(QWidget* parent, const TEditReal* into,
                                           const QString& caption);
