#include "CreatePraxi.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/Common.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/WaitCursor.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

TfiCreatePraxi::TfiCreatePraxi(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiCreatePraxi"_s);
    setWindowTitle(u"Δημιουργία Συμβολαιογραφικής Πράξης"_s);

    edPraxiDescr = new QLineEdit(this);
    edPraxiDescr->setObjectName(u"edPraxiDescr"_s);
    edPraxiDescr->setMaxLength(70);
    auto* descrRow = new QFormLayout;
    descrRow->addRow(u"Σύντομη Περιγραφή Πράξης :"_s, edPraxiDescr);

    auto* dates = new QGroupBox(u"Ημερομηνίες υπολογισμού Αξιών (παλαιότητας κλπ)"_s, this);
    auto* note = new QLabel(u"Δώστε την ημερομηνία με βάση την οποία θα υπολογίζονται οι αξίες "
                            u"των ακινήτων  εντός της πράξης. Τα ήδη αποθηκευμένα ακίνητα θα "
                            u"επανυπολογιστούν αυτόματα"_s,
                            dates);
    note->setWordWrap(true);
    edAxiesCalcDate = new TMaskEditDate(dates);
    edAxiesCalcDate->setObjectName(u"edAxiesCalcDate"_s);
    edAxiesCalcDate->SetDate(Today().toString(u"yyyy/MM/dd"_s));
    cbAxiesToDate = new QCheckBox(u"Σημερινή ημερομηνία"_s, dates);
    cbAxiesToDate->setObjectName(u"cbAxiesToDate"_s);
    cbAxiesToDate->hide();
    auto* datesLayout = new QVBoxLayout(dates);
    datesLayout->addWidget(note);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(edAxiesCalcDate);
    dateRow->addWidget(cbAxiesToDate);
    dateRow->addStretch(1);
    datesLayout->addLayout(dateRow);

    auto* deed = new QGroupBox(u"Συμβόλαιο"_s, this);
    edSymbNo = new TEditInt(deed);
    edSymbNo->setObjectName(u"edSymbNo"_s);
    edSymbDate = new TMaskEditDate(deed);
    edSymbDate->setObjectName(u"edSymbDate"_s);
    auto* deedLayout = new QFormLayout(deed);
    deedLayout->addRow(u"Αρ. Συμβολαίου :"_s, edSymbNo);
    deedLayout->addRow(u"Ημερομηνία συμβολαίου :"_s, edSymbDate);

    auto* notes = new QGroupBox(u"Παρατηρήσεις  - Σχόλια"_s, this);
    Memo1 = new QPlainTextEdit(notes);
    Memo1->setObjectName(u"Memo1"_s);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(Memo1);

    btCreate = new QPushButton(u"Δημιουργία"_s, this);
    btCreate->setObjectName(u"btCreate"_s);
    btExit = new QPushButton(u"Έξοδος"_s, this);
    btExit->setObjectName(u"btExit"_s);
    // Enter moves between the boxes; it presses no button by itself.
    for (QPushButton* b : {btCreate, btExit})
        b->setAutoDefault(false);
    connect(btCreate, &QPushButton::clicked, this, &TfiCreatePraxi::btCreateClick);
    connect(btExit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btCreate);
    buttons->addWidget(btExit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(descrRow);
    layout->addWidget(dates);
    layout->addWidget(deed);
    layout->addWidget(notes, 1);
    layout->addLayout(buttons);

    for (QWidget* w : {static_cast<QWidget*>(edPraxiDescr), static_cast<QWidget*>(edSymbNo),
                       static_cast<QWidget*>(edSymbDate)})
        InstallFieldKeys(w); // Esc is the dialog's own cancel
}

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
    const NewActData values = Values();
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
}
