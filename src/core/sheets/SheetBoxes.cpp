#include "SheetBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/sheets/RecordBoxes.h"
#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

bool IsEdit(BoxKind k) {
    return k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult ||
           k == BoxKind::Number || k == BoxKind::Real || k == BoxKind::Integer ||
           k == BoxKind::Date || k == BoxKind::Text;
}

// A box placed in a column of its own on its line: the coefficient and the result.
bool HasColumn(BoxKind k) {
    return k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult;
}

// A joined box that stands beside the line's caption rather than in its column.
bool Inline(const SheetBox& box) {
    return box.join && (!HasColumn(box.kind) || *box.caption);
}

// A box that holds a value or a tick (what a tab's first field may be).
bool IsField(BoxKind k) {
    return IsEdit(k) || k == BoxKind::Check;
}

// A caption shown as a link: a button the mouse and the keyboard (Tab, Enter, Space) press.
QToolButton* LinkButton(const char16_t* caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf16(caption));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { color: #0033aa; text-decoration: underline; }"
                     u"QToolButton:focus { background-color: #fff2a8; color: #000000; }"_s);
    return b;
}

} // namespace

SheetBoxes::SheetBoxes(std::span<const SheetBox> table, QWidget* owner)
    : QObject(owner), BoxValues(table), owner_(owner), widgets_(table.size(), nullptr),
      captions_(table.size(), nullptr) {
    for (const SheetBox& box : table) {
        if (*box.name)
            byName_.insert(QString::fromLatin1(box.name).toLower(), &box);
    }
}

QWidget* SheetBoxes::Make(const SheetBox& box, QWidget* parent) {
    const QString name = QString::fromLatin1(box.name);
    QWidget* w = nullptr;
    switch (box.kind) {
    case BoxKind::Tab:
        return nullptr;
    case BoxKind::Heading: {
        auto* l = new QLabel(QString::fromUtf16(box.caption), parent);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    }
    case BoxKind::Row:
        return new QLabel(QString::fromUtf16(box.caption), parent);
    case BoxKind::Help: {
        QToolButton* b = LinkButton(box.caption, parent);
        connect(b, &QToolButton::clicked, this, [this, b] { Q_EMIT HelpClicked(b->text()); });
        w = b;
        break;
    }
    case BoxKind::Link: {
        QToolButton* b = LinkButton(box.caption, parent);
        connect(b, &QToolButton::clicked, this, [this, name] { Q_EMIT Clicked(name); });
        w = b;
        break;
    }
    case BoxKind::Check: {
        auto* c = new QCheckBox(parent);
        connect(c, &QCheckBox::clicked, this, [this, &box] {
            Settle(box);
            Q_EMIT Clicked(QString::fromLatin1(box.name));
        });
        connect(c, &QCheckBox::clicked, this, &SheetBoxes::Changed);
        w = c;
        break;
    }
    case BoxKind::Integer:
    case BoxKind::WholeResult: {
        auto* e = new TEditInt(parent);
        e->setMaxLength(box.field.IsSet() ? box.field.capacity : NumberTextField::capacity);
        e->setReadOnly(box.kind == BoxKind::WholeResult);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // in line with the other numbers
        w = e;
        break;
    }
    case BoxKind::Date:
        w = new TMaskEditDate(parent);
        break;
    case BoxKind::Text: {
        auto* e = new KVEditBase(parent);
        e->setMaxLength(box.field.IsSet() ? box.field.capacity : NumberTextField::capacity);
        w = e;
        break;
    }
    case BoxKind::Real: {
        auto* e = new TEditReal(parent);
        e->setMaxLength(NumberTextField::capacity);
        w = e;
        break;
    }
    default: {
        auto* e = new TEditFloat(parent);
        e->SetDecimalDigits(box.decimals);
        e->setMaxLength(NumberTextField::capacity);
        e->setReadOnly(box.kind == BoxKind::Coefficient || box.kind == BoxKind::Result);
        if (box.kind == BoxKind::Coefficient)
            e->SetValue(box.constant);
        w = e;
        break;
    }
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setMaximumWidth(130);
        e->setFocusPolicy(e->isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        // What the user types; a box formatting itself on entering or leaving is no change.
        connect(e, &QLineEdit::textEdited, this, &SheetBoxes::Changed);
        if (auto* kv = qobject_cast<KVEditBase*>(e))
            connect(kv, &KVEditBase::Exited, this, [this, name] { Q_EMIT Exited(name); });
    }
    w->setObjectName(name);
    boxes_.insert(name.toLower(), w);
    widgets_[size_t(&box - Table().data())] = w;
    return w;
}

QWidget* SheetBoxes::PageOf(QWidget* tab) {
    return static_cast<QScrollArea*>(tab)->widget();
}

QList<SheetBoxes::Tab> SheetBoxes::BuildTabs(QWidget* parent) {
    QList<Tab> tabs;
    QWidget* page = nullptr;
    QGridLayout* grid = nullptr;
    int row = -1;
    const std::span<const SheetBox> table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const SheetBox& box = table[i];
        if (box.kind == BoxKind::Tab) {
            auto* scroll = new QScrollArea(parent);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            page = new QWidget(scroll);
            auto* outer = new QVBoxLayout(page);
            // Placed while still empty: placing a full page measures every wrapped caption at
            // once, which a form created only to recalculate never needs; shown, it is laid out
            // as usual.
            scroll->setWidget(page);
            grid = new QGridLayout;
            grid->setColumnStretch(1, 1);
            grid->setHorizontalSpacing(12);
            outer->addLayout(grid);
            outer->addStretch(1);
            row = -1;
            tabs << Tab{scroll, QString::fromUtf16(box.caption), nullptr};
            continue;
        }
        if (!page) { // before the first tab: kept and stored, never shown
            if (QWidget* w = Make(box, owner_))
                w->hide();
            continue;
        }
        Place(i, page, grid, row);
        if (box.focus)
            tabs.last().first = Widget(box);
        else if (!tabs.last().first && IsField(box.kind))
            tabs.last().first = Widget(box);
    }
    SetAltCaptions(false);
    return tabs;
}

void SheetBoxes::Place(size_t i, QWidget* page, QGridLayout* grid, int& row) {
    const std::span<const SheetBox> table = Table();
    const SheetBox& box = table[i];
    QWidget* w = Make(box, page);
    // The box's own caption, kept for SetAltCaptions.
    const auto caption = [this, page, i](const SheetBox& b) {
        auto* label = new QLabel(QString::fromUtf16(b.caption), page);
        label->setWordWrap(true);
        captions_[i] = label;
        return label;
    };
    // A check box's caption wraps, and a click on it is a click on the box.
    const auto checkCaption = [&](QCheckBox* check) {
        QLabel* label = caption(box);
        label->installEventFilter(this);
        label->setProperty("checkBox", QVariant::fromValue<QObject*>(check));
        check->setAccessibleName(label->text());
        return label;
    };
    if (box.join && row >= 0) {
        size_t start = i;
        while (start > 0 && table[start].join)
            --start;
        if (table[start].kind == BoxKind::Row) {
            // Next in the line, before its closing stretch.
            auto* line = qobject_cast<QHBoxLayout*>(grid->itemAtPosition(row, 1)->layout());
            const auto add = [line](QWidget* x) { line->insertWidget(line->count() - 1, x); };
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setMaximumWidth(100); // room for a whole formula on its line
            // A link and a joined row are their own caption.
            if (*box.caption && box.kind != BoxKind::Link && box.kind != BoxKind::Row) {
                captions_[i] = new QLabel(QString::fromUtf16(box.caption), page);
                add(captions_[i]);
                w->setAccessibleName(QString::fromUtf16(box.caption));
            }
            add(w);
            return;
        }
        if (!Inline(box)) {
            grid->addWidget(w, row, box.kind == BoxKind::Coefficient ? 2 : 3);
            return;
        }
        // Beside the boxes before it, in the caption's place, before the line's stretch.
        auto* line = qobject_cast<QHBoxLayout*>(grid->itemAtPosition(row, 1)->layout());
        const auto add = [line](QWidget* widget) { line->insertWidget(line->count() - 1, widget); };
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            add(check);
            add(checkCaption(check));
        } else {
            if (*box.caption) {
                QLabel* label = caption(box);
                label->setWordWrap(false);
                add(label);
            }
            w->setMaximumWidth(100); // a term of the line, narrower than a column's box
            add(w);
        }
        return;
    }
    ++row;
    // A line with boxes joined beside its caption keeps them in one row of its own.
    const bool inlineJoins = i + 1 < table.size() && Inline(table[i + 1]);
    const auto addCaption = [&](QWidget* label) {
        if (!inlineJoins) {
            grid->addWidget(label, row, 1);
            return;
        }
        // A short caption in one piece, its terms after it.
        if (auto* text = qobject_cast<QLabel*>(label))
            text->setWordWrap(false);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(label);
        line->addStretch(1);
        grid->addLayout(line, row, 1);
    };
    if (box.kind == BoxKind::Row) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(w);
        line->addStretch(1);
        grid->addLayout(line, row, 1, 1, 3);
    } else if (HasColumn(box.kind)) {
        if (*box.caption || inlineJoins)
            addCaption(caption(box));
        grid->addWidget(w, row, box.kind == BoxKind::Coefficient ? 2 : 3);
    } else if (IsEdit(box.kind)) {
        addCaption(caption(box));
        grid->addWidget(w, row, 3);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        grid->addWidget(check, row, 0, Qt::AlignTop);
        addCaption(checkCaption(check));
    } else if (box.kind == BoxKind::Heading) {
        grid->addWidget(w, row, 0, 1, 4);
    } else {
        grid->addWidget(w, row, 1, Qt::AlignLeft);
    }
}

void SheetBoxes::WatchCheckFocus() {
    for (const SheetBox& box : Table()) {
        if (box.kind == BoxKind::Check && Widget(box))
            Widget(box)->installEventFilter(this);
    }
}

bool SheetBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const SheetBox* box = nullptr;
        for (const SheetBox& row : Table())
            box = Widget(row) == watched ? &row : box;
        if (auto* check = qobject_cast<QCheckBox*>(watched); check && box) {
            const bool in = event->type() == QEvent::FocusIn;
            check->setStyleSheet(in ? u"QCheckBox { background-color: #fff2a8; color: #000000; }"_s
                                    : QString());
            // Another window (a message, a menu) taking the keyboard is no leaving of the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!in && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                Q_EMIT Exited(QString::fromLatin1(box->name));
                Q_EMIT Changed();
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* check = qobject_cast<QCheckBox*>(watched->property("checkBox").value<QObject*>());
            check && check->isEnabled()) {
            check->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SheetBoxes::Settle(const SheetBox& box) {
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
        const QString text = QString::fromUtf16(on ? box.altCaption : box.caption);
        if (captions_[i])
            captions_[i]->setText(text);
        widgets_[i]->setAccessibleName(text);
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
        if (box.kind == BoxKind::Coefficient && box.altConstant != 0)
            WriteNumber(box, on ? box.altConstant : box.constant);
        if (box.optionOnly) {
            w->setEnabled(on);
            if (!on)
                WriteFlag(box, false);
        }
    }
}

QWidget* SheetBoxes::Box(const QString& name) const {
    QWidget* w = boxes_.value(name.toLower());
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
        i->SetValue(int(value));
}

void SheetBoxes::WriteText(const SheetBox& row, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(Widget(row)))
        e->setText(text);
}

void SheetBoxes::ToRecord(RecordImage& image) const {
    for (const SheetBox& box : Table()) {
        if (!box.field.IsSet())
            continue;
        if (box.kind == BoxKind::Check) {
            const bool on = ReadFlag(box);
            image.Set(box.field.Flag(), on);
            for (const BoxField& copy : box.copies) {
                if (copy.IsSet())
                    image.Set(copy.Flag(), on);
            }
            continue;
        }
        if (box.field.IsValue()) {
            RecordBoxes::WriteValue(image, box.field, ReadNumber(box));
            continue;
        }
        auto* e = qobject_cast<QLineEdit*>(Widget(box));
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
        if (!Widget(box) || !IsField(box.kind))
            continue;
        if (box.kind == BoxKind::Check)
            WriteFlag(box, false);
        else if (box.kind == BoxKind::Date || box.kind == BoxKind::Text)
            WriteText(box, QString());
        else
            WriteNumber(box, box.kind == BoxKind::Coefficient ? box.constant : 0.0);
    }
}
