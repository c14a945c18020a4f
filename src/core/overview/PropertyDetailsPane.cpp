/*
 * Builds the detail pane of a saved sheet: ten value labels, the first beside the heading and the
 * other nine in a two-column grid under captions. Show copies details[0] to details[9] into the
 * labels by index, Clear empties them, and Text reads one back.
 */
#include "PropertyDetailsPane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/overview/OverviewStyle.h"
#include "core/widgets/ElidedLabel.h"

using namespace Qt::StringLiterals;

PropertyDetailsPane::PropertyDetailsPane(QWidget* parent) : QFrame(parent) {
    setObjectName(u"pnAkinitaDetails"_s);
    StyleDetailPane(this);

    auto* title = new QLabel(u"Λεπτομέρειες Φύλλου Υπολογισμού Αντικειμενικής Αξίας :"_s, this);
    title->setObjectName(u"lbAkinitaTitle"_s);
    StyleTitle(title);
    // Label 0 is a plain QLabel so that it can wrap; labels 1 to 9 are ElidedLabel. All ten are
    // plain text and selectable with the mouse.
    for (int n = 0; n < 10; ++n) {
        // The sheet's name wraps; the other values end in "…" when long.
        labels_[n] = n == 0 ? new QLabel(this) : new ElidedLabel(this);
        labels_[n]->setObjectName(u"lb%1"_s.arg(n));
        labels_[n]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        labels_[n]->setTextFormat(Qt::PlainText);
        labels_[n]->setWordWrap(n == 0);
        StyleValue(labels_[n]);
    }
    // Label 0 is restyled after StyleValue, so it ends up navy like the heading beside it.
    StyleTitle(labels_[0]);

    static const char16_t* const captions[] = {
        u"Εντυπο υπολογισμού Αξίας  :", u"Νομαρχία  :",  u"Δήμος  :",  u"Δημοτικό Διαμέρισμα :",
        u"Οδός - Αριθμός  :",           u"Επιφάνεια  :", u"Όροφος  :", u"Ειδικές Συνθήκες  :",
        u"Αντικειμενική Αξία  :"};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    // captions[n - 1] pairs with labels_[n]: label 1 sits in grid row 0 under the first caption,
    // and label 9 in row 8 under the value caption.
    for (int n = 1; n < 10; ++n) {
        auto* caption = new QLabel(QString::fromUtf16(captions[n - 1]), this);
        StyleCaption(caption);
        grid->addWidget(caption, n - 1, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(labels_[n], n - 1, 1, Qt::AlignTop);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(title);
    titleRow->addWidget(labels_[0], 1);
    layout->addLayout(titleRow);
    layout->addSpacing(10);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void PropertyDetailsPane::Show(const PropertyDetails& details) {
    for (int n = 0; n < 10; ++n)
        labels_[n]->setText(details[n]);
}

void PropertyDetailsPane::Clear() {
    for (QLabel* label : labels_)
        label->clear();
}

// An index outside 0 to 9 returns an empty string instead of reading past the array.
QString PropertyDetailsPane::Text(int n) const {
    return n >= 0 && n < 10 ? labels_[n]->text() : QString();
}
