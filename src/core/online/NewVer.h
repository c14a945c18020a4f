#pragma once

#include <QDialog>

class QPushButton;
class TransferInfo;
struct UpdateProgress;

// "Έλεγχος για νέα έκδοση της εφαρμογής": the update window of the main window's button.
// "Ενημέρωση" asks for the check (whoever shows the window connects UpdateRequested), "Έξοδος"
// closes.
class TfiNewVer : public QDialog {
    Q_OBJECT
public:
    explicit TfiNewVer(QWidget* parent = nullptr);

    void ShowProgress(const UpdateProgress& progress);

Q_SIGNALS:
    // "Ενημέρωση" was pressed.
    void UpdateRequested();

private:
    QPushButton* const btNewVersion;
    QPushButton* const btExit;
    TransferInfo* const Info;
};
