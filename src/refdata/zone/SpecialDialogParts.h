#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class TEditFloat;

// Pieces the particular coefficient dialogs share.

// A number box of the run's format, named, with its decimals; a result box is read-only.
TEditFloat* NumberBox(const QString& name, int decimals, bool result = false);
// A label that wraps, for the dialogs' explanations.
QLabel* TextLabel(const QString& text, const QString& name = QString());
// The row of "Αποδοχή" (the default button, closing with OK) and "Ακύρωση" (closing with
// Cancel, as Esc does), at the right.
QHBoxLayout* AcceptCancelRow(QDialog* dialog, const QString& acceptName, const QString& cancelName);
