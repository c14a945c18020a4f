#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class ActTypesPage;
class TEditAFM;

// The settings ("Ρυθμίσεις"): the start-up options kept as marker files, the notary's
// details ("Param\Symb.Prm") and the act types. A category chosen on the left shows its page
// alone. Each change is written at once by its own box or button; closing saves nothing.
class TfiSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfiSettings(QWidget* parent = nullptr);

private:
    // Category n, counted from 1, shows page n ("tbSettings" + n).
    void ChooseCategory(int n);
    void btSaveSymbClick();
    QWidget* BuildGeneralPage();
    QWidget* BuildNotaryPage();
    // The addresses of "PARAM\Online.ini".
    QWidget* BuildServerBox(QWidget* page);
    void btSaveServersClick();
    void FillNotaryPage();
    void MarkerClicked(QCheckBox* box, const QString& marker, bool present);

    QListWidget* lbSettings = nullptr;
    QTabWidget* pgSettings = nullptr;
    // "Γενικά".
    QCheckBox* cbAutoCheckUpdate = nullptr;
    QCheckBox* cbOpenatLastPraxi = nullptr;
    QLineEdit* edUpdateServer = nullptr;
    QLineEdit* edVideoServer = nullptr;
    QPushButton* btSaveServers = nullptr;
    // "Στοιχεία Συμβολαιογράφου".
    QLineEdit* edBigName1 = nullptr;
    QLineEdit* edName1 = nullptr;
    TEditAFM* edAFM1 = nullptr;
    QLineEdit* edEdra1 = nullptr;
    QLineEdit* edAdress1 = nullptr;
    QLineEdit* edphone1 = nullptr;
    QCheckBox* cbAutoUpdateSymb = nullptr;
    QPushButton* btSaveSymb = nullptr;
    // "Παραμετροποίηση πράξεων".
    ActTypesPage* ActTypes = nullptr;
    QPushButton* btClose = nullptr;
};

// The settings window, modal, from the main window's settings button.
void ShowSettings(QWidget* parent);
