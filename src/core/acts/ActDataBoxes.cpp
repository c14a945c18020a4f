/*
 * Creates the description edit and three group boxes for an act's own data, all parented to the
 * given widget, and returns pointers to them. Each group's inner layout is already set, so the
 * caller only places the groups and labels the description. The valuation-date check box is made
 * but hidden at once. The notes memo takes the object name the caller passes.
 */
#include "ActDataBoxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/widgets/CodePageGuard.h"
#include "core/widgets/KVEdits.h"

using namespace Qt::StringLiterals;

ActDataBoxes BuildActDataBoxes(QWidget* parent, const QString& datesCaption,
                               const QString& notesMemoName) {
    ActDataBoxes b;
    b.edPraxiDescr = new QLineEdit(parent);
    b.edPraxiDescr->setObjectName(u"edPraxiDescr"_s);
    // This length limit is separate from the minimum width set below, so changing one does not
    // change the other.
    b.edPraxiDescr->setMaxLength(70);
    // Room for at least 50 capitals, the usual way a description is typed.
    b.edPraxiDescr->setMinimumWidth(
        b.edPraxiDescr->fontMetrics().horizontalAdvance(QString(50, u'Ε')) + 12);

    b.dates = new QGroupBox(datesCaption, parent);
    auto* note = new QLabel(u"Δώστε την ημερομηνία με βάση την οποία θα υπολογίζονται οι αξίες "
                            u"των ακινήτων  εντός της πράξης. Τα ήδη αποθηκευμένα ακίνητα θα "
                            u"επανυπολογιστούν αυτόματα"_s,
                            b.dates);
    note->setWordWrap(true);
    b.edAxiesCalcDate = new TMaskEditDate(b.dates);
    b.edAxiesCalcDate->setObjectName(u"edAxiesCalcDate"_s);
    b.edAxiesCalcDate->SetTwoDigitYear(true);
    b.cbAxiesToDate = new QCheckBox(u"Σημερινή ημερομηνία"_s, b.dates);
    b.cbAxiesToDate->setObjectName(u"cbAxiesToDate"_s);
    // It still sits in the date row, so showing it later puts it beside the date edit without any
    // change to the layout.
    b.cbAxiesToDate->hide();
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(b.edAxiesCalcDate);
    dateRow->addWidget(b.cbAxiesToDate);
    dateRow->addStretch(1);
    // Constructing the layout with the group as its parent installs it as the group's layout, so
    // the note and the date row fill the box.
    auto* datesLayout = new QVBoxLayout(b.dates);
    datesLayout->addWidget(note);
    datesLayout->addLayout(dateRow);

    b.deed = new QGroupBox(u"Συμβόλαιο"_s, parent);
    b.edSymbNo = new TEditInt(b.deed);
    b.edSymbNo->setObjectName(u"edSymbNo"_s);
    b.edSymbDate = new TMaskEditDate(b.deed);
    b.edSymbDate->setObjectName(u"edSymbDate"_s);
    b.edSymbDate->SetTwoDigitYear(true);
    auto* deedLayout = new QFormLayout(b.deed);
    deedLayout->addRow(u"Αρ. Συμβολαίου :"_s, b.edSymbNo);
    deedLayout->addRow(u"Ημερομηνία συμβολαίου :"_s, b.edSymbDate);

    b.notes = new QGroupBox(u"Παρατηρήσεις  - Σχόλια"_s, parent);
    b.notesMemo = new CodePageMemo(b.notes);
    b.notesMemo->setObjectName(notesMemoName);
    // The act's row and its notes file keep any letter.
    KeepAnyLetter(b.edPraxiDescr);
    KeepAnyLetter(b.notesMemo);
    auto* notesLayout = new QVBoxLayout(b.notes);
    notesLayout->addWidget(b.notesMemo);
    // The Qt parents own every widget made here; the returned struct only points at them.
    return b;
}
