/*
 * Builds the property tab (the place's text boxes, two check boxes and the starting price) and
 * moves them to and from the building record. User edits and clicks emit Changed. Leaving a place
 * box or the price, or finding the place, emits CalculateNeeded so the host frame computes. Clear
 * runs at the end of construction; it empties the boxes and puts the kind's default price back.
 */
#include "KapaLocation.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records/KapaLayout.h"
#include "core/widgets/GreekKeyEdit.h"
#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"
#include "refdata/address/Address.h"

using namespace Qt::StringLiterals;
namespace L = KapaLayout;

namespace {

struct PlaceBox {
    const char* name;
    const char16_t* caption;
    TextField field;
};

// The order of this table is the order of place_, so FromRecord and ToRecord pair each box with
// its field by index.
constexpr PlaceBox kPlace[] = {
    {"edNomarxia", u"Νομός - Νομαρχία :", L::Nomarxia},
    {"edDimos", u"Δήμος - Κοινότητα :", L::Dimos},
    {"edDimDiam", u"Δημοτικό - Κοινοτικό Διαμέρισμα  :", L::DimDiam},
    {"edThesi", u"Θέση - Τοπονυμία :", L::Thesi},
    {"edDromos", u"Δρόμοι που περιβάλλουν το ακίνητο :", L::Dromos},
    {"edPerimetros", u"Υπόλοιποι δρόμοι ή αριθμός Ο.Τ. :", L::Perimetros},
};

} // namespace

QString KapaLocationTab::Caption() {
    return u"&Ακίνητο"_s;
}

KapaLocationTab::KapaLocationTab(QWidget* host, const QString& defaultPrice, QWidget* parent)
    : QWidget(parent), host_(host), defaultPrice_(defaultPrice) {
    btGetDimo = new QPushButton(u"Βρες τη Γεωγραφική θέση "_s, this);
    btGetDimo->setObjectName(u"btGetDimo"_s);

    auto* gbDimos = new QGroupBox(u"Επιλεγμένη Θέση Ακινήτου"_s, this);
    gbDimos->setObjectName(u"gbDimos"_s);
    auto* form = new QFormLayout(gbDimos);
    for (const PlaceBox& box : kPlace) {
        auto* e = new GreekKeyEdit(gbDimos);
        e->setObjectName(QLatin1String(box.name));
        e->setMaxLength(box.field.capacity);
        form->addRow(QString::fromUtf16(box.caption), e);
        place_ << e;
        // textEdited and clicked fire only on user action, not on setText or setChecked, so
        // loading a record raises no Changed.
        connect(e, &QLineEdit::textEdited, this, &KapaLocationTab::Changed);
        e->installEventFilter(this);
    }
    cbPlateia = new QCheckBox(u"Βλέπει σε εγκεκριμένη πλατεία"_s, gbDimos);
    cbPlateia->setObjectName(u"cbPlateia"_s);
    cbDoyleia = new QCheckBox(
        u"Είναι τυφλό ή επικοινωνεί με δρόμο αποκλειστικά με πραγματική δουλεία διόδου"_s, gbDimos);
    cbDoyleia->setObjectName(u"cbDoyleia"_s);
    form->addRow(cbPlateia);
    form->addRow(cbDoyleia);
    for (QCheckBox* c : {cbPlateia, cbDoyleia})
        connect(c, &QCheckBox::clicked, this, &KapaLocationTab::Changed);

    auto* gbPrice = new QGroupBox(this);
    auto* price = new QHBoxLayout(gbPrice);
    edEkkinisi = new TEditFloat(gbPrice);
    edEkkinisi->setObjectName(u"edEkkinisi"_s);
    edEkkinisi->SetDecimalDigits(2);
    edEkkinisi->setMaxLength(NumberTextField::capacity);
    edEkkinisi->setMaximumWidth(160);
    auto* priceLabel = new QLabel(u"Τιμή Εκκίνησης :"_s, gbPrice);
    priceLabel->setBuddy(edEkkinisi);
    price->addWidget(priceLabel);
    price->addWidget(edEkkinisi);
    price->addWidget(new QLabel(u"€"_s, gbPrice));
    price->addStretch(1);
    connect(edEkkinisi, &QLineEdit::textEdited, this, &KapaLocationTab::Changed);
    // Leaving the price box computes, as leaving a place box does through the event filter.
    connect(edEkkinisi, &KVEditBase::Exited, this, &KapaLocationTab::CalculateNeeded);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(btGetDimo);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(gbDimos);
    layout->addWidget(gbPrice);
    layout->addStretch(1);
    connect(btGetDimo, &QPushButton::clicked, this, &KapaLocationTab::btGetDimoClick);
    // Clear needs every box built above, so it runs last.
    Clear();
}

bool KapaLocationTab::eventFilter(QObject* watched, QEvent* event) {
    // Another window (a message, a menu) taking the keyboard is no leaving of the box.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus moving within the window, by Tab, a click or the sheet's keys, computes; losing it
        // to another window or a popup does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Q_EMIT CalculateNeeded();
    }
    // The event is never consumed, so the box still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}

double KapaLocationTab::Ekkinisi() const {
    return edEkkinisi->Value;
}

QWidget* KapaLocationTab::FirstField() const {
    // The button, not a place box, is the tab's first field.
    return btGetDimo;
}

void KapaLocationTab::btGetDimoClick() {
    // The host frame is passed to the place chooser, and a calculation is asked for after it
    // returns.
    SelectKoinotita(host_);
    Q_EMIT CalculateNeeded();
}

void KapaLocationTab::FromRecord(const RecordImage& image) {
    for (int i = 0; i < place_.size(); ++i)
        place_[i]->setText(image.Get(kPlace[i].field));
    cbPlateia->setChecked(image.Get(L::Plateia));
    cbDoyleia->setChecked(image.Get(L::Doyleia));
    // The price is loaded as text, so an empty stored price stays empty rather than falling back
    // to the default.
    edEkkinisi->setText(image.Get(L::Ekkinisi));
}

void KapaLocationTab::ToRecord(RecordImage& image) const {
    for (int i = 0; i < place_.size(); ++i)
        image.Set(kPlace[i].field, place_[i]->text());
    image.Set(L::Plateia, cbPlateia->isChecked());
    image.Set(L::Doyleia, cbDoyleia->isChecked());
    image.Set(L::Ekkinisi, edEkkinisi->text());
}

void KapaLocationTab::Clear() {
    for (QLineEdit* e : place_)
        e->clear();
    cbPlateia->setChecked(false);
    cbDoyleia->setChecked(false);
    // A new sheet starts with the kind's default price, which is empty when the kind has none.
    edEkkinisi->setText(defaultPrice_);
}
