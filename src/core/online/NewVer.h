#pragma once

#include <QDialog>

class QPushButton;
class TransferInfo;

// "Έλεγχος για νέα έκδοση της εφαρμογής": the update window of the main window's button.
// "Ενημέρωση" asks for the check (whoever shows the window connects it), "Έξοδος" closes.
class TfiNewVer : public QDialog {
    Q_OBJECT
public:
    explicit TfiNewVer(QWidget* parent = nullptr);

    QPushButton* const btNewVersion;
    QPushButton* const btExit;
    TransferInfo* const Info;
};
