/*
 * Builds the K1 dialog from two area boxes and a third box that shows the result. Leaving either
 * area box runs Calculate, which passes both values to CalcEidikoK, shows the figure and copies it
 * into TelikoK. PresetPlotArea fills the plot area and recomputes at once, so TelikoK is current
 * even if the user leaves no box.
 */
#include "EidK.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "refdata/zone/SpecialCoefCalc.h"
#include "refdata/zone/SpecialDialogParts.h"

using namespace Qt::StringLiterals;

TfiEidikoK::TfiEidikoK(QWidget* parent)
    : FinishedDialog(parent), edEpifania1(NumberBox(u"edEpifania1"_s, 2)),
      edEpifania2(NumberBox(u"edEpifania2"_s, 2)), edNewSyntK(NumberBox(u"edNewSyntK"_s, 2, true)) {
    setObjectName(u"fiEidikoK"_s);
    setWindowTitle(u"Υπολογισμός Ειδικού  Κ"_s);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Επιφάνεια ισογείου που προσμετρήθηκε στο Σ.Δ."_s), 0, 0);
    grid->addWidget(edEpifania1, 0, 1);
    grid->addWidget(new QLabel(u"Επιφάνεια οικοπέδου"_s), 1, 0);
    grid->addWidget(edEpifania2, 1, 1);
    grid->addWidget(new QLabel(u"Κ1  = "_s), 2, 0, Qt::AlignRight);
    grid->addWidget(edNewSyntK, 2, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = AcceptCancelRow(this, u"BitBtn1"_s, u"BitBtn2"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        TextLabel(u"Ως Κ1 λαμβάνεται το ποσοστό κάλυψης του οικοπέδου που έχει πραγματοποιηθεί από "
                  u"επιφάνεια προσμετρημένη στο Σ.Δ. ή αυτό που προκύπτει από την πράξη σύστασης "
                  u"οριζόντιας ιδιοκτησίας, δηλ. :"_s));
    layout->addLayout(grid);
    layout->addWidget(
        TextLabel(u"Για τον υπολογισμό του Κ1, ως επιφάνεια ισογείου σε αυθαίρετο κτίσμα :"_s));
    layout->addWidget(TextLabel(u"α) με κύρια χρήση κατοικίας ή επαγγελματικής στέγης, λογίζεται "
                                u"η κάλυψη ισογείου που έχει πραγματοποιηθεί"_s));
    layout->addWidget(TextLabel(u"β) με χρήση αποθήκης, λογίζεται το μηδέν (0)"_s));
    layout->addStretch();
    layout->addLayout(buttons);

    // Calculate runs when a box is left, not on each keystroke, so TelikoK can lag behind a box
    // still being edited.
    connect(edEpifania1, &KVEditBase::Exited, this, &TfiEidikoK::Calculate);
    connect(edEpifania2, &KVEditBase::Exited, this, &TfiEidikoK::Calculate);
    InstallFieldKeys(this);
    resize(560, 300);
}

void TfiEidikoK::PresetPlotArea(double area) {
    edEpifania2->SetValue(area);
    // Recomputing here keeps TelikoK consistent with the preset area even when the dialog is
    // accepted without any box being left.
    Calculate();
}

FinishedDialog::Figure TfiEidikoK::Result() const {
    // edEpifania1 is the box named as the one where a figure too large for the sheet is to be
    // mended.
    return {TelikoK, edEpifania1};
}

void TfiEidikoK::Calculate() {
    edNewSyntK->SetValue(CalcEidikoK(edEpifania1->Value, edEpifania2->Value));
    // TelikoK is read back from the box after SetValue, so it holds what the box shows rather than
    // CalcEidikoK's own return value.
    TelikoK = edNewSyntK->Value;
}
