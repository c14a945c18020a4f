#pragma once

#include <QDialog>

class QLineEdit;

// Asks the block dialog's further street: one box of at most 30 characters, typed through
// GreekKey; "Αποδοχή" closes with OK, "Ακύρωση" with cancel.
class TfiSecRoad : public QDialog {
    Q_OBJECT
public:
    explicit TfiSecRoad(QWidget* parent = nullptr);

    QString Road() const;

private:
    QLineEdit* edSecRoad = nullptr;
};
