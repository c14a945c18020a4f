/*
 * Builds the act-creation form from the shared act data boxes, a description row and two buttons.
 * On "Δημιουργία" it checks the dates and the description, then hands what the boxes hold to
 * CreateAct. It closes with OK only when CreateAct succeeds; otherwise it shows the reason and
 * stays open.
 */
#include "CreatePraxi.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/acts/ActDataBoxes.h"
#include "core/common/Common.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/WaitCursor.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

TfiCreatePraxi::TfiCreatePraxi(QWidget* parent) : FinishedDialog(parent) {
    setObjectName(u"fiCreatePraxi"_s);
    setWindowTitle(u"Δημιουργία Συμβολαιογραφικής Πράξης"_s);

    const ActDataBoxes boxes =
        BuildActDataBoxes(this, u"Ημερομηνίες υπολογισμού Αξιών (παλαιότητας κλπ)"_s, u"Memo1"_s);
    edPraxiDescr = boxes.edPraxiDescr;
    edAxiesCalcDate = boxes.edAxiesCalcDate;
    // The valuation date starts as today, in the stored "yyyy/MM/dd" form that LoadCurPraxi also
    // checks.
    edAxiesCalcDate->SetDate(Today().toString(u"yyyy/MM/dd"_s));
    cbAxiesToDate = boxes.cbAxiesToDate;
    edSymbNo = boxes.edSymbNo;
    edSymbDate = boxes.edSymbDate;
    Memo1 = boxes.notesMemo;
    auto* descrRow = new QFormLayout;
    descrRow->addRow(u"Σύντομη Περιγραφή Πράξης :"_s, edPraxiDescr);

    btCreate = new QPushButton(u"Δημιουργία"_s, this);
    btCreate->setObjectName(u"btCreate"_s);
    btExit = new QPushButton(u"Έξοδος"_s, this);
    btExit->setObjectName(u"btExit"_s);
    // Enter moves between the boxes; it presses no button by itself.
    for (QPushButton* b : {btCreate, btExit})
        b->setAutoDefault(false);
    connect(btCreate, &QPushButton::clicked, this, &TfiCreatePraxi::btCreateClick);
    DiscardsWindow(btExit, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btCreate);
    buttons->addWidget(btExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(descrRow);
    layout->addWidget(boxes.dates);
    layout->addWidget(boxes.deed);
    layout->addWidget(boxes.notes, 1);
    layout->addLayout(buttons);

    // Esc is the dialog's own cancel.
    InstallFieldKeysOn({edPraxiDescr, edSymbNo, edSymbDate}, HeldKeys::CtrlAloneStops);
    HoldBoxesToCodePage(this);
}

// Copies each box's current content; the notes come as plain text with their line breaks kept.
NewActData TfiCreatePraxi::Values() const {
    NewActData d;
    d.descr = edPraxiDescr->text();
    d.calcDate = edAxiesCalcDate->ShownDateText();
    d.symbNo = edSymbNo->Value;
    d.symbDate = edSymbDate->ShownDateText();
    d.notes = Memo1->toPlainText();
    return d;
}

void TfiCreatePraxi::btCreateClick() {
    RunFinished(this, [this] {
        // Each return below leaves the form open with what was typed; only a created act reaches
        // accept().
        if (!CheckDates(this))
            return;
        const NewActData values = Values();
        // The description is the one box required here; an empty one stops before CreateAct is
        // called.
        if (values.descr.isEmpty()) {
            ShowMessage(u"Δεν έχετε δώσει περιγραφή της Πράξης"_s);
            return;
        }
        QString error;
        bool created = false;
        {
            WaitCursor wait;
            created = CreateAct(values, &error);
        }
        if (!created) {
            ShowMessage(error, PromptKind::Error);
            return;
        }
        accept();
    });
}
