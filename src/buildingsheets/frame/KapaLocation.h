#pragma once

#include <QWidget>

#include "core/sheets/SheetPart.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TEditFloat;

// The property tab of the building sheets ("&Ακίνητο"): the community picker btGetDimo, the
// place's names and streets (Latin keys type Greek capitals), the square and right-of-way
// flags, and the starting price edEkkinisi with the kind's default. The picker, given the
// sheet (host), fills the boxes by name; on the first three kinds it writes the price too.
class KapaLocationTab : public QWidget, public SheetPart {
    Q_OBJECT
public:
    // defaultPrice: what edEkkinisi shows on a new sheet ("200,00"), empty for none.
    KapaLocationTab(QWidget* host, const QString& defaultPrice, QWidget* parent = nullptr);

    static QString Caption();

    // The starting price as its box shows it.
    double Ekkinisi() const;
    QWidget* FirstField() const;

    void FromRecord(const RecordImage& image) override;
    void ToRecord(RecordImage& image) const override;
    void Clear() override;

Q_SIGNALS:
    void Changed();
    // A box was left or the picker chose: the sheet computes.
    void CalculateNeeded();

protected:
    // A box left: the sheet computes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btGetDimoClick();

    QWidget* const host_;
    const QString defaultPrice_;
    QPushButton* btGetDimo;
    QList<QLineEdit*> place_; // in the record's order: Nomarxia … Perimetros
    QCheckBox* cbPlateia;
    QCheckBox* cbDoyleia;
    TEditFloat* edEkkinisi;
};
