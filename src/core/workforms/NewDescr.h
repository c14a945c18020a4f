#pragma once

#include "core/widgets/FinishedDialog.h"

class QLineEdit;
class QPushButton;

// The question before a copy of a sheet or declaration is saved: the description of the copy.
// «Αποδοχή» hands it on through the step that judges refused boxes.
class TfiNewDescr : public FinishedDialog {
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

// Offers descr followed by " (Αντίγραφο)", descr cut to what the box's length leaves (38
// places, a character never cut in two), and gives what the user accepts; an empty result
// means the copy is cancelled.
QString AskCopyDescr(const QString& descr);
