#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TransferInfo;
struct UpdateProgress;

// "Έλεγχος νέων εκδόσεων": shown without waiting while the update check asks the server
// ("Παρακαλώ περιμένετε ..."); when the check fails it becomes the dialog that offers to stop
// the check at start-up.
class TfiNoConnection : public QDialog {
    Q_OBJECT
public:
    explicit TfiNoConnection(QWidget* parent = nullptr);

    // The waiting text goes; the explanation, the check box and "Συνέχεια" come.
    void ShowFailure();
    void ShowProgress(const UpdateProgress& progress);

private:
    // With the box ticked: the warning, and "Autocheck17.ini" so that the next start skips the
    // check.
    void NotCheckClick();

    QLabel* const lbWait;
    QLabel* const lbNotCheck;
    QCheckBox* const cbNotCheck;
    QPushButton* const btNotCheck;
    TransferInfo* const Info;
};
