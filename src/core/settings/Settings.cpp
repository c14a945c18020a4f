/*
 * Builds the settings dialog: a category list on the left and a tab widget with the general
 * start-up options and server addresses, the notary's details, and the act-types page. Choosing a
 * row calls ChooseCategory, which shows that page's tab alone. The two general check boxes write
 * or remove marker files as they toggle, and they undo the tick if writing fails. The notary
 * details and the addresses are saved only by their own buttons. The constructor wires the
 * handlers before it fills the boxes, so setting boxes from existing markers runs those handlers.
 */
#include "Settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/office/Markers.h"
#include "core/office/NotaryRecord.h"
#include "core/online/OnlineSettings.h"
#include "core/settings/ActTypesPage.h"
#include "core/state/CoreState.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// A box about as wide as the field it fills.
QLineEdit* Edit(const QString& name, int capacity, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(capacity);
    // The width allows six average characters beyond the capacity: a capacity of 20 gives a box at
    // most 26 characters wide.
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * (capacity + 6));
    return edit;
}

} // namespace

TfiSettings::TfiSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiSettings"_s);
    setWindowTitle(u"Ρυθμίσεις"_s);

    auto* categories = new QGroupBox(u"Κατηγορίες ρυθμίσεων"_s, this);
    lbSettings = new QListWidget(categories);
    lbSettings->setObjectName(u"lbSettings"_s);
    lbSettings->addItems(
        {u"Γενικά"_s, u"Στοιχεία Συμβολαιογράφου"_s, u"Παραμετροποίηση πράξεων"_s});
    lbSettings->setFixedWidth(200);
    lbSettings->setSpacing(2);
    auto* categoriesLayout = new QVBoxLayout(categories);
    categoriesLayout->addWidget(lbSettings);

    pgSettings = new QTabWidget(this);
    pgSettings->setObjectName(u"pgSettings"_s);
    pgSettings->addTab(BuildGeneralPage(), u"Γενικά"_s);
    pgSettings->addTab(BuildNotaryPage(), u"Στοιχεία Συμβολαιογράφου"_s);
    // The act-types page fills its own list, and the constructor calls its FillPraxiTypes once the
    // dialog is built.
    ActTypes = new ActTypesPage;
    ActTypes->setObjectName(u"tbsettings3"_s);
    pgSettings->addTab(ActTypes, u"Παραμετροποίηση πράξεων"_s);

    btClose = new QPushButton(u"Έξοδος"_s, this);
    btClose->setObjectName(u"btClose"_s);
    btClose->setAutoDefault(false);
    // Exit only accepts the dialog, and ShowSettings does not read the result.
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* columns = new QHBoxLayout;
    columns->addWidget(categories);
    columns->addWidget(pgSettings, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(860, 520);

    // Enter and Down lead to the next control, Up to the previous one; Enter on a button
    // presses it.
    QList<QWidget*> fields{edBigName1, edName1,  edAFM1,           edEdra1,
                           edAdress1,  edphone1, cbAutoUpdateSymb, btSaveSymb};
    // The act types' buttons and feature boxes.
    for (QAbstractButton* b : ActTypes->findChildren<QAbstractButton*>())
        fields << b;
    InstallFieldKeysOn(fields);
    // The address boxes form a chain of their own, separate from the notary page's chain.
    InstallFieldKeysOn({edUpdateServer, edVideoServer, btSaveServers});
    // The notary's details go onto the pages in the record's code page; the addresses are
    // written to a file of our own and keep any letter.
    KeepAnyLetter(edUpdateServer);
    KeepAnyLetter(edVideoServer);
    HoldBoxesToCodePage(this);

    // Row 0 of the list is category 1, hence row + 1.
    connect(lbSettings, &QListWidget::currentRowChanged, this,
            [this](int row) { ChooseCategory(row + 1); });
    // The auto-update marker is present while the box is unticked, so ticking removes the marker
    // and unticking writes it.
    connect(cbAutoCheckUpdate, &QCheckBox::toggled, this,
            [this](bool checked) { MarkerClicked(cbAutoCheckUpdate, AutocheckMarker, !checked); });
    // The last-work marker follows the tick directly: it is present while the box is ticked.
    connect(cbOpenatLastPraxi, &QCheckBox::toggled, this,
            [this](bool checked) { MarkerClicked(cbOpenatLastPraxi, OpenPraxiMarker, checked); });

    // Category 1, the general page, is shown first.
    ChooseCategory(1);
    FillNotaryPage();
    ActTypes->FillPraxiTypes();
    // Setting a box runs its handler, as a click would: an existing marker is written again.
    if (MarkerExists(AutocheckMarker))
        cbAutoCheckUpdate->setChecked(false);
    if (MarkerExists(OpenPraxiMarker))
        cbOpenatLastPraxi->setChecked(true);
}

QWidget* TfiSettings::BuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tbsettings1"_s);
    cbAutoCheckUpdate = new QCheckBox(u"Αυτόματος έλεγχος νέας έκδοσης"_s, page);
    cbAutoCheckUpdate->setObjectName(u"cbAutoCheckUpdate"_s);
    // The box is ticked by default, which means no marker; the constructor unticks it if the
    // marker exists.
    cbAutoCheckUpdate->setChecked(true);
    cbOpenatLastPraxi = new QCheckBox(u"Άνοιγμα του προγράμματος στην τελευταία εργασία"_s, page);
    cbOpenatLastPraxi->setObjectName(u"cbOpenatLastPraxi"_s);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(cbAutoCheckUpdate);
    layout->addWidget(cbOpenatLastPraxi);
    layout->addWidget(BuildServerBox(page));
    layout->addStretch(1);
    return page;
}

QWidget* TfiSettings::BuildServerBox(QWidget* page) {
    auto* box =
        new QGroupBox(u"Διευθύνσεις του server (για νέες εκδόσεις και βίντεο βοήθειας)"_s, page);
    box->setObjectName(u"gbServers"_s);
    edUpdateServer = new QLineEdit(box);
    edUpdateServer->setObjectName(u"edUpdateServer"_s);
    edVideoServer = new QLineEdit(box);
    edVideoServer->setObjectName(u"edVideoServer"_s);
    for (QLineEdit* edit : {edUpdateServer, edVideoServer})
        edit->setPlaceholderText(u"https://…"_s);
    btSaveServers = new QPushButton(u"Αποθήκευση διευθύνσεων"_s, box);
    btSaveServers->setObjectName(u"btSaveServers"_s);
    btSaveServers->setAutoDefault(false);
    connect(btSaveServers, &QPushButton::clicked, this, &TfiSettings::btSaveServersClick);
    // The boxes start with what ReadOnlineAddresses returns at the time the box is built.
    const OnlineAddresses stored = ReadOnlineAddresses();
    edUpdateServer->setText(stored.Update);
    edVideoServer->setText(stored.Videos);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(u"Νέες εκδόσεις :"_s, edUpdateServer);
    form->addRow(u"Βίντεο βοήθειας :"_s, edVideoServer);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btSaveServers);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return box;
}

void TfiSettings::btSaveServersClick() {
    QString error;
    // Both addresses are saved together. On failure, the error text that SaveOnlineAddresses
    // filled in is shown as an error.
    if (SaveOnlineAddresses({edUpdateServer->text(), edVideoServer->text()}, &error))
        ShowMessage(u"Οι διευθύνσεις του server αποθηκεύτηκαν."_s);
    else
        ShowMessage(error, PromptKind::Error);
}

QWidget* TfiSettings::BuildNotaryPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tbsettings2"_s);
    edBigName1 = Edit(u"edBigName1"_s, NotaryLayout::BigName.capacity, page);
    edName1 = Edit(u"edName1"_s, NotaryLayout::Name.capacity, page);
    // The AFM box is a TEditAFM capped at the record's AFM capacity and given the name box's
    // maximum width.
    edAFM1 = new TEditAFM(page);
    edAFM1->setObjectName(u"edAFM1"_s);
    edAFM1->setMaxLength(NotaryLayout::AFM.capacity);
    edAFM1->setMaximumWidth(edName1->maximumWidth());
    edEdra1 = Edit(u"edEdra1"_s, NotaryLayout::Edra.capacity, page);
    edAdress1 = Edit(u"edAdress1"_s, NotaryLayout::Adress.capacity, page);
    edphone1 = Edit(u"edphone1"_s, NotaryLayout::Phone.capacity, page);
    cbAutoUpdateSymb = new QCheckBox(u"Αυτόματη ενημέρωση των στοιχείων στα έντυπα"_s, page);
    cbAutoUpdateSymb->setObjectName(u"cbAutoUpdateSymb"_s);
    btSaveSymb = new QPushButton(u"Αποθήκευση"_s, page);
    btSaveSymb->setObjectName(u"btSaveSymb"_s);
    btSaveSymb->setAutoDefault(false);
    connect(btSaveSymb, &QPushButton::clicked, this, &TfiSettings::btSaveSymbClick);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(u"Επώνυμο :"_s, edBigName1);
    form->addRow(u"Όνομα :"_s, edName1);
    form->addRow(u"ΑΦΜ :"_s, edAFM1);
    form->addRow(u"Έδρα :"_s, edEdra1);
    form->addRow(u"Διεύθυνση :"_s, edAdress1);
    form->addRow(u"Τηλέφωνο :"_s, edphone1);
    // An empty label puts the check box in the field column, under the edits.
    form->addRow(QString(), cbAutoUpdateSymb);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btSaveSymb);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

void TfiSettings::ChooseCategory(int n) {
    // Looks up the page by its object name; when none matches, nothing changes.
    auto* page = FindByName<QWidget>(pgSettings, u"tbSettings%1"_s.arg(n));
    const int index = page ? pgSettings->indexOf(page) : -1;
    if (index < 0)
        return;
    {
        // Signals are blocked while the list row is set, because currentRowChanged would otherwise
        // call ChooseCategory again.
        const QSignalBlocker block(lbSettings);
        lbSettings->setCurrentRow(n - 1);
    }
    pgSettings->setCurrentIndex(index);
    // Every other tab is hidden, so the tab bar shows only the chosen page and the list is the way
    // between pages.
    for (int i = 0; i < pgSettings->count(); ++i)
        pgSettings->setTabVisible(i, i == index);
}

void TfiSettings::FillNotaryPage() {
    // The boxes show the notary record as it is held in memory in the core state.
    const TNotaryRec& r = Core().NotaryRecord;
    edBigName1->setText(r.BigName());
    edName1->setText(r.Name());
    edAFM1->setText(r.AFM());
    edEdra1->setText(r.Edra());
    edAdress1->setText(r.Adress());
    edphone1->setText(r.Phone());
    cbAutoUpdateSymb->setChecked(r.AutoUpdateSymb());
}

void TfiSettings::btSaveSymbClick() {
    // If ConfirmAfmForSave declines the AFM, nothing is changed in memory or on file.
    if (!ConfirmAfmForSave(edAFM1->text()))
        return;
    TNotaryRec& r = Core().NotaryRecord;
    // The record in memory is updated field by field before it is saved.
    r.SetBigName(edBigName1->text());
    r.SetName(edName1->text());
    r.SetAFM(edAFM1->text());
    r.SetEdra(edEdra1->text());
    r.SetAdress(edAdress1->text());
    r.SetPhone(edphone1->text());
    r.SetAutoUpdateSymb(cbAutoUpdateSymb->isChecked());
    QString error;
    if (SaveNotaryRecord(&error))
        ShowMessage(u"Η αποθήκευση των στοιχείων του συμβολαιογράφου ολοκληρώθηκε με επιτυχία."_s);
    else
        ShowMessage(u"Δεν ήταν δυνατή η αποθήκευση των στοιχείων του συμβολαιογράφου.\n"_s + error,
                    PromptKind::Error);
    // Memory holds exactly what the file holds.
    LoadNotaryRecord();
}

void TfiSettings::MarkerClicked(QCheckBox* box, const QString& marker, bool present) {
    QString error;
    // On success nothing is shown, because the box already matches the file.
    if (SetMarker(marker, present, &error))
        return;
    ShowMessage(error, PromptKind::Error);
    // The file is as it was: so is the box.
    const QSignalBlocker block(box);
    box->setChecked(!box->isChecked());
}

void ShowSettings(QWidget* parent) {
    // The dialog lives on the stack for the modal run, and its result is not read.
    TfiSettings settings(parent);
    Prompts().Exec(settings);
}
