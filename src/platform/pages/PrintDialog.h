#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QRadioButton;
class QSpinBox;

// The main window's print dialog (PrintDialog): the printer, the range of pages and the
// copies, asked before a sheet prints. The print routes give it its highest page, run it and
// read the choice; the printer output (PageJob.h) prints on the printer chosen here. One
// dialog serves the whole run, as the main window's did; tests reset it.
class PrintSettings {
public:
    enum Range { AllPages, PageNumbers };

    int MinPage = 1;
    int MaxPage = 4;
    Range PrintRange = AllPages;
    int FromPage = 1;
    int ToPage = 4;
    int Copies = 1;
    QString PrinterName; // empty: the system's default printer
    // «Αρχείο PDF» chosen, the last entry of the printers: the print goes to a file, and
    // PrinterName stays the printer last chosen.
    bool ToPdf = false;
    // The range the last Εκτύπωση chose, which the close handler leaves as it was: for a
    // caller that prints only when the whole document is chosen.
    Range ChosenRange = AllPages;

    // Shows the dialog (through the prompts service, so tests script it). False on Άκυρο,
    // the printer and copies staying as they were; on Εκτύπωση the choice is kept: "all
    // pages" reads as MinPage to MaxPage.
    bool Execute();

    // Page n is in the chosen range.
    bool HasPage(int n) const { return FromPage <= n && n <= ToPage; }

    // Every showing starts from all pages, 1 to 4 (never past the highest page). The close
    // handler puts the range back to all pages for the next showing; the pages and copies
    // just chosen stay readable until then, as the routes read them after the dialog closed.
    void PrintDialogShow();
    void PrintDialogClose();
};

PrintSettings& PrintDialog();
// As at start-up (tests).
void ResetPrintDialog();

// The dialog's window: "Εκτύπωση", in Greek, with the components cbPrinter, rbAllPages,
// rbPages, edFromPage, edToPage, edCopies, btPrint and btCancel. The printers end with
// «Αρχείο PDF», as a desktop's own print dialog lists its PDF printer.
class PrintDialogWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintDialogWindow(const PrintSettings& state, QWidget* parent = nullptr);
    // The choice made, into the dialog's state.
    void Store(PrintSettings& state) const;

private:
    QComboBox* const cbPrinter;
    QRadioButton* const rbAllPages;
    QRadioButton* const rbPages;
    QSpinBox* const edFromPage;
    QSpinBox* const edToPage;
    QSpinBox* const edCopies;
};
