/*
 * A dialog computes the special-conditions coefficient from two typed amounts and hands it back as
 * a number. The constructor lays out the two input edits and a read-only result box, and
 * recomputes whenever either input is left. Accepting recomputes once more and copies the shown
 * text into SyntelestisStr, while cancelling empties it. AskSpecialConditions runs the dialog
 * through Prompts and parses that text.
 */
#include "SES.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

TfiSES::TfiSES(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiSES"_s);
    setWindowTitle(u"Υπολογισμός Συντελεστή Ειδικών Συνθηκών"_s);
    edDapani = new TEditFloat(this);
    edDapani->setObjectName(u"edDapani"_s);
    edAxia = new TEditFloat(this);
    edAxia->setObjectName(u"edAxia"_s);
    edSyntelestis = new QLineEdit(this);
    edSyntelestis->setObjectName(u"edSyntelestis"_s);
    edSyntelestis->setReadOnly(true);
    auto* form = new QFormLayout(this);
    form->addRow(u"Δαπάνη αποκατάστασης :"_s, edDapani);
    form->addRow(u"Αξία ακινήτου :"_s, edAxia);
    form->addRow(u"Συντελεστής :"_s, edSyntelestis);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"Αποδοχή"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btOK"_s);
    buttons->addButton(u"Ακύρωση"_s, QDialogButtonBox::RejectRole)->setObjectName(u"btCancel"_s);
    form->addRow(buttons);
    connect(edDapani, &KVEditBase::Exited, this, &TfiSES::Compute);
    connect(edAxia, &KVEditBase::Exited, this, &TfiSES::Compute);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Compute();
        // Compute runs first, so an amount typed but never left is still counted in the copied
        // text.
        SyntelestisStr = edSyntelestis->text();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        SyntelestisStr.clear();
        reject();
    });
}

void TfiSES::Compute() {
    // A value of zero or less leaves the previous coefficient on screen and never divides.
    if (edAxia->Value <= 0)
        return;
    // Example: a cost of 3000 on a value of 10000 gives 1 − 0.3 = 0.70.
    const double c = RoundTo(1 - edDapani->Value / edAxia->Value, 2);
    // A coefficient that rounds to exactly 0 (cost equal to value) shows an empty box, and any
    // comma from FormatFixed becomes a point.
    edSyntelestis->setText(c == 0.0 ? QString() : FormatFixed(c, 2).replace(u',', u'.'));
}

std::optional<double> AskSpecialConditions(QWidget* parent) {
    TfiSES dialog(parent);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The point is turned back into a comma before parsing, and 0 is the fallback handed to
    // NumberOr, which covers the empty text.
    return NumberOr(QString(dialog.SyntelestisStr).replace(u'.', u','), 0);
}
