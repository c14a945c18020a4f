/*
 * Binds a declaration's table of DeclField rows to the boxes of a built form, found by objectName,
 * and moves their values to and from a RecordImage. The constructor finds each box once into
 * boxes_, so index i names the same row in table_, boxes_ and had_ for the object's life. It also
 * wires every change to Changed and installs the amount and whole-number checks. had_ holds the
 * last judged text of each amount box, which AmountLeaving puts back when WhyNotStorable objects.
 * CanStore runs the same judgement over every row before a save or a print.
 */
#include "DeclFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <deque>

#include "core/pickers/PickerWidgets.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/BoxRoom.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/KVEditsRules.h"
#include "core/widgets/TabPages.h"
#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/TextCut.h"
#include "platform/record/RecordImage.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

// Each call stores a new copy, even of a name already kept, and returns a pointer into it. Growth
// at a deque's back never moves the elements already stored, so earlier pointers stay valid.
const char* KeptName(const QString& name) {
    static std::deque<QByteArray> names; // a deque keeps each where it is as it grows
    names.push_back(name.toLatin1());
    return names.back().constData();
}

// For stem "edA", row 2 and column 3 the name is "edA2_3", held in KeptName's store.
const char* CellName(const char* stem, int row, int column) {
    return KeptName(u"%1%2_%3"_s.arg(QLatin1String(stem)).arg(row).arg(column));
}

// had_ starts as one empty text per row. Every row must name a box of form; the assertion names
// the missing one.
DeclFields::DeclFields(std::span<const DeclField> table, QWidget* form)
    : table_(table), form_(form), had_(table.size()) {
    for (const DeclField& row : table_) {
        QWidget* box = FindByName<QWidget>(form, QLatin1String(row.name));
        Q_ASSERT_X(box, "DeclFields", row.name);
        const size_t i = boxes_.size();
        boxes_.push_back(box);
        // Only the two amount kinds get the leave check and the record of what the box had.
        if (row.kind == DeclFieldKind::Amount || row.kind == DeclFieldKind::RealAmount) {
            auto* amount = static_cast<KVEditBase*>(box);
            connect(amount, &KVEditBase::Leaving, this, [this, i] { AmountLeaving(i); });
            // Entering changes nothing here: a text dropped or pasted without the keyboard is no
            // amount the box had until its rule has taken it.
            connect(amount, &KVEditBase::Exited, this, [this, amount, i] {
                // had_ moves on only to a text that reads as an amount and can be stored, so it
                // never holds one AmountLeaving would refuse.
                if (DeclAmountRules::ReadAmount(amount->text()) && WhyNotStorable(i).isEmpty())
                    had_[i] = amount->text();
            });
        }
        // Any whole-number box, whatever its row's kind, refuses to be left while its text is no
        // whole number, and the warning quotes that text.
        if (auto* whole = qobject_cast<TEditInt*>(box)) {
            connect(whole, &KVEditBase::Exited, this, [whole] {
                if (DeclAmountRules::ReadWhole(whole->text()))
                    return;
                ShowMessage(KVEditsRules::NotANumberText(whole->text()), PromptKind::Warning);
                RefuseExit();
            });
        }
        // A box takes no more than its field keeps; an amount its dots besides.
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            // Only rows bound to a TextField get a length limit: an amount gets its dots and
            // decimals on top of the field's capacity, any other text exactly the capacity.
            if (const auto* text = std::get_if<TextField>(&row.field))
                edit->setMaxLength(row.kind == DeclFieldKind::Amount ? AmountShownLength(*text)
                                                                     : text->capacity);
            KeepRoomForLongestValue(edit);
        }
        // The chain stops at the first class that matches, so a KVEditBase that is also a
        // QLineEdit announces through ContentChanged only, never also through textChanged.
        if (auto* combo = qobject_cast<QComboBox*>(box))
            connect(combo, &QComboBox::currentTextChanged, this, &DeclFields::Changed);
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            connect(check, &QCheckBox::toggled, this, &DeclFields::Changed);
        else if (auto* group = qobject_cast<RadioGroup*>(box))
            connect(group, &RadioGroup::Clicked, this, &DeclFields::Changed);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            connect(memo, &QPlainTextEdit::textChanged, this, &DeclFields::Changed);
        else if (auto* kv = qobject_cast<KVEditBase*>(box))
            connect(kv, &KVEditBase::ContentChanged, this, &DeclFields::Changed);
        else if (auto* edit = qobject_cast<QLineEdit*>(box))
            connect(edit, &QLineEdit::textChanged, this, &DeclFields::Changed);
    }
}

// For a capacity of 9 the limit is 9 + 3 + 8 / 3 = 14, the length of "123.456.789,00": the 3
// covers the comma and two decimals, and a dot falls before each further group of three digits.
int DeclFields::AmountShownLength(TextField field) {
    // A whole number filling the field, shown with two decimals and its thousand dots.
    return field.capacity + 3 + (field.capacity - 1) / 3;
}

// Both checks must fail before anything happens: a text that reads as a number and has a stored
// form is let through untouched.
void DeclFields::AmountLeaving(size_t i) {
    auto* box = static_cast<QLineEdit*>(boxes_[i]);
    // A text that is no number is the box's to tell, and stays for mending.
    if (!DeclAmountRules::ReadAmount(box->text()))
        return;
    const QString said = WhyNotStorable(i);
    if (said.isEmpty())
        return;
    box->setText(had_[i]); // before the box shows it, so the tax follows it
    ShowMessage(said + u" Το πεδίο ξαναπήρε το ποσό που είχε."_s, PromptKind::Warning);
    RefuseExit();
    // Once the keyboard has gone where it was going.
    QTimer::singleShot(0, box, [box] { ShowBox(box); });
}

// Boxes that are no line box are judged on an empty text. Every kind the switch leaves out, such
// as Text, Flag or Combo, always passes.
QString DeclFields::WhyNotStorable(size_t i) const {
    const DeclField& row = table_[i];
    const auto* box = qobject_cast<const QLineEdit*>(boxes_[i]);
    const QString text = box ? box->text() : QString();
    switch (row.kind) {
    case DeclFieldKind::Amount: {
        const int capacity = std::get<TextField>(row.field).capacity;
        // A value from StoredAmount means the field's capacity holds the text; without one, the
        // warning names the box, its text and the capacity.
        if (DeclAmountRules::StoredAmount(text, capacity))
            return {};
        return DeclAmountRules::NoStoredFormText(Caption(boxes_[i]), text, capacity);
    }
    case DeclFieldKind::RealAmount:
        // What the field gave comes back from it to the cent as the box shows it, so the amount
        // the box had needs no exception.
        return DeclAmountRules::NotKeptAsRealText(Caption(boxes_[i]), text);
    case DeclFieldKind::Whole:
        if (DeclAmountRules::ReadWhole(text))
            return {};
        return DeclAmountRules::NotStorableText(Caption(boxes_[i]), text, 0);
    // The count is of the joined form ToRecord writes. For "ab\n\ncd" the empty middle line goes
    // and "ab cd" counts 5, so the typed text may be longer than what is counted.
    case DeclFieldKind::Memo: {
        // Never cut on its way to the record: counted as the record joins it.
        const int size = std::get<ZeroTextField>(row.field).size;
        const qsizetype holds =
            JoinedParagraphs(static_cast<const QPlainTextEdit*>(boxes_[i])->toPlainText()).size();
        if (holds <= size)
            return {};
        return u"Το πεδίο «%1» έχει %2 χαρακτήρες, όπως αποθηκεύεται (κάθε αλλαγή γραμμής "
               u"μετρά ως ένα κενό), ενώ κρατά έως %3."_s.arg(Caption(boxes_[i]))
                   .arg(holds)
                   .arg(size);
    }
    default:
        return {};
    }
}

// Searches every label under the form for the one whose buddy is box. A box with no buddy label
// falls back to its accessible name, then to its objectName when that is empty too. For "&Ποσό :"
// the & goes, the trailing colon is chopped and the blank before it trimmed, giving "Ποσό".
QString DeclFields::Caption(const QWidget* box) const {
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
        if (label->buddy() != box)
            continue;
        QString caption = label->text().remove(u'&').trimmed();
        if (caption.endsWith(u':'))
            caption.chop(1);
        return caption.trimmed();
    }
    return box->accessibleName().isEmpty() ? box->objectName() : box->accessibleName();
}

// A line box gets all its text selected, so typing replaces it.
void DeclFields::ShowBox(QWidget* box) {
    BringForward(box);
    box->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
}

// Checks rows in table order and stops at the first that cannot be stored. Only one warning shows
// at a time, its box gets the keyboard, and true comes back only when every row passes.
bool DeclFields::CanStore() {
    for (size_t i = 0; i < table_.size(); ++i) {
        const QString said = WhyNotStorable(i);
        if (said.isEmpty())
            continue;
        ShowMessage(said + u" Διορθώστε το: ως τότε η δήλωση δεν αποθηκεύεται ούτε τυπώνεται."_s,
                    PromptKind::Warning);
        ShowBox(boxes_[i]);
        return false;
    }
    return true;
}

// Splits on "\n" alone and drops only wholly empty lines, so a line of blanks stays and its blanks
// count. An empty text gives an empty result.
QString DeclFields::JoinedParagraphs(const QString& text) {
    QStringList lines = text.split(u'\n');
    lines.removeAll(QString());
    return lines.join(u' ');
}

void DeclFields::ToRecord(RecordImage& image) const {
    for (size_t i = 0; i < table_.size(); ++i) {
        const DeclField& row = table_[i];
        QWidget* box = boxes_[i];
        switch (row.kind) {
        case DeclFieldKind::Text:
        case DeclFieldKind::Shown:
            image.Set(std::get<TextField>(row.field), static_cast<QLineEdit*>(box)->text());
            break;
        case DeclFieldKind::Real:
        case DeclFieldKind::RealAmount:
            image.Set(std::get<Real48Field>(row.field), static_cast<TEditReal*>(box)->Value);
            break;
        case DeclFieldKind::Whole:
            image.Set(std::get<Int32Field>(row.field), static_cast<TEditInt*>(box)->Value);
            break;
        case DeclFieldKind::Flag:
            image.Set(std::get<BoolField>(row.field), static_cast<QCheckBox*>(box)->isChecked());
            break;
        case DeclFieldKind::FlagText:
            image.Set(std::get<TextField>(row.field),
                      static_cast<QCheckBox*>(box)->isChecked() ? u"1"_s : u"0"_s);
            break;
        case DeclFieldKind::Radio:
            image.Set(std::get<Int32Field>(row.field), static_cast<RadioGroup*>(box)->ItemIndex());
            break;
        case DeclFieldKind::Memo: {
            const ZeroTextField f = std::get<ZeroTextField>(row.field);
            // Cut only where no save or print reads it: those stop at a longer text (CanStore).
            image.Set(
                f, CutToLength(JoinedParagraphs(static_cast<QPlainTextEdit*>(box)->toPlainText()),
                               f.size));
            break;
        }
        // The index goes out as decimal text, so a group with nothing chosen writes whatever
        // ItemIndex gives for none.
        case DeclFieldKind::Choice:
            image.Set(std::get<TextField>(row.field),
                      QString::number(static_cast<RadioGroup*>(box)->ItemIndex()));
            break;
        case DeclFieldKind::Amount: {
            const TextField f = std::get<TextField>(row.field);
            // The amount as the box shows it once left, whether or not it has the keyboard;
            // never cut: a save or a print stops at one with no stored form first (CanStore),
            // and a computation meanwhile finds no amount.
            image.Set(
                f, DeclAmountRules::StoredAmount(static_cast<QLineEdit*>(box)->text(), f.capacity)
                       .value_or(QString()));
            break;
        }
        case DeclFieldKind::Combo:
            image.Set(std::get<TextField>(row.field), static_cast<QComboBox*>(box)->currentText());
            break;
        case DeclFieldKind::ComboIndex:
            image.Set(std::get<Int32Field>(row.field),
                      static_cast<QComboBox*>(box)->currentIndex());
            break;
        }
    }
}

// Reverses ToRecord row by row and fits stored values the box cannot show. For the amount kinds,
// had_ becomes the text the box shows once loaded, so a refused leave puts back the loaded amount.
void DeclFields::FromRecord(const RecordImage& image) {
    for (size_t i = 0; i < table_.size(); ++i) {
        const DeclField& row = table_[i];
        QWidget* box = boxes_[i];
        switch (row.kind) {
        case DeclFieldKind::Text:
        case DeclFieldKind::Shown: {
            auto* edit = static_cast<QLineEdit*>(box);
            edit->setText(image.Get(std::get<TextField>(row.field)));
            edit->setCursorPosition(0); // a text longer than its box shows from its start
            break;
        }
        case DeclFieldKind::Real:
            static_cast<TEditReal*>(box)->SetValue(image.Get(std::get<Real48Field>(row.field)));
            break;
        // had_ takes the text the box shows after SetValue, not the raw value, since AmountLeaving
        // puts back text.
        case DeclFieldKind::RealAmount:
            static_cast<TEditReal*>(box)->SetValue(image.Get(std::get<Real48Field>(row.field)));
            had_[i] = static_cast<QLineEdit*>(box)->text();
            break;
        case DeclFieldKind::Whole:
            static_cast<TEditInt*>(box)->SetValue(
                std::max(0, image.Get(std::get<Int32Field>(row.field))));
            break;
        case DeclFieldKind::Flag:
            static_cast<QCheckBox*>(box)->setChecked(image.Get(std::get<BoolField>(row.field)));
            break;
        case DeclFieldKind::FlagText:
            static_cast<QCheckBox*>(box)->setChecked(image.Get(std::get<TextField>(row.field)) ==
                                                     u"1"_s);
            break;
        // An index outside the group's items loads as -1, no item chosen; Choice below does the
        // same for a text that is no number.
        case DeclFieldKind::Radio: {
            auto* group = static_cast<RadioGroup*>(box);
            const int index = image.Get(std::get<Int32Field>(row.field));
            group->SetItemIndex(index >= 0 && index < group->Count() ? index : -1);
            break;
        }
        case DeclFieldKind::Memo:
            static_cast<QPlainTextEdit*>(box)->setPlainText(
                image.Get(std::get<ZeroTextField>(row.field)));
            break;
        // An empty stored text leaves the group as it stood, such as on the first item where Clear
        // puts it.
        case DeclFieldKind::Choice: {
            const QString stored = image.Get(std::get<TextField>(row.field));
            if (stored.isEmpty())
                break;
            auto* group = static_cast<RadioGroup*>(box);
            bool ok = false;
            const int index = stored.toInt(&ok);
            group->SetItemIndex(ok && index >= 0 && index < group->Count() ? index : -1);
            break;
        }
        case DeclFieldKind::Amount: {
            const TextField f = std::get<TextField>(row.field);
            const QString shown = DeclAmountRules::ShownStored(image.Get(f), f.capacity);
            static_cast<QLineEdit*>(box)->setText(shown);
            had_[i] = shown;
            break;
        }
        // A text missing from the list is kept as typed only in an editable list; otherwise the
        // first item shows.
        case DeclFieldKind::Combo: {
            auto* combo = static_cast<QComboBox*>(box);
            const QString stored = image.Get(std::get<TextField>(row.field));
            const int index = combo->findText(stored);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else if (combo->isEditable())
                combo->setCurrentText(stored);
            else
                combo->setCurrentIndex(0);
            break;
        }
        case DeclFieldKind::ComboIndex: {
            auto* combo = static_cast<QComboBox*>(box);
            const int index = image.Get(std::get<Int32Field>(row.field));
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
            break;
        }
        }
    }
}

// Empties every box for a new declaration. had_ is emptied along with the amount boxes, so a
// refused leave then puts back an empty box. A Radio group clears to no item, but a Choice group
// goes to its first item.
void DeclFields::Clear() {
    for (size_t i = 0; i < table_.size(); ++i) {
        QWidget* box = boxes_[i];
        switch (table_[i].kind) {
        case DeclFieldKind::Text:
        case DeclFieldKind::Shown:
        case DeclFieldKind::Amount:
            static_cast<QLineEdit*>(box)->clear();
            had_[i].clear();
            break;
        case DeclFieldKind::Real:
        case DeclFieldKind::RealAmount:
            static_cast<TEditReal*>(box)->SetValue(0);
            had_[i].clear();
            break;
        case DeclFieldKind::Whole:
            static_cast<TEditInt*>(box)->SetValue(0);
            break;
        case DeclFieldKind::Flag:
        case DeclFieldKind::FlagText:
            static_cast<QCheckBox*>(box)->setChecked(false);
            break;
        case DeclFieldKind::Radio:
            static_cast<RadioGroup*>(box)->SetItemIndex(-1);
            break;
        case DeclFieldKind::Memo:
            static_cast<QPlainTextEdit*>(box)->clear();
            break;
        case DeclFieldKind::Choice:
            static_cast<RadioGroup*>(box)->SetItemIndex(0);
            break;
        case DeclFieldKind::Combo:
        case DeclFieldKind::ComboIndex:
            static_cast<QComboBox*>(box)->setCurrentIndex(0);
            break;
        }
    }
}
