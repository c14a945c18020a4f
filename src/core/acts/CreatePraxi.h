#pragma once

#include "core/acts/ActRegister.h"
#include "core/widgets/FinishedDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditInt;
class TMaskEditDate;

// The form that creates an act. It closes with OK once the act is created (and open);
// "Έξοδος" or Esc close it without creating anything. "Δημιουργία" reads the boxes only once
// they hold (BoxExit.h): a refused box stops it, keeping the keyboard.
class TfiCreatePraxi : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiCreatePraxi(QWidget* parent = nullptr);

    // What the boxes hold, as the create command stores it.
    NewActData Values() const;

private:
    void btCreateClick();

    QLineEdit* edPraxiDescr = nullptr;
    TMaskEditDate* edAxiesCalcDate = nullptr;
    QCheckBox* cbAxiesToDate = nullptr;
    TEditInt* edSymbNo = nullptr;
    TMaskEditDate* edSymbDate = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btCreate = nullptr;
    QPushButton* btExit = nullptr;
};
