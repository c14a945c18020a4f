#pragma once

#include <QStringList>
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

    // The boxes from CurPraxi, the notes from the act's file or those kept for its next opening.
    void Load();
    // The description, the dates, the deed's number or the notes differ from what was loaded
    // or last saved.
    bool Modified() const;
    // Before the page goes: with unsaved changes, asks whether to save them (Ναι saves,
    // Όχι discards, Άκυρο stays). True when the page may go.
    bool CloseQuery();

Q_SIGNALS:
    // The saved sheets now hold other values.
    void SheetsRecalculated();

private:
    // True when the act's data were saved; a refused box stops it first (BoxExit.h). The close
    // question's Ναι saves through it too.
    bool btSaveGenikaClick();
    bool Save();
    // What the boxes show, to tell a change from the loaded values.
    QStringList Shown() const;

    QLabel* lbIlvaroCrDate = nullptr;
    QLabel* lbIlvaroID = nullptr;
    QLineEdit* edPraxiDescr = nullptr;
    TMaskEditDate* edAxiesCalcDate = nullptr;
    QCheckBox* cbAxiesToDate = nullptr;
    TEditInt* edSymbNo = nullptr;
    TMaskEditDate* edSymbDate = nullptr;
    QPlainTextEdit* mmIlvaroDetails = nullptr;
    QPushButton* btSaveGenika = nullptr;
    QStringList saved_;
    // The shown path of a notes file that is only shown, never saved from here (too long to show
    // whole, or unreadable); empty when the notes are edited here.
    QString keptNotes_;
};
