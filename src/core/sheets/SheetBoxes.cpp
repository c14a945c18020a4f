/*
 * Binds a sheet's box table to the widgets of its window, giving the BoxValues calculation the
 * same reads and writes RecordBoxes gives on a record, but through the edit boxes themselves.
 * Names are looked up case-insensitively, either by table row (Value, SetValue) or by widget (Box,
 * Checked, Text). ToRecord moves every box that has a field into a RecordImage; FromRecord brings
 * back check boxes and loaded boxes only. An event filter gives check boxes a focus highlight,
 * reports leaving them through Exited and Changed, and turns a release on an object carrying a
 * checkBox property into a click.
 */
#include "SheetBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>

#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetValueRules.h"
#include "core/sheets/UnshownFigures.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// widgets_ and captions_ start with one null slot per table row and are indexed in table order.
SheetBoxes::SheetBoxes(std::span<const SheetBox> table, QWidget* owner)
    : QObject(owner), BoxValues(table), owner_(owner), widgets_(table.size(), nullptr),
      captions_(table.size(), nullptr) {
    for (const SheetBox& box : table) {
        // Rows with an empty name are left out of byName_, so Value and SetValue can never reach
        // them.
        if (*box.name)
            byName_.insert(QString::fromLatin1(box.name).toLower(), &box);
    }
}

// Only check boxes whose Widget is already non-null at this call are watched. A box bound later
// gets no highlight and no Exited.
void SheetBoxes::WatchCheckFocus(Leaving leaving) {
    leaving_ = leaving;
    for (const SheetBox& box : Table()) {
        if (box.kind == BoxKind::Check && Widget(box))
            Widget(box)->installEventFilter(this);
    }
}

bool SheetBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const SheetBox* box = nullptr;
        // The whole table is scanned, so a widget bound to two rows resolves to the later one.
        for (const SheetBox& row : Table())
            box = Widget(row) == watched ? &row : box;
        if (auto* check = qobject_cast<QCheckBox*>(watched); check && box) {
            const bool in = event->type() == QEvent::FocusIn;
            // Focus in paints the highlight. Focus out removes it by clearing the style sheet,
            // which drops any style the box had before.
            check->setStyleSheet(in ? u"QCheckBox { background-color: #fff2a8; color: #000000; }"_s
                                    : QString());
            // Another window (a message, a menu) taking the keyboard is no leaving of the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Exited fires only on a real leaving, such as tabbing out. A message box
            // (ActiveWindowFocusReason) or a menu (PopupFocusReason) can take focus without
            // triggering it.
            if (!in && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !ExitRulesSilenced(check)) {
                Q_EMIT Exited(QString::fromLatin1(box->name));
                // Under Leaving::IsChange, every leaving also counts as an edit.
                if (leaving_ == Leaving::IsChange)
                    Q_EMIT Changed();
            }
        }
        // Focus events are passed on and never consumed, so the box still gets its own focus
        // handling.
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // If the watched object's checkBox property names an enabled QCheckBox, the release
        // becomes a click that toggles the box and emits its signals, and the release is consumed.
        // With a disabled box, the event passes through.
        if (auto* check = qobject_cast<QCheckBox*>(watched->property("checkBox").value<QObject*>());
            check && check->isEnabled()) {
            check->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SheetBoxes::Settle(const SheetBox& box) {
    // Group 0 means no group. Ticking box A of group 3 unticks every other group-3 box, while an
    // unticked A changes nothing.
    if (box.group == 0 || !ReadFlag(box))
        return;
    for (const SheetBox& other : Table()) {
        if (&other != &box && other.group == box.group)
            WriteFlag(other, false);
    }
}

void SheetBoxes::SetAltCaptions(bool on) {
    const std::span<const SheetBox> table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const SheetBox& box = table[i];
        if (!box.altCaption || !widgets_[i])
            continue;
        // The accessible name follows whichever caption is shown.
        const QString text = QString::fromUtf16(on ? box.altCaption : box.caption);
        if (captions_[i])
            captions_[i]->setText(text);
        widgets_[i]->setAccessibleName(text);
        // A box with no caption of its own exists only under the alternative captions: it and its
        // label are visible only while on.
        if (!*box.caption) {
            // A band that goes takes its tick with it, so no hidden box is stored ticked.
            if (!on && box.kind == BoxKind::Check)
                WriteFlag(box, false);
            widgets_[i]->setVisible(on);
            if (captions_[i])
                captions_[i]->setVisible(on);
        }
    }
}

void SheetBoxes::SetOption(bool on) {
    SetAltCaptions(on);
    for (const SheetBox& box : Table()) {
        QWidget* w = Widget(box);
        if (!w)
            continue;
        // An altConstant of 0 means there is no alternative. For example, constant 1.5 with
        // altConstant 2 gives 2 while the option is on and 1.5 while it is off.
        if (box.kind == BoxKind::Coefficient && box.altConstant != 0)
            WriteNumber(box, on ? box.altConstant : box.constant);
        if (box.optionOnly) {
            // With the option off, optionOnly boxes are disabled and unticked, so ToRecord never
            // stores a tick from a box the user cannot reach.
            w->setEnabled(on);
            if (!on)
                WriteFlag(box, false);
        }
    }
}

QWidget* SheetBoxes::Box(const QString& name) const {
    QWidget* w = boxes_.value(name.toLower());
    // An unknown name asserts in debug builds and yields null otherwise, which Checked and Text
    // turn into false and an empty text.
    Q_ASSERT_X(w, "SheetBoxes", "no box of that name");
    return w;
}

bool SheetBoxes::Checked(const QString& name) const {
    auto* c = qobject_cast<QCheckBox*>(Box(name));
    return c && c->isChecked();
}

void SheetBoxes::SetChecked(const QString& name, bool on) {
    if (auto* c = qobject_cast<QCheckBox*>(Box(name)))
        c->setChecked(on);
}

double SheetBoxes::Value(const QString& name) const {
    // Unlike Box, an unknown name here just reads 0, and SetValue writes nothing.
    const SheetBox* row = byName_.value(name.toLower());
    return row ? ReadNumber(*row) : 0.0;
}

void SheetBoxes::SetValue(const QString& name, double value) {
    if (const SheetBox* row = byName_.value(name.toLower()))
        WriteNumber(*row, value);
}

QString SheetBoxes::Text(const QString& name) const {
    auto* e = qobject_cast<QLineEdit*>(Box(name));
    return e ? e->text() : QString();
}

void SheetBoxes::SetText(const QString& name, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(Box(name)))
        e->setText(text);
}

bool SheetBoxes::ReadFlag(const SheetBox& row) const {
    auto* c = qobject_cast<QCheckBox*>(Widget(row));
    return c && c->isChecked();
}

double SheetBoxes::ReadNumber(const SheetBox& row) const {
    QWidget* w = Widget(row);
    // TEditReal is tried first. A widget that is neither edit kind reads 0.
    if (auto* r = qobject_cast<TEditReal*>(w))
        return r->Value;
    if (auto* i = qobject_cast<TEditInt*>(w))
        return i->Value;
    return 0;
}

QString SheetBoxes::ReadText(const SheetBox& row) const {
    auto* e = qobject_cast<QLineEdit*>(Widget(row));
    if (!e)
        return {};
    // A date box gives its ShownDate rather than its raw masked text.
    if (auto* date = qobject_cast<TMaskEditDate*>(e))
        return date->ShownDate();
    return e->text();
}

void SheetBoxes::WriteFlag(const SheetBox& row, bool on) {
    if (auto* c = qobject_cast<QCheckBox*>(Widget(row)))
        c->setChecked(on);
}

void SheetBoxes::WriteNumber(const SheetBox& row, double value) {
    QWidget* w = Widget(row);
    if (auto* r = qobject_cast<TEditReal*>(w))
        r->SetValue(value);
    else if (auto* i = qobject_cast<TEditInt*>(w))
        i->SetFigure(value);
}

void SheetBoxes::WriteComputed(const SheetBox& row, double value) {
    const auto* box = qobject_cast<const KVEditBase*>(Widget(row));
    const SheetBox& start = LineStart(row);
    // A line whose start is an unticked check counts as off. The write is skipped only when the
    // box holds an unshown figure, the line is on, the box was gathered, and the value equals what
    // was read. A calculation that just passes a box's own value through therefore leaves its text
    // and unshown figure untouched.
    const bool lineOn = start.kind != BoxKind::Check || ReadFlag(start);
    // exact: the box's own value, as the calculation read it
    if (box && !box->Unshown().isEmpty() && lineOn && Gathered(row) && value == ReadNumber(row))
        return;
    WriteNumber(row, value);
}

bool SheetBoxes::ComputedFiguresFit() {
    // Only the first row in table order with an unshown figure is reported; the user gets its
    // message and the caller gets false.
    for (const SheetBox& row : Table()) {
        auto* box = qobject_cast<KVEditBase*>(Widget(row));
        if (!box || box->Unshown().isEmpty())
            continue;
        TellFigureNotKept(box, SheetValueRules::LineNotKeptText(LineName(row), box->Unshown(),
                                                                LargestFigure(box)));
        return false;
    }
    return true;
}

void SheetBoxes::WriteText(const SheetBox& row, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(Widget(row)))
        e->setText(text);
}

void SheetBoxes::ToRecord(RecordImage& image) const {
    for (const SheetBox& box : Table()) {
        if (!box.field.IsSet())
            continue;
        // A check box's tick goes to its flag and to every copy that is set.
        if (box.kind == BoxKind::Check) {
            const bool on = ReadFlag(box);
            image.Set(box.field.Flag(), on);
            for (const BoxField& copy : box.copies) {
                if (copy.IsSet())
                    image.Set(copy.Flag(), on);
            }
            continue;
        }
        // A value field stores the box's number as a number, and no copies are written.
        if (box.field.IsValue()) {
            RecordBoxes::WriteValue(image, box.field, ReadNumber(box));
            continue;
        }
        auto* e = qobject_cast<QLineEdit*>(Widget(box));
        // Dates go through ReadText, so ShownDate is stored. Other boxes store their widget text
        // as is, or an empty text when the widget is not a line edit.
        QString text = box.kind == BoxKind::Date ? ReadText(box) : e ? e->text() : QString();
        if (box.kind == BoxKind::Date && text.isEmpty())
            text = RecordBoxes::EmptyDate();
        image.Set(box.field.Text(), text);
        for (const BoxField& copy : box.copies) {
            if (copy.IsSet())
                image.Set(copy.Text(), text);
        }
    }
}

void SheetBoxes::FromRecord(const RecordImage& image) {
    for (const SheetBox& box : Table()) {
        if (!box.field.IsSet())
            continue;
        // Check boxes are always restored, but other boxes only when load is set, so computed
        // boxes keep what the calculation gives them.
        if (box.kind == BoxKind::Check)
            WriteFlag(box, image.Get(box.field.Flag()));
        else if (box.load && box.field.IsValue())
            WriteNumber(box, RecordBoxes::ReadValue(image, box.field));
        else if (box.load)
            WriteText(box, RecordBoxes::StoredText(image, box));
    }
}

void SheetBoxes::Clear() {
    for (const SheetBox& box : Table()) {
        // Only rows with a widget and a kind that IsBoxField accepts are cleared.
        if (!Widget(box) || !IsBoxField(box.kind))
            continue;
        // A coefficient goes back to its constant, not its altConstant, even while the option is
        // on. Dates and texts become empty, and other numbers become 0.
        if (box.kind == BoxKind::Check)
            WriteFlag(box, false);
        else if (box.kind == BoxKind::Date || box.kind == BoxKind::Text)
            WriteText(box, QString());
        else
            WriteNumber(box, box.kind == BoxKind::Coefficient ? box.constant : 0.0);
    }
}
