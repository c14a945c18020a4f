#pragma once

#include <QDialog>

// A dialog whose boxes hand a value on when it is accepted. Every way to accept it (its OK,
// «Αποδοχή» or «Επιλογή», Enter on its default button or on a picker's list, a handler's
// accept()) first finishes its boxes (BoxExit.h): a refused box says why again, keeps the
// keyboard and the dialog stays open. A handler that reads the boxes before it accepts runs
// through RunFinished, so that it never reads a refused value either.
class FinishedDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void accept() override;
};
