#pragma once

#include <QWidget>

#include "core/sheets/SheetPart.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class RecordImage;
class TEditFloat;
class TEditInt;
class TMaskEditDate;

// One person of a value or building sheet (the page tbYpox<n> of the persons' tab): the
// party's details from the register, the share, the ownership kind with the usufructuary's
// birth date, age and tenths, and the person's part of the sheet's value. Its components
// carry the slot's number in their names (edBigName2, cbKyriotita2 ...), as the parties
// hand-over and the sheets' other code find them.
//
// The four party buttons act on the sheet given (its name tells the hand-over the family).
class PersonSlot : public QWidget {
    Q_OBJECT
public:
    PersonSlot(int n, QWidget* sheet, QWidget* parent = nullptr);

    int Number() const { return n_; }
    QString BigName() const;
    // The ownership kind chosen, -1 for none.
    int Kind() const;

    // The ownership kind's controls: shown or hidden, the age recomputed from the birth date
    // and the act's valuation date, the tenths set. A kind outside 0 to 4 changes nothing.
    void SetOwnershipControls(int kind);
    // The person's part of the sheet's value.
    void ApplyValue(double value);
    // Why the slot cannot be stored as it shows (PersonRules::ShareNotKept), empty when it can.
    QString WhyShareNotStorable() const;
    QWidget* ShareBox() const;

    // The slot's SheetPerson at image offset start.
    void ToRecord(RecordImage& image, int start) const;
    void FromRecord(const RecordImage& image, int start);
    void Clear();

Q_SIGNALS:
    void Changed();
    // The share, kind, birth date or age changed so that the values need computing.
    void CalculateNeeded();
    // A party was chosen from the list: the tab captions follow.
    void PartyPicked();
    // The add button's entry form has closed; where a family's captions follow it too.
    void PartyAdded();

private:
    QLineEdit* PartyEdit(const char* stem, int maxLength, const QString& caption);
    void KyriotitaSelect();
    void EpikDateExit();

    const int n_;
    QWidget* const sheet_;
    QList<QLineEdit*> party_; // the ten texts, in SheetPerson order
    TEditInt* edCustCode;
    TEditFloat* edPososto;
    TEditFloat* edAxia;
    TEditFloat* edAxiaMeridioy;
    QComboBox* cbKyriotita;
    TMaskEditDate* edEpikDate;
    QLabel* lbEpikDate;
    TEditInt* edAge;
    QLabel* lbAge;
    TEditInt* edEpikdekata;
    QLabel* lbEpikdekata1;
    QLabel* lbEpikdekata2;
};

// The persons' page control PageControl2 with its slots, the part of a sheet that keeps its
// persons: count SheetPerson slots from image offset first.
class PersonTabs : public QWidget, public SheetPart {
    Q_OBJECT
public:
    PersonTabs(int count, int first, QWidget* sheet, QWidget* parent = nullptr);

    int Count() const { return int(slots_.size()); }
    PersonSlot* Slot(int n) const { return slots_[n - 1]; }
    QTabWidget* Tabs() const { return tabs_; }

    // Each tab shows its person's surname, or "1ος Υπόχρεος" ... while it has none.
    void SetYpoxTabCaptions();
    // Every slot's ownership controls, then every slot's part of the value.
    void ApplyValue(double value);
    void ToRecord(RecordImage& image) const override;
    void FromRecord(const RecordImage& image) override;
    void Clear() override;
    // False, with a message naming the person and the figure and the keyboard in that person's
    // share, while a value or share value is longer than its field: however it came (a share
    // typed, or the sheet's value raised after), it is never stored or printed cut.
    bool ComputedFiguresFit() override;

Q_SIGNALS:
    void Changed();
    void CalculateNeeded();

private:
    int Start(const PersonSlot* slot) const;

    QTabWidget* const tabs_;
    const int first_;
    QList<PersonSlot*> slots_;
};
