#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The question before a copy of a sheet or declaration is saved: the description of the copy.
class TfiNewDescr : public QDialog {
    Q_OBJECT
public:
    explicit TfiNewDescr(QWidget* parent = nullptr);

    // The description offered, and what the user accepted.
    void SetDescr(const QString& descr);
    QString Descr() const;

private:
    QLineEdit* edNewDescr = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
};

// Offers the first 38 characters of descr followed by " (Αντίγραφο)" and gives what the user
// accepts; an empty result means the copy is cancelled.
QString AskCopyDescr(const QString& descr);
