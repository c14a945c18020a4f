/*
 * Shows a dialog listing the act's saved sheets of one family, with a preview of the selected
 * sheet and buttons to export it to PDF, delete it or open it. Show reads the rows, runs the
 * dialog and, only when it closes with 1, opens the chosen sheet through OpenSaved. Selecting a
 * row parses its hidden key into SelKind and SelAA and loads that saved sheet for the preview. The
 * dialog closes with 1 from the open button or a double-click, and with 2 from the exit button or
 * after a deletion.
 */
#include "FYAAList.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/parties/CustHandOver.h"
#include "core/state/CoreState.h"
#include "core/widgets/RowList.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "valuesheets/list/SavedFyaaPdf.h"

using namespace Qt::StringLiterals;

namespace {

// The dialog's caption and the open button's text for one family.
struct ListTexts {
    const char16_t* caption;
    const char16_t* open;
};

// Aaghs, and any value the switch does not list, falls through to the field-sheet texts after the
// switch.
ListTexts TextsOf(SheetFamily family) {
    switch (family) {
    case SheetFamily::Fyaa:
        return {u"Κατάλογος φύλλων υπολογισμού αντικειμενικών αξιών",
                u"Άνοιγμα του φύλλου υπολογισμού αξίας"};
    case SheetFamily::Kapa:
        return {u"Κατάλογος εντύπων υπολογισμού αξίας κτισμάτων",
                u"Άνοιγμα του εντύπου αξίας κτίσματος (Κ)"};
    case SheetFamily::Aaghs:
        break;
    }
    return {u"Κατάλογος εντύπων υπολογισμού αξίας αγροτεμαχίων",
            u"Άνοιγμα του εντύπου αξίας αγροτεμαχίου"};
}

// Sets the object name the label is known by.
QLabel* Named(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

TfiFYAAList::TfiFYAAList(SheetFamily family, const std::vector<SavedSheetRow>& rows,
                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"fiFYAAList"_s);
    const ListTexts texts = TextsOf(family);
    setWindowTitle(QString::fromUtf16(texts.caption));
    resize(1000, 560);

    // One table row for each saved row, with two columns: the kind and the description.
    sgEntypa = new QTableWidget(int(rows.size()), 2, this);
    sgEntypa->setObjectName(u"sgEntypa"_s);
    sgEntypa->setHorizontalHeaderLabels({u"Εντυπο"_s, u"Περιγραφή"_s});
    sgEntypa->verticalHeader()->hide();
    MakeRowList(sgEntypa);
    sgEntypa->setColumnWidth(0, 160);
    sgEntypa->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < int(rows.size()); ++r) {
        // Column 0 keeps the row's key and shows its kind's name.
        auto* key = new QTableWidgetItem(KindShortName(rows[r].Kind));
        // The key text built here is read back by ParseRowKey in sgEntypaClick, so the two must
        // agree on its form.
        key->setData(Qt::UserRole, RowKeyText(family, rows[r]));
        sgEntypa->setItem(r, 0, key);
        sgEntypa->setItem(r, 1, new QTableWidgetItem(rows[r].Descr));
    }
    // A change of selection refreshes the preview; a double-click closes the dialog with 1, like
    // the open button.
    connect(sgEntypa, &QTableWidget::itemSelectionChanged, this, &TfiFYAAList::sgEntypaClick);
    connect(sgEntypa, &QTableWidget::cellDoubleClicked, this, [this] { done(1); });

    auto* preview = new QGroupBox(u"Στοιχεία εντύπου"_s, this);
    auto* grid = new QGridLayout(preview);
    pnTitle = Named(preview, u"pnTitle"_s, u"Τίτλος"_s);
    pnTitle->setAlignment(Qt::AlignCenter);
    pnTitle->setFrameShape(QFrame::StyledPanel);
    QFont bold = pnTitle->font();
    bold.setBold(true);
    pnTitle->setFont(bold);
    grid->addWidget(pnTitle, 0, 0, 1, 4);
    int row = 1;
    // Four person labels; ShowPreview indexes persons_ 0 to 3, so the count must stay at four.
    for (int n = 1; n <= 4; ++n) {
        persons_ << Named(preview, u"lbYpoxreos%1"_s.arg(n), u"Υπόχρεος %1"_s.arg(n));
        grid->addWidget(persons_.last(), row++, 0, 1, 4);
    }
    const char16_t* captions[] = {
        u"Περιφέρεια  :",        u"Περιφ. Ενότητα", u"Δήμος  :",  u"Δημ.Διαμέρισμα/Οικισμός :",
        u"Οδός - Αριθμός  :",    u"Επιφάνεια  :",   u"Όροφος  :", u"Ειδικές Συνθήκες  :",
        u"Αντικειμενική Αξία  :"};
    for (int i = 1; i <= 9; ++i) {
        QLabel* caption = Named(preview, i == 1 ? u"Label4"_s : u"lbCaption%1"_s.arg(i),
                                QString::fromUtf16(captions[i - 1]));
        if (i == 1)
            Label4 = caption;
        lb << Named(preview, u"lb%1"_s.arg(i));
        grid->addWidget(caption, row, 0);
        grid->addWidget(lb.last(), row++, 1, 1, 3);
    }
    grid->addWidget(new QLabel(u"Αξίες Μεριδίων  :"_s, preview), row++, 0, 1, 4);
    // Four share rows, each made of a title, a percentage and a value, filled by index in
    // ShowPreview.
    for (int n = 1; n <= 4; ++n) {
        titles_ << Named(preview, u"lbMertitle%1"_s.arg(n), u"Μερίδιο :"_s);
        shares_ << Named(preview, u"lbPososto%1"_s.arg(n));
        values_ << Named(preview, u"lbAxiaMer%1"_s.arg(n));
        grid->addWidget(titles_.last(), row, 0);
        grid->addWidget(shares_.last(), row, 1);
        grid->addWidget(values_.last(), row++, 2);
    }
    // The stretch row pushes the picture buttons to the bottom of the preview.
    grid->setRowStretch(row++, 1);
    imPDF = RowPictureButton(preview, u"imPDF"_s, QStyle::SP_FileIcon,
                             u"Δημιουργία εντύπου σε μορφή αρχείου PDF"_s);
    connect(imPDF, &QToolButton::clicked, this, &TfiFYAAList::imPDFClick);
    imDelete = RowPictureButton(preview, u"imDelete"_s, QStyle::SP_TrashIcon,
                                u"Διαγραφή τρέχουσας δήλωσης"_s);
    connect(imDelete, &QToolButton::clicked, this, &TfiFYAAList::imDeleteClick);
    auto* images = new QHBoxLayout;
    images->addStretch(1);
    images->addWidget(imPDF);
    images->addWidget(imDelete);
    grid->addLayout(images, row, 0, 1, 4);

    btOpen = new QPushButton(QString::fromUtf16(texts.open), this);
    btOpen->setObjectName(u"btOpen"_s);
    btClose = new QPushButton(u"Έξοδος"_s, this);
    btClose->setObjectName(u"btClose"_s);
    // The result codes Show relies on: 1 opens the selected sheet, 2 leaves without opening.
    connect(btOpen, &QPushButton::clicked, this, [this] { done(1); });
    connect(btClose, &QPushButton::clicked, this, [this] { done(2); });

    auto* top = new QHBoxLayout;
    top->addWidget(sgEntypa, 3);
    top->addWidget(preview, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(btOpen);
    bottom->addStretch(1);
    bottom->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // The selection signal is connected before this call, so selecting row 0 fills the preview and
    // SelKind and SelAA at once.
    if (!rows.empty())
        sgEntypa->selectRow(0);
}

void TfiFYAAList::sgEntypaClick() {
    // The row's key lives in column 0; a row without one, or with an unparsable key, changes
    // nothing.
    const int r = sgEntypa->currentRow();
    QTableWidgetItem* key = r >= 0 ? sgEntypa->item(r, 0) : nullptr;
    if (!key)
        return;
    qint32 kind = 0, aa = 0;
    if (!ParseRowKey(key->data(Qt::UserRole).toString(), &kind, &aa))
        return;
    // The selection is stored even when the load below fails, so the buttons act on the row the
    // user picked.
    SelKind = kind;
    SelAA = aa;
    // A row that has gone leaves the previous preview.
    if (LoadSavedSheet(kind, aa))
        ShowPreview(PreviewOf(kind));
}

void TfiFYAAList::ShowPreview(const SheetPreview& p) {
    // Fills the preview in place; titles_ shows "Μερίδιο :" only where p.HasPerson is set for that
    // share.
    pnTitle->setText(p.Title);
    Label4->setVisible(p.RegionShown);
    for (int i = 0; i < 9; ++i)
        lb[i]->setText(p.Lines[i]);
    for (int n = 0; n < 4; ++n) {
        persons_[n]->setText(p.Persons[n]);
        shares_[n]->setText(p.Shares[n]);
        values_[n]->setText(p.ShareValues[n]);
        titles_[n]->setText(p.HasPerson[n] ? u"Μερίδιο :"_s : QString());
    }
}

void TfiFYAAList::imDeleteClick() {
    const int r = sgEntypa->currentRow();
    // SelKind 0 means no row has been parsed yet.
    if (r < 0 || SelKind == 0)
        return;
    const QString descr = sgEntypa->item(r, 1)->text();
    // The question defaults to No, so pressing Enter deletes nothing.
    if (!AskYesNoDefaultNo(u"Να γίνει η διαγραφή της δήλωσης \"%1\";"_s.arg(descr)))
        return;
    QString error;
    switch (DeleteSavedSheet(SelKind, SelAA, &error)) {
    case DeleteResult::Deleted:
        // Closing with 2 returns Show without opening anything; the list is not refreshed in
        // place.
        done(2);
        return;
    case DeleteResult::NotFound:
        ShowMessage(
            u"Η δήλωση \"%1\" δεν βρέθηκε στο αρχείο της πράξης· δεν διαγράφηκε τίποτα."_s.arg(
                descr),
            PromptKind::Warning);
        return;
    case DeleteResult::Failed:
        ShowMessage(u"Δεν ήταν δυνατή η διαγραφή της δήλωσης \"%1\".\n%2"_s.arg(descr, error),
                    PromptKind::Error);
        return;
    }
}

void TfiFYAAList::OpenSaved(qint32 kind, qint32 aa) {
    // Needs a form kind for the entry type, a main host and a successful load; otherwise nothing
    // opens.
    const WorkFormKind* formKind = WorkFormKindOfEntType(kind);
    IMainHost* host = MainHost();
    if (!formKind || !host || !LoadSavedSheet(kind, aa))
        return;
    // OpenWorkForm may return no form for a kind that has none yet, which only warns.
    WorkForm* form = host->OpenWorkForm(formKind->Action);
    if (!form) {
        ShowMessage(u"Το έντυπο αυτού του είδους δεν μπορεί να ανοίξει ακόμη."_s,
                    PromptKind::Warning);
        return;
    }
    FillSaved(form, kind, aa);
    // The save notice is turned off, and afterwards the parties the sheet does not hold are
    // reported when the kind maps to a sheet family.
    host->ShowSaveNotice(false);
    if (const std::optional<SheetFamily> family = SheetFamilyOf(kind))
        TellUnheldParties(CurSheet(*family).unheldParties, true);
}

bool TfiFYAAList::FillSaved(WorkForm* form, qint32 kind, qint32 aa) {
    // A WorkFormFailure while filling is shown as an error and makes the result false.
    bool filled = true;
    try {
        FillSavedSheetForm(*form, kind, aa);
    } catch (const WorkFormFailure& failure) {
        ShowMessage(failure.Message(), PromptKind::Error);
        filled = false;
    }
    // The form is marked unchanged whether or not the fill succeeded, so loading alone never
    // counts as an edit.
    form->SetModified(false);
    return filled;
}

void TfiFYAAList::imPDFClick() {
    // Works from SelKind and SelAA, not from the preview's labels.
    const WorkFormKind* formKind = WorkFormKindOfEntType(SelKind);
    // Reloaded by its key: the preview's record may have been replaced since.
    if (!formKind || !LoadSavedSheet(SelKind, SelAA))
        return;
    // A true result from ExportSavedSheetPdf ends the export here; only otherwise is a form built
    // and used.
    if (ExportSavedSheetPdf(SelKind, formKind->Action))
        return;
    // Built off-screen and never docked: the main window's panels and menu stay as they are.
    const std::unique_ptr<WorkForm> form(CreateWorkForm(formKind->Action));
    QAction* pdf = form ? FindByName<QAction>(form.get(), u"miPDF"_s) : nullptr;
    // A form whose miPDF action is missing or disabled cannot export, and the user is warned.
    if (!pdf || !pdf->isEnabled()) {
        ShowMessage(u"Το έντυπο αυτού του είδους δεν εξάγεται ακόμη σε PDF."_s,
                    PromptKind::Warning);
        return;
    }
    if (FillSaved(form.get(), SelKind, SelAA))
        pdf->trigger();
}

void TfiFYAAList::Show(SheetFamily family) {
    std::vector<SavedSheetRow> rows;
    QString error;
    // A read failure shows the error text, and an empty list shows a notice; neither opens the
    // dialog.
    if (!ReadSavedSheets(family, &rows, &error)) {
        ShowMessage(u"Δεν ήταν δυνατό να διαβαστεί ο κατάλογος των εντύπων της πράξης.\n"_s + error,
                    PromptKind::Error);
        return;
    }
    if (rows.empty()) {
        ShowMessage(u"Δεν έχετε αποθηκεύσει κανένα φύλλο υπολογισμού αντικειμενικής αξίας"_s);
        return;
    }
    qint32 kind = 0, aa = 0;
    {
        TfiFYAAList list(family, rows);
        // Any result but 1 (exit, a deletion, closing the window) opens nothing.
        if (Prompts().Exec(list) != 1)
            return;
        kind = list.SelKind;
        aa = list.SelAA;
    }
    OpenSaved(kind, aa);
}
