// Building a sheet's calculation tabs from its box table: a page per tab, a grid of lines.
#include "core/sheets/SheetBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/BoxRoom.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "core/widgets/ScrollBox.h"

using namespace Qt::StringLiterals;

namespace {

// The characters of a caption that stays in one piece before the terms of its line.
constexpr int kLineChars = 80;

// A box placed in a column of its own on its line: the coefficient and the result.
bool HasColumn(BoxKind k) {
    return k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult;
}

// A joined box that stands beside the line's caption rather than in its column.
bool Inline(const SheetBox& box) {
    return box.join && (!HasColumn(box.kind) || *box.caption);
}

// A box that is a term of a line, narrower than a column's box but never cut.
void AsTerm(QWidget* box) {
    box->setMaximumWidth(std::max(100, box->minimumWidth()));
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
        // A help link is the mouse's: Tab, Enter and the arrows pass it, so a key typed next
        // goes to the box after it and never opens the help window.
        b->setFocusPolicy(Qt::NoFocus);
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
        KeepRoomForLongestValue(e);
        e->setFocusPolicy(Qt::StrongFocus);
        if (e->isReadOnly() && !box.tabStop)
            SetReadOnlyBox(e);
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
            QScrollArea* scroll = NewScrollBox(parent);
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
        else if (!tabs.last().first && IsBoxField(box.kind))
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
            if (qobject_cast<QLineEdit*>(w))
                AsTerm(w); // room for a whole formula on its line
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
            const int column = box.kind == BoxKind::Coefficient ? 2 : 3;
            // A second result on the line carries the first on: the first moves to the middle
            // column, so neither lies over the other.
            QLayoutItem* taken = grid->itemAtPosition(row, column);
            if (column == 3 && taken && taken->widget() && !grid->itemAtPosition(row, 2)) {
                QWidget* first = taken->widget();
                grid->removeWidget(first);
                grid->addWidget(first, row, 2);
            }
            grid->addWidget(w, row, column);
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
            AsTerm(w);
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
        // A caption of up to a line's length in one piece, a longer one wrapped (a label that
        // wraps is laid out narrower than it need be); its terms after it.
        if (auto* text = qobject_cast<QLabel*>(label); text && text->text().size() <= kLineChars)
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
    } else if (IsBoxEdit(box.kind)) {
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
