#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TEditInt;
class TMaskEditDate;

// The boxes of an act's own data, as the create form and the act overview's general page both
// show them: the description, the valuation date with its note, the deed's number and date,
// and the notes. Each box carries the name the system gives it; each form places the groups
// and labels the description in its own way. The description and the notes keep any letter
// once the form holds its boxes (HoldBoxesToCodePage).
struct ActDataBoxes {
    QLineEdit* edPraxiDescr = nullptr;
    QGroupBox* dates = nullptr;
    TMaskEditDate* edAxiesCalcDate = nullptr;
    QCheckBox* cbAxiesToDate = nullptr; // hidden, never ticked
    QGroupBox* deed = nullptr;
    TEditInt* edSymbNo = nullptr;
    TMaskEditDate* edSymbDate = nullptr;
    QGroupBox* notes = nullptr;
    QPlainTextEdit* notesMemo = nullptr;
};

// The two forms caption the dates' group differently and name the notes memo differently.
ActDataBoxes BuildActDataBoxes(QWidget* parent, const QString& datesCaption,
                               const QString& notesMemoName);
