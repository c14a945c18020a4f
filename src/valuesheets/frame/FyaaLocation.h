#pragma once

#include <QStringList>
#include <QWidget>

#include "core/sheets/SheetPart.h"
#include "platform/record/RecordImage.h"
#include "refdata/address/ZoneColumnsRules.h"
#include "refdata/zone/SqrsRules.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditFloat;
class TMap_AS;

// The location tab of the ΦΥΑΑ sheets ("&Ακίνητο"): the municipality, the main street and its
// number, the block's other streets, the zone's eight working values and its three price
// periods, and the area map. Every box carries the name the address procedures and the block
// look-up reach it by (gbDimos … gbSyntAPAA, edOdos1 … edOdos6, edZoni … edK, edZonePrice2015 …,
// btGetDimo, btGetMainOdo, btGetOT, lbOdos1 … lbOdos6, Maps), so those procedures, given the
// sheet (host), fill it as they fill any sheet. The place's names are the pickers' alone; the
// streets and the number are typed too, Latin keys giving Greek capitals.
//
// The location block of the record is the zone procedures' and stays in CurFyaa; the tab loads
// and saves the rest of the place: names, streets, the periods, the working values, the
// frontage flags and the four codes.
class FyaaLocationTab : public QWidget, public SheetPart {
    Q_OBJECT
public:
    // host: the sheet form that the address procedures are given; kind: its sheet number.
    FyaaLocationTab(QWidget* host, int kind, QWidget* parent = nullptr);

    static QString Caption();

    void FromRecord(const RecordImage& image) override;
    // The place's areas, and the location block's copies of the names, street and number.
    void ToRecord(RecordImage& image) const override;
    void Clear() override;

    // The working values as their boxes hold them (zone, zone price, ΣΕ, ΣΑΟ, its value, ΣΟ,
    // TO, Κ), which the sheet's arithmetic reads.
    ZoneValues Working() const;

    // The valuation date's period into the working values, and the notice below them; every
    // Calculate runs it first.
    void ApplyZoneYearColumn();
    // The notice shown when the block is chosen but the valuation date's period gives it no
    // zone price (Greek, naming the block, the date and the period); empty otherwise. The
    // sheet then has no value.
    const QString& NoZonePrice() const { return noZonePrice_; }
    // The groups that the stored codes allow.
    void ShowLocationGroups();

    // The handlers of the tab's buttons and map.
    void btGetDimoClick();
    void btGetMainOdoClick();
    void btGetOTClick();
    void MapsMapMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          int x, int y);

    // The frontage and position flags (26 bytes) and whether the block came from the map.
    const TProsopsFlags& ProsopsFlags() const { return prosopsFlags_; }
    bool OTFromMap() const { return otFromMap_; }

Q_SIGNALS:
    void Changed();
    // A working value was typed and left, or a block chosen.
    void CalculateNeeded();

private:
    QWidget* BuildPlace();
    QWidget* BuildStreets();
    QWidget* BuildZone();
    QWidget* BuildMap();
    void ShowZoneNotice();

    QWidget* host_;
    const int kind_;
    TProsopsFlags prosopsFlags_{};
    bool otFromMap_ = false;
    QString noZonePrice_;

    QGroupBox* gbDimos;
    QGroupBox* gbMainOdos;
    QGroupBox* gbLoipesOdoi;
    QGroupBox* gbCurSynts;
    QGroupBox* gbSyntAPAA;
    QLabel* lbNoZonePrice;
    QList<QLineEdit*> placeNames_; // edPeriferia … edOikismos
    QList<QLineEdit*> odoi_;       // edOdos1 … edOdos6
    QList<QLabel*> lbOdos_;        // lbOdos1 … lbOdos6
    QLineEdit* edNumber;
    QList<QLineEdit*> codes_; // edDimosCode, edProgramCode, edDromosCode, edOTCode
    QList<QLineEdit*> working_;
    QList<QList<QLineEdit*>> periods_; // [period][box]
    QPushButton* btGetDimo;
    QPushButton* btGetMainOdo;
    QPushButton* btGetOT;
    TMap_AS* Maps;
};
