/*
 * Builds one person's tab of a sheet and a tab widget that holds several of them, and moves each
 * slot's boxes to and from a record image at the slot's offset. A slot's ownership combo, birth
 * date and age boxes recompute the age and tenths through PersonRules and emit CalculateNeeded.
 * The sheet then passes its value down through PersonTabs::ApplyValue. party_ holds the party
 * edits in kParty order, which ToRecord and FromRecord rely on to pair each edit with its field.
 * PersonTabs forwards its slots' signals and keeps each tab's caption in step with the surname.
 */
#include "PersonSlot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "core/common/Common.h"
#include "core/parties/CustPictures.h"
#include "core/parties/CustProcs.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/PersonRules.h"
#include "core/sheets/UnshownFigures.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

// The party's texts in SheetPerson order, with their boxes' stems, lengths and labels.
struct PartyText {
    const char* stem;
    TextField field;
    const char16_t* caption;
};
// The order matters: party_[0] must be the surname, since BigName reads it, and the entries are
// laid out two per grid row.
const PartyText kParty[] = {
    {"edBigName", SheetPerson::BigName, u"Επώνυμο / ία"},
    {"edName", SheetPerson::Name, u"Όνομα"},
    {"edFName", SheetPerson::FName, u"Πατρώνυμο"},
    {"edAFM", SheetPerson::AFM, u"Α.Φ.Μ."},
    {"edAdress", SheetPerson::Adress, u"Διεύθυνση (οδός Αριθ.)"},
    {"edZipCity", SheetPerson::ZipCity, u"Ταχ Κώδ. - Πόλη"},
    {"edPhone", SheetPerson::Phone, u"Αριθ. Τηλεφώνου"},
    {"edTaytNum", SheetPerson::TaytNum, u"Αρ. Αστ. Ταυτότητας"},
    {"edJob", SheetPerson::Job, u"Επάγγελμα"},
    {"edDOYEisod", SheetPerson::DOYEisod, u"Δ.Ο.Υ. Φορ. Εισοδήματος"},
};

// An item's index is the ownership kind stored in the record; there are five items to match
// PersonRules::KindCount.
const char16_t* const kKinds[] = {u"Πλήρης Κυριότητα", u"Ψιλή Κυριότητα", u"Επικαρπία",
                                  u"Ψιλή Κυριότητα  με επκ/τή Ν.Π.", u"Επικαρπία  με επκ/τή Ν.Π."};

QString Named(const char* stem, int n) {
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

// Every child gets its stem followed by the slot number as its object name, e.g. "edPososto1" for
// the first slot.
PersonSlot::PersonSlot(int n, QWidget* sheet, QWidget* parent)
    : QWidget(parent), n_(n), sheet_(sheet) {
    setObjectName(Named("tbYpox", n));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Kept hidden. Its textChanged marks a change even when a register pick fills it, and the edit
    // button reads its Value.
    edCustCode = new TEditInt(this);
    edCustCode->setObjectName(Named("edCustCode", n));
    edCustCode->hide();
    connect(edCustCode, &QLineEdit::textChanged, this, &PersonSlot::Changed);

    int row = 0;
    for (int i = 0; i < int(std::size(kParty)); ++i) {
        const PartyText& p = kParty[i];
        QLineEdit* e = PartyEdit(p.stem, p.field.capacity, QString::fromUtf16(p.caption));
        // Even entries go in columns 0 and 1, odd entries in columns 2 and 3, so the ten texts
        // fill grid rows 0 to 4.
        const int r = row + i / 2, c = (i % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf16(p.caption), this), r, c);
        grid->addWidget(e, r, c + 1);
    }
    row += int(std::size(kParty)) / 2;

    // The four party buttons.
    auto* buttons = new QHBoxLayout;
    // The icons are indexed in the order of pictures below.
    const std::array<QIcon, 4>& icons = PartyButtonIcons();
    const struct {
        const char* stem;
        const QIcon& icon;
        const char16_t* hint;
    } pictures[] = {
        {"imFindAndGetCust", icons[0], u"Αναζήτηση πελάτη και συμπλήρωση των στοιχείων"},
        {"imAddCust", icons[1], u"Προσθήκη νέου συναλλασσόμενου"},
        {"imEditCust", icons[2], u"Επεξεργασία συναλλασσόμενου"},
        {"imClearCust", icons[3], u"Καθάρισμα στοιχείων συναλλασσόμενου"},
    };
    QList<QToolButton*> tools;
    for (const auto& p : pictures) {
        auto* b = new QToolButton(this);
        b->setObjectName(Named(p.stem, n));
        b->setIcon(p.icon);
        b->setIconSize(QSize(24, 24));
        b->setToolTip(QString::fromUtf16(p.hint));
        b->setFocusPolicy(Qt::TabFocus); // Tab reaches them, Enter presses them
        buttons->addWidget(b);
        tools << b;
    }
    buttons->addStretch(1);
    connect(tools[0], &QToolButton::clicked, this, [this] {
        // The constant and the slot number go to the register call as they stand. PartyPicked lets
        // PersonTabs renew the tab captions from the new surname.
        PickCust(sheet_, 41, n_);
        Q_EMIT PartyPicked();
    });
    connect(tools[1], &QToolButton::clicked, this, [this] {
        AddCust(sheet_, 41, n_);
        Q_EMIT PartyAdded();
    });
    connect(tools[2], &QToolButton::clicked, this, [this] {
        // Needs a chosen customer; with a code of 0 or below the button does nothing.
        if (edCustCode->Value > 0)
            EditCust(sheet_, 41, n_, edCustCode->Value);
    });
    connect(tools[3], &QToolButton::clicked, this, [this] { ClearCust(sheet_, n_); });
    grid->addLayout(buttons, row++, 0, 1, 4);

    edPososto = new TEditFloat(this);
    edPososto->setObjectName(Named("edPososto", n));
    // The percentage takes five decimals and no more characters than its stored field holds.
    edPososto->SetDecimalDigits(5);
    edPososto->setMaxLength(SheetPerson::Pososto.capacity);
    connect(edPososto, &QLineEdit::textEdited, this, &PersonSlot::Changed);
    // textEdited fires only for the user's typing, unlike the party edits' textChanged. Leaving
    // the box asks for a new calculation.
    connect(edPososto, &KVEditBase::Exited, this, &PersonSlot::CalculateNeeded);
    edAxia = new TEditFloat(this);
    edAxia->setObjectName(Named("edAxia", n));
    // Filled only by ApplyValue, hence the read-only look.
    SetReadOnlyLook(edAxia);
    edAxiaMeridioy = new TEditFloat(this);
    edAxiaMeridioy->setObjectName(Named("edAxiaMeridioy", n));
    SetReadOnlyLook(edAxiaMeridioy);
    grid->addWidget(new QLabel(u"Ποσοστό Ακινήτου"_s, this), row, 0);
    grid->addWidget(edPososto, row, 1);
    grid->addWidget(new QLabel(u"Συνολική Αξία Ακινήτου"_s, this), row, 2);
    grid->addWidget(edAxia, row++, 3);
    grid->addWidget(new QLabel(u"Αξία Μεριδίου"_s, this), row, 2);
    grid->addWidget(edAxiaMeridioy, row, 3);

    cbKyriotita = new QComboBox(this);
    cbKyriotita->setObjectName(Named("cbKyriotita", n));
    for (const char16_t* k : kKinds)
        cbKyriotita->addItem(QString::fromUtf16(k));
    cbKyriotita->setCurrentIndex(0);
    // activated fires only on the user's choice, so the setCurrentIndex calls in Clear and
    // FromRecord do not run KyriotitaSelect.
    connect(cbKyriotita, &QComboBox::activated, this, &PersonSlot::KyriotitaSelect);
    grid->addWidget(new QLabel(u"Κυριότητα"_s, this), row, 0);
    grid->addWidget(cbKyriotita, row++, 1);

    edEpikDate = new TMaskEditDate(this);
    edEpikDate->setObjectName(Named("edEpikDate", n));
    connect(edEpikDate, &QLineEdit::textEdited, this, &PersonSlot::Changed);
    connect(edEpikDate, &KVEditBase::Exited, this, &PersonSlot::EpikDateExit);
    lbEpikDate = new QLabel(u"Ημ.γέν. επικαρπωτή"_s, this);
    lbEpikDate->setObjectName(Named("lbEpikDate", n));
    edAge = new TEditInt(this);
    edAge->setObjectName(Named("edAge", n));
    connect(edAge, &QLineEdit::textEdited, this, &PersonSlot::Changed);
    connect(edAge, &KVEditBase::Exited, this, &PersonSlot::CalculateNeeded);
    lbAge = new QLabel(u"Ηλικία Επικαρπωτή"_s, this);
    lbAge->setObjectName(Named("lbAge", n));
    grid->addWidget(lbEpikDate, row, 0);
    grid->addWidget(edEpikDate, row, 1);
    grid->addWidget(lbAge, row, 2);
    grid->addWidget(edAge, row++, 3);

    auto* tenths = new QHBoxLayout;
    lbEpikdekata1 = new QLabel(u"("_s, this);
    lbEpikdekata1->setObjectName(QStringLiteral("lbEpikdekata1%1").arg(n));
    edEpikdekata = new TEditInt(this);
    edEpikdekata->setObjectName(Named("edEpikdekata", n));
    SetReadOnlyLook(edEpikdekata);
    edEpikdekata->setMaximumWidth(40);
    lbEpikdekata2 = new QLabel(u"/ 10 )"_s, this);
    lbEpikdekata2->setObjectName(QStringLiteral("lbEpikdekata2%1").arg(n));
    tenths->addWidget(lbEpikdekata1);
    tenths->addWidget(edEpikdekata);
    tenths->addWidget(lbEpikdekata2);
    tenths->addStretch(1);
    grid->addLayout(tenths, row++, 1);
    grid->setRowStretch(row, 1);
    // Starts as full ownership, which hides the date, age and tenths boxes and zeros them.
    SetOwnershipControls(0);
}

QLineEdit* PersonSlot::PartyEdit(const char* stem, int maxLength, const QString& caption) {
    auto* e = new QLineEdit(this);
    e->setObjectName(Named(stem, n_));
    // Only a pick from the register fills it.
    SetReadOnlyLook(e);
    e->setMaxLength(maxLength);
    e->setAccessibleName(caption);
    connect(e, &QLineEdit::textChanged, this, &PersonSlot::Changed);
    // party_ grows in call order, which the constructor keeps in kParty order.
    party_ << e;
    return e;
}

QString PersonSlot::BigName() const {
    return party_[0]->text();
}

int PersonSlot::Kind() const {
    return cbKyriotita->currentIndex();
}

void PersonSlot::KyriotitaSelect() {
    SetOwnershipControls(Kind());
    Q_EMIT Changed();
    Q_EMIT CalculateNeeded();
}

void PersonSlot::EpikDateExit() {
    // The age comes from the shown birth date at the act's valuation date, and the tenths from
    // that age for the current kind.
    const int age = PersonRules::AgeAt(edEpikDate->displayText(), Core().CurPraxi.AxiesCalcDate());
    edAge->SetValue(age);
    edEpikdekata->SetValue(PersonRules::Tenths(Kind(), age));
    Q_EMIT CalculateNeeded();
}

void PersonSlot::SetOwnershipControls(int kind) {
    // An out-of-range index, such as -1 from an empty combo, leaves every box as it is.
    if (kind < 0 || kind >= PersonRules::KindCount)
        return;
    const bool age = PersonRules::ShowsAge(kind), tenths = PersonRules::ShowsTenths(kind);
    for (QWidget* w : {static_cast<QWidget*>(edEpikDate), static_cast<QWidget*>(lbEpikDate),
                       static_cast<QWidget*>(edAge), static_cast<QWidget*>(lbAge)})
        w->setVisible(age);
    for (QWidget* w : {static_cast<QWidget*>(edEpikdekata), static_cast<QWidget*>(lbEpikdekata1),
                       static_cast<QWidget*>(lbEpikdekata2)})
        w->setVisible(tenths);
    // For a kind that shows the age, the age is recomputed from the shown date, replacing one
    // typed by hand. For any other kind the date is cleared and the age and tenths become 0.
    const PersonRules::Ownership o =
        PersonRules::OwnershipOf(kind, edEpikDate->displayText(), Core().CurPraxi.AxiesCalcDate());
    if (!o.keepsBirthDate)
        edEpikDate->SetDate(QString());
    edAge->SetValue(o.age);
    edEpikdekata->SetValue(o.tenths);
}

void PersonSlot::ApplyValue(double value) {
    // Uses the age box's current value, so PersonTabs::ApplyValue runs SetOwnershipControls first
    // to bring that value in line with the date.
    const PersonRules::Values v =
        PersonRules::ShareValues(value, edPososto->Value, Kind(), edAge->Value);
    edAxia->SetValue(v.axia);
    edAxiaMeridioy->SetValue(v.axiaMeridioy);
}

QString PersonSlot::WhyShareNotStorable() const {
    // Tests the texts as the boxes show them, the same test ApplyValue in PersonRules makes on the
    // record.
    return PersonRules::ShareNotKept(PersonRules::OwnerName(BigName(), n_), edAxia->text(),
                                     edAxiaMeridioy->text());
}

QWidget* PersonSlot::ShareBox() const {
    return edPososto;
}

void PersonSlot::ToRecord(RecordImage& image, int start) const {
    image.Set(At(start, SheetPerson::Code), edCustCode->Value);
    // party_[i] pairs with kParty[i].field only because both follow kParty order.
    for (int i = 0; i < int(std::size(kParty)); ++i)
        image.Set(At(start, kParty[i].field), party_[i]->text());
    image.Set(At(start, SheetPerson::Pososto), edPososto->text());
    image.Set(At(start, SheetPerson::Axia), edAxia->text());
    image.Set(At(start, SheetPerson::AxiaMeridioy), edAxiaMeridioy->text());
    image.Set(At(start, SheetPerson::Kyriotita), Kind());
    image.Set(At(start, SheetPerson::EpikDate), edEpikDate->ShownDateText());
    image.Set(At(start, SheetPerson::Age), edAge->Value);
    image.Set(At(start, SheetPerson::EpikDekata), edEpikdekata->Value);
}

void PersonSlot::Clear() {
    edCustCode->SetValue(0);
    for (QLineEdit* e : party_)
        e->clear();
    for (TEditFloat* e : {edPososto, edAxia, edAxiaMeridioy})
        e->SetValue(0);
    // Emits no activated, so the boxes' visibility stays as it was.
    cbKyriotita->setCurrentIndex(0);
    edEpikDate->SetDate(QString());
    edAge->SetValue(0);
    edEpikdekata->SetValue(0);
}

void PersonSlot::FromRecord(const RecordImage& image, int start) {
    edCustCode->SetValue(image.Get(At(start, SheetPerson::Code)));
    for (int i = 0; i < int(std::size(kParty)); ++i)
        party_[i]->setText(image.Get(At(start, kParty[i].field)));
    edPososto->setText(image.Get(At(start, SheetPerson::Pososto)));
    edAxia->setText(image.Get(At(start, SheetPerson::Axia)));
    edAxiaMeridioy->setText(image.Get(At(start, SheetPerson::AxiaMeridioy)));
    const int kind = image.Get(At(start, SheetPerson::Kyriotita));
    // A stored kind outside 0..4 shows as full ownership. Visibility is not updated here; the next
    // PersonTabs::ApplyValue does that through SetOwnershipControls.
    cbKyriotita->setCurrentIndex(kind >= 0 && kind < PersonRules::KindCount ? kind : 0);
    edEpikDate->SetDate(image.Get(At(start, SheetPerson::EpikDate)));
    edAge->SetValue(image.Get(At(start, SheetPerson::Age)));
    edEpikdekata->SetValue(image.Get(At(start, SheetPerson::EpikDekata)));
}

// ---------------------------------------------------------------------------------------

PersonTabs::PersonTabs(int count, int first, QWidget* sheet, QWidget* parent)
    : QWidget(parent), tabs_(new QTabWidget(this)), first_(first) {
    tabs_->setObjectName(u"PageControl2"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    // Slots are numbered from 1, and a slot's tab index is its number minus 1.
    for (int n = 1; n <= count; ++n) {
        auto* slot = new PersonSlot(n, sheet, tabs_);
        tabs_->addTab(slot, QString());
        slots_ << slot;
        connect(slot, &PersonSlot::Changed, this, &PersonTabs::Changed);
        connect(slot, &PersonSlot::CalculateNeeded, this, &PersonTabs::CalculateNeeded);
        connect(slot, &PersonSlot::PartyPicked, this, &PersonTabs::SetYpoxTabCaptions);
    }
    SetYpoxTabCaptions();
}

int PersonTabs::Start(const PersonSlot* slot) const {
    // E.g. slot 3 starts at first_ + 2 × SheetPerson::Size.
    return first_ + SheetPerson::Size * (slot->Number() - 1);
}

void PersonTabs::SetYpoxTabCaptions() {
    for (PersonSlot* slot : slots_) {
        const QString name = slot->BigName();
        // The same fallback caption that PersonRules::OwnerName gives messages.
        tabs_->setTabText(slot->Number() - 1,
                          name.isEmpty() ? u"%1ος Υπόχρεος"_s.arg(slot->Number()) : name);
    }
}

void PersonTabs::ApplyValue(double value) {
    // All the controls are brought up to date first, so each slot's age box is current before
    // ShareValues reads it.
    for (PersonSlot* slot : slots_)
        slot->SetOwnershipControls(slot->Kind());
    for (PersonSlot* slot : slots_)
        slot->ApplyValue(value);
}

void PersonTabs::ToRecord(RecordImage& image) const {
    for (PersonSlot* slot : slots_)
        slot->ToRecord(image, Start(slot));
}

bool PersonTabs::ComputedFiguresFit() {
    // Stops at the first slot that does not fit, tells the user at that slot's percentage box, and
    // returns false.
    for (PersonSlot* slot : slots_) {
        const QString said = slot->WhyShareNotStorable();
        if (said.isEmpty())
            continue;
        TellFigureNotKept(slot->ShareBox(), said);
        return false;
    }
    return true;
}

void PersonTabs::FromRecord(const RecordImage& image) {
    for (PersonSlot* slot : slots_)
        slot->FromRecord(image, Start(slot));
    // The party edits now hold the record's surnames, so the captions are renewed.
    SetYpoxTabCaptions();
}

void PersonTabs::Clear() {
    for (PersonSlot* slot : slots_)
        slot->Clear();
}
