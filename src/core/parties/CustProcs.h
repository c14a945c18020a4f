#pragma once

#include <QString>

class QWidget;

// The party procedures of the work forms: beside each party slot a form offers find, add,
// edit and clear. Form is the calling work form (its name chooses the boxes, see
// CustHandOver.h), index the party number of the clicked picture. Mode 41 hands the party to
// the form, and so does 31 for PickCust; with any other mode the dialogs still run and the
// register is still changed, but nothing reaches the form. The register is left closed and
// unfiltered whatever happens.

// A party chosen in the parties list.
void PickCust(QWidget* form, qint32 mode, qint32 index);
// A new party entered and saved.
void AddCust(QWidget* form, qint32 mode, qint32 index);
// The party with that code changed and handed back; nothing when it is not an active party.
void EditCust(QWidget* form, qint32 mode, qint32 index, qint32 code);
// Slot n of a value sheet emptied, its code 0.
void ClearCust(QWidget* form, qint32 n);

// The parties list shown in the order of indexName; true with the chosen party's code. Says
// "Δεν υπάρχουν αποθηκευμένοι πελάτες" when the office has no register.
bool ChooseCust(const QString& indexName, qint32* code);
// The active party with that code from the register into form; false when there is none.
bool HandCustToForm(qint32 code, QWidget* form, qint32 index);
