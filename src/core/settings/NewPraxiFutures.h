#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Names a new act type ("Καθορισμός νέας πράξης"): its description, at most 30 characters,
// and whether it may later be changed or deleted. "Αποδοχή" closes with result 1 once a
// description is given; "Έξοδος" cancels.
class TfiNewPraxiFutures : public QDialog {
    Q_OBJECT
public:
    explicit TfiNewPraxiFutures(QWidget* parent = nullptr);

    // What the user gave.
    QString Descr() const;
    bool AllowDelete() const;

private:
    void Button1Click();

    QLineEdit* edPraxiDescr = nullptr;
    QCheckBox* cbAllowDelete = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
