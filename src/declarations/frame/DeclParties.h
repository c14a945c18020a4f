#pragma once

#include <QTabWidget>
#include <array>
#include <functional>

#include "core/sheets/SheetPart.h"
#include "declarations/frame/DeclPartyTable.h"

class QLineEdit;
class QSpinBox;
class QToolButton;
class TEditInt;

// The page control of one side of a declaration's parties, the part of the declaration that
// keeps them. The pictures act on the declaration form given: find (PickCust), add (AddCust),
// edit (EditCust, with a code only), clear; mode 41 and the picture's Tag.
class DeclPartyTabs : public QTabWidget, public SheetPart {
    Q_OBJECT
public:
    DeclPartyTabs(const DeclPartySide& side, QWidget* form, QWidget* parent = nullptr);

    const DeclPartySide& Side() const { return side_; }
    QLineEdit* Edit(const char* stem, int n) const;
    QString BigName(int n) const;
    // The fixed caption of slot n ("1ος Αγοραστής").
    QString SlotCaption(int n) const;
    // Each tab shows its slot's surname, or its fixed caption while it has none.
    void UpdateCaptions();
    // Slot n emptied (code 0, every text); its age stays.
    void ClearSlot(int n);

    void ToRecord(RecordImage& image) const override;
    void FromRecord(const RecordImage& image) override;
    void Clear() override;

Q_SIGNALS:
    void Changed();
    // A party was chosen or a slot cleared: the form's captions follow.
    void PartiesChanged();

private:
    QWidget* BuildSlot(int n);
    void ShareExit(QLineEdit* edit);

    const DeclPartySide side_;
    QWidget* const form_;
    QList<TEditInt*> codes_;
    QList<QLineEdit*> ages_;
};

// The four pictures of a party slot, Tag = tag, under the names given: find and fill
// (PickCust), add (AddCust; addHint, or the usual hint when empty) and edit (EditCust, only
// while code holds a customer) act on form with mode 41 and the tag; clear runs clear. Each
// ends with done.
QList<QToolButton*> PartyPictures(QWidget* form, QWidget* parent, int tag,
                                  const std::array<QString, 4>& names, const QString& addHint,
                                  TEditInt* code, const std::function<void()>& clear,
                                  const std::function<void()>& done);
