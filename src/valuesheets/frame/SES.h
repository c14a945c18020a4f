#pragma once

#include <QDialog>
#include <optional>

class TEditFloat;
class QLineEdit;

// "Υπολογισμός Συντελεστή Ειδικών Συνθηκών": the coefficient of a damaged property, 1 − the
// restoration cost ÷ the property's value.
class TfiSES : public QDialog {
    Q_OBJECT
public:
    explicit TfiSES(QWidget* parent = nullptr);

    // The coefficient as shown, with "." as the decimal point; empty after a cancel.
    QString SyntelestisStr;

private:
    void Compute();
    TEditFloat* edDapani;
    TEditFloat* edAxia;
    QLineEdit* edSyntelestis;
};

// Shows the dialog; the coefficient on acceptance, nothing on cancel.
std::optional<double> AskSpecialConditions(QWidget* parent);
