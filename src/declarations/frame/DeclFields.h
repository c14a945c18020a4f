#pragma once

#include <QObject>
#include <span>
#include <variant>
#include <vector>

#include "core/sheets/SheetPart.h"
#include "platform/record/RecordFields.h"

class QLineEdit;
class QWidget;

// How a declaration's box keeps its value in the record image.
enum class DeclFieldKind {
    Text,       // a line box's text, cut to the field
    Shown,      // a number box's text as shown ("400.000,00"), cut to the field
    Real,       // a number box's value, as a 6-byte real
    RealAmount, // an amount typed into a number box, as a 6-byte real: one that does not come
                // back from it to the cent is never kept, as an Amount with no stored form
    Whole,      // a whole-number box's value as an int32; an empty box stores 0, 0 shows empty
    Flag,       // a check box as a boolean byte
    FlagText,   // a check box as the text "1" or "0"
    Radio,      // a radio group's item index as an int32, -1 for none
    Memo,       // a multi-line box's paragraphs joined by one blank, ending at a zero byte; one
                // longer than the field stops a save or a print, never cut
    Choice,     // a radio group's item index as a decimal text; an empty text leaves the group
                // as it was, a cleared group shows its first item
    Amount,     // an amount box's text as shown once left, or, when that does not fit the
                // field, its shorter stored form (KVEditsRules::StoredRealText); shown again
                // with its dots. One with no stored form is never kept: leaving the box puts
                // back the amount it had, and a save or a print stops at it
    Combo,      // a drop-down list's text
    ComboIndex, // a drop-down list's item index as an int32; one out of the list shows the first
};

// One box of a declaration bound to its field: the table that loads and saves the
// declaration's own boxes (the parties aside) is a list of these.
struct DeclField {
    const char* name; // the box's objectName
    DeclFieldKind kind;
    std::variant<TextField, Real48Field, Int32Field, BoolField, ZeroTextField> field;
};

// A box name composed at run time (stem + row + "_" + column for a cell), kept as long as the
// program runs, as a table's row names it.
const char* KeptName(const QString& name);
const char* CellName(const char* stem, int row, int column);

// The boxes of a declaration's table, found by name in the form once it is built: loaded,
// saved and cleared as loops over the table. Every change of one of them, typed or chosen,
// is announced, so that whatever the record keeps marks the declaration changed. A number box
// is read as the declarations read it (DeclAmountRules): leaving a whole-number box that holds
// no whole number says so, as a real box does of its own.
class DeclFields : public QObject, public SheetPart {
    Q_OBJECT
public:
    DeclFields(std::span<const DeclField> table, QWidget* form);

    void ToRecord(RecordImage& image) const override;
    void FromRecord(const RecordImage& image) override;
    void Clear() override;
    // A box holding an amount with no stored form (or one a 6-byte real does not give back), a
    // text that is no whole number where only one is kept, or a memo longer than its field,
    // stops a save or a print: told, naming the box, and given the keyboard.
    bool CanStore() override;

    // The longest text an amount box of the field may show: its stored form, dots added.
    static int AmountShownLength(TextField field);
    // The paragraphs of a memo as stored: its lines but the empty ones, joined by one blank.
    static QString JoinedParagraphs(const QString& text);

Q_SIGNALS:
    void Changed();

private:
    // Leaving amount box i: an amount with no stored form is told, and the box goes back to
    // the amount it had and takes the keyboard back, its text selected.
    void AmountLeaving(size_t i);
    // Why box i cannot keep what it holds, its caption named; empty when it can. A text that
    // is no number at all in a real box is the box's own to tell, on leaving it.
    QString WhyNotStorable(size_t i) const;
    // The caption a box is known by (its label's text, else its accessible name), for a message
    // to name it.
    QString Caption(const QWidget* box) const;
    // The box told of, brought forward with the keyboard, a line box's text selected.
    static void ShowBox(QWidget* box);

    std::span<const DeclField> table_;
    QWidget* form_;
    std::vector<QWidget*> boxes_; // by table row
    // By table row, what an amount box had: what its field gave (loaded, or emptied for a new
    // declaration), or an amount its rule took when it was last left. Never a text no rule has
    // judged, however the keyboard came in.
    std::vector<QString> had_;
};
