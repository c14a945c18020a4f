/*
 * Keeps one shared PrintSettings for the program and runs a modal window that edits it. Execute
 * resets the page range, builds a PrintDialogWindow from the settings, and copies the window's
 * choices back only when the window is accepted; PrintRange returns to all pages on the way out.
 * The window lists the default printer first, then the other system printers, then a PDF file
 * entry marked by its own item role.
 */
#include "PrintDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/base/RadioFocus.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

PrintSettings& Instance() {
    // ResetPrintDialog assigns defaults into this same object, so references already returned by
    // PrintDialog stay valid.
    static PrintSettings dialog;
    return dialog;
}

constexpr int kShownLastPage = 4;
constexpr int kMaxCopies = 99;
// Marks the file entry among the printers, whose data are their names.
constexpr int kPdfEntryRole = Qt::UserRole + 1;

} // namespace

PrintSettings& PrintDialog() {
    return Instance();
}

void ResetPrintDialog() {
    Instance() = PrintSettings();
}

void PrintSettings::PrintDialogShow() {
    PrintRange = AllPages;
    FromPage = MinPage;
    // The range shown ends at page 4 at most and never below MinPage; with MinPage 1, MaxPage 10
    // gives 1 to 4 and MaxPage 2 gives 1 to 2.
    ToPage = qMax(MinPage, qMin(kShownLastPage, MaxPage));
}

void PrintSettings::PrintDialogClose() {
    PrintRange = AllPages;
}

bool PrintSettings::Execute() {
    PrintDialogShow();
    PrintDialogWindow window(*this);
    const bool ok = Prompts().Exec(window) == QDialog::Accepted;
    if (ok)
        window.Store(*this);
    // Runs whether or not the window was accepted; the accepted range survives in ChosenRange,
    // which Store sets.
    PrintDialogClose();
    return ok;
}

PrintDialogWindow::PrintDialogWindow(const PrintSettings& state, QWidget* parent)
    : QDialog(parent), cbPrinter(new QComboBox), rbAllPages(new QRadioButton(u"Όλες"_s)),
      rbPages(new QRadioButton(u"Σελίδες"_s)), edFromPage(new QSpinBox), edToPage(new QSpinBox),
      edCopies(new QSpinBox) {
    setObjectName(u"PrintDialog"_s);
    setWindowTitle(u"Εκτύπωση"_s);
    cbPrinter->setObjectName(u"cbPrinter"_s);
    rbAllPages->setObjectName(u"rbAllPages"_s);
    rbPages->setObjectName(u"rbPages"_s);
    edFromPage->setObjectName(u"edFromPage"_s);
    edToPage->setObjectName(u"edToPage"_s);
    edCopies->setObjectName(u"edCopies"_s);

    // The system's default printer first, shown as such; its entry carries an empty name.
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    cbPrinter->addItem(defaultName.isEmpty() ? u"Προεπιλεγμένος εκτυπωτής"_s
                                             : defaultName + u" (προεπιλογή)"_s,
                       QString());
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        if (name != defaultName)
            cbPrinter->addItem(name, name);
    }
    // Computed before the PDF entry is added, so count() is that entry's coming index. A printer
    // name that is no longer listed gives -1, which falls back to the default entry.
    const int chosen = state.ToPdf ? cbPrinter->count() : cbPrinter->findData(state.PrinterName);
    cbPrinter->addItem(u"Αρχείο PDF"_s);
    // Only the PDF entry has this role set, so Store reads false for every printer.
    cbPrinter->setItemData(cbPrinter->count() - 1, true, kPdfEntryRole);
    cbPrinter->setCurrentIndex(chosen < 0 ? 0 : chosen);

    for (QSpinBox* page : {edFromPage, edToPage})
        page->setRange(state.MinPage, qMax(state.MinPage, state.MaxPage));
    edFromPage->setValue(state.FromPage);
    edToPage->setValue(state.ToPage);
    edCopies->setRange(1, kMaxCopies);
    edCopies->setValue(qBound(1, state.Copies, kMaxCopies));
    (state.PrintRange == PrintSettings::AllPages ? rbAllPages : rbPages)->setChecked(true);
    TabEntersOnChosen({rbAllPages, rbPages});

    // A range never runs backwards: each end pushes the other.
    connect(edFromPage, &QSpinBox::valueChanged, this, [this](int v) {
        if (edToPage->value() < v)
            edToPage->setValue(v);
    });
    connect(edToPage, &QSpinBox::valueChanged, this, [this](int v) {
        if (edFromPage->value() > v)
            edFromPage->setValue(v);
    });
    // Typing a page means printing pages.
    for (QSpinBox* page : {edFromPage, edToPage})
        connect(page, &QSpinBox::valueChanged, rbPages, [this] { rbPages->setChecked(true); });

    auto* printers = new QFormLayout;
    printers->addRow(u"Εκτυπωτής:"_s, cbPrinter);

    auto* range = new QGroupBox(u"Σελίδες προς εκτύπωση"_s);
    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(rbPages);
    pagesRow->addWidget(new QLabel(u"από"_s));
    pagesRow->addWidget(edFromPage);
    pagesRow->addWidget(new QLabel(u"έως"_s));
    pagesRow->addWidget(edToPage);
    pagesRow->addStretch();
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(rbAllPages);
    rangeLayout->addLayout(pagesRow);

    auto* copies = new QFormLayout;
    copies->addRow(u"Αντίτυπα:"_s, edCopies);

    auto* buttons = new QDialogButtonBox;
    QPushButton* btPrint = buttons->addButton(u"Εκτύπωση"_s, QDialogButtonBox::AcceptRole);
    QPushButton* btCancel = buttons->addButton(u"Άκυρο"_s, QDialogButtonBox::RejectRole);
    btPrint->setObjectName(u"btPrint"_s);
    btCancel->setObjectName(u"btCancel"_s);
    btPrint->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printers);
    layout->addWidget(range);
    layout->addLayout(copies);
    layout->addWidget(buttons);
}

void PrintDialogWindow::Store(PrintSettings& state) const {
    state.ToPdf = cbPrinter->currentData(kPdfEntryRole).toBool();
    // Choosing the PDF entry leaves the stored printer name as it was.
    if (!state.ToPdf)
        state.PrinterName = cbPrinter->currentData().toString();
    state.PrintRange =
        rbAllPages->isChecked() ? PrintSettings::AllPages : PrintSettings::PageNumbers;
    // With all pages chosen, the stored range is the whole MinPage to MaxPage, whatever the spin
    // boxes show.
    state.FromPage = rbAllPages->isChecked() ? state.MinPage : edFromPage->value();
    state.ToPage = rbAllPages->isChecked() ? state.MaxPage : edToPage->value();
    state.Copies = edCopies->value();
    state.ChosenRange = state.PrintRange;
}
