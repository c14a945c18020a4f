#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditInt;
class TMaskEditDate;

// The act overview's general page: the act's own data and its notes, saved by
// "Αποθήκευση / Ενημέρωση των Γενικών στοιχείων". A save that changes the valuation date
// recalculates the act's saved sheets.
class ActGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit ActGeneralPage(QWidget* parent = nullptr);

    // The boxes from CurPraxi, the notes from the act's file.
    void Load();
    void btSaveGenikaClick();

    QLabel* lbIlvaroCrDate = nullptr;
    QLabel* lbIlvaroID = nullptr;
    QLineEdit* edPraxiDescr = nullptr;
    TMaskEditDate* edAxiesCalcDate = nullptr;
    QCheckBox* cbAxiesToDate = nullptr;
    TEditInt* edSymbNo = nullptr;
    TMaskEditDate* edSymbDate = nullptr;
    QPlainTextEdit* mmIlvaroDetails = nullptr;
    QPushButton* btSaveGenika = nullptr;

Q_SIGNALS:
    // The saved sheets now hold other values.
    void SheetsRecalculated();
};
