#pragma once

#include <vector>

#include "core/widgets/FinishedDialog.h"
#include "declarations/assets/AssetTable.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class SheetCheckList;
class SheetDropMemo;
class TEditReal;

// "Λεπτομέρειες περιουσιακών στοιχείων": one asset row of a declaration, entered or changed.
// The act's saved sheets are offered in clsFromFYAA: the ticked ones ("Μεταφορά στις
// παρατηρήσεις") or one dragged onto mmDetails append their description paragraphs to the text
// and put their objective value (the ticked ones' sum) into edAntAxia. btSave writes the row at
// once and closes with OK; a write that fails says why and keeps the dialog open as typed.
// btClose and Esc close; after a change they first ask whether to write the row (Ναι, Όχι,
// Άκυρο). A write, by btSave or Ναι, first finishes the boxes (BoxExit.h): a box that refuses
// what it holds (no number, an amount page 2 would print cut, or one its field would not keep to
// the cent as typed) stops it, and the dialog stays open with the keyboard in that box. An amount
// the program put in (a sheet's value, a row loaded) is judged so too.
//
// The gift's and the inheritance's dialogs are the two kinds below; they differ only in their
// value boxes (AssetValueFields).
class TfiAssetDet : public FinishedDialog {
    Q_OBJECT
public:
    // A new row of declaration inCode, numbered after its last.
    void StartInsert(qint32 inCode);
    // That row changed in place; the boxes show it.
    void StartChange(const AssetRow& row);
    // The row the last save wrote.
    const AssetRow& Written() const { return written_; }

    void reject() override;

protected:
    TfiAssetDet(AssetKind kind, QWidget* parent);

private:
    enum class Mode { None, Insert, Change };

    void FillSheetList();
    void btSelectedFYAAClick();
    void DropSheet(const QString& item);
    // Appends the paragraphs of the items to the text; false when none was written. The items
    // whose sheet could not be read are named to the user.
    bool AppendDescriptions(const QStringList& items, double* total);
    // An amount the program puts into a value box, judged as the box is by the next write
    // (however the keyboard gets there, as a dropped one).
    void SetAmount(TEditReal* box, double amount);
    // Once the boxes hold (a refused box stops it), writes the row and closes with OK; false
    // when a refused box or a failed write keeps the dialog open.
    bool WriteAndClose();
    // Writes the row; a failure is told and false returned, the boxes untouched.
    bool Write();
    AssetRow FormToRow() const;

    const AssetKind kind_;
    Mode mode_ = Mode::None;
    AssetRow row_; // the key of the row changed; InCode of a new one
    AssetRow written_;
    bool modified_ = false; // typed or chosen since the dialog was started

    QCheckBox* const cbEidos;
    QComboBox* const cbKategory;
    std::vector<TEditReal*> valueEdits_; // in AssetValueFields order; edAntAxia first
    QGroupBox* const gbLoadFromFYAA;
    SheetCheckList* const clsFromFYAA;
    QPushButton* const btSelectedFYAA;
    SheetDropMemo* const mmDetails;
    QPushButton* const btSave;
    QPushButton* const btClose;
};

class TfiGonikesDet : public TfiAssetDet {
    Q_OBJECT
public:
    explicit TfiGonikesDet(QWidget* parent = nullptr);
};

class TfiKlironomiesDet : public TfiAssetDet {
    Q_OBJECT
public:
    explicit TfiKlironomiesDet(QWidget* parent = nullptr);
};
