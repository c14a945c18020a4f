#pragma once

#include <QTabWidget>
#include <span>

#include "core/sheets/SheetPart.h"
#include "platform/record/RecordFields.h"

class QLineEdit;
class QSpinBox;
class TEditInt;

// A text of a declaration's party slot: its box "ed" + side + stem + slot, its caption and its
// field within the slot. Typed boxes take the user's text; the others are filled from the
// parties register. A share is checked when it is left.
struct DeclPartyField {
    const char* stem;
    const char16_t* caption;
    TextField field;
    bool typed = false;
    bool share = false;
};

// One side of a declaration's parties (the buyers, the sellers): its page control, a tab per
// slot with the slot's boxes, the usufructuary's age, and the four pictures whose Tag is the
// slot number plus tagBase.
struct DeclPartySide {
    const char* tabs; // "pgAgorastes"
    const char* page; // "tbAgorastis": the tabs are page + slot
    const char* side; // "Ag": the boxes are "ed" + side + stem + slot
    const char16_t* role; // "Αγοραστής": a slot without a surname is captioned "1ος Αγοραστής"
    int count = 5;
    int tagBase = 0;     // the pictures' Tag: slot + tagBase
    int (*start)(int n); // where slot n starts in the image
    Int32Field code;     // the customer code within the slot
    std::span<const DeclPartyField> fields;
    // The usufructuary's age of slot n: "edAge" + (n + ageBase), "udAge" likewise; stored as
    // typed at age(n + ageBase). None when null.
    TextField (*age)(int k) = nullptr;
    int ageBase = 0;
    // A different add picture's hint on the first slot's tab; null for none.
    const char16_t* firstAddHint = nullptr;
};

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
