/*
 * Builds a sheet's widgets from its static box table and gives access to them by name. The
 * constructor indexes the table rows. BuildTab walks the rows of one tab, has Make create each
 * widget, record it in boxes_ and wire its signals, and places it in a four-column grid. Every
 * later read and write goes through Box, so the named box must have been built first. Save and
 * Load copy boxes to and from a RecordImage by each row's field, and Clear resets them.
 */
#include "SheetBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

// The line code of a box ("cb102", "ed102S", "ed102" → 102), or 0 for boxes outside the lines.
int LineOf(const char* name) {
    // Only names whose third character is a digit count, and the three characters from there are
    // the code: "ed102S" gives "102", which is 102, while "edTotalSurf" fails the digit test and
    // gives 0.
    const QString n = QString::fromLatin1(name);
    if (n.size() < 5 || !n[2].isDigit())
        return 0;
    bool ok = false;
    const int line = n.mid(2, 3).toInt(&ok);
    return ok ? line : 0;
}

// These are the kinds BuildTab lays out as a caption with the edit in the result column;
// Coefficient and Result rows are placed before this test is reached.
bool IsEdit(BoxKind k) {
    return k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult ||
           k == BoxKind::Number || k == BoxKind::Integer || k == BoxKind::Date;
}

} // namespace

SheetBoxes::SheetBoxes(std::span<const SheetBox> table, QWidget* owner)
    : QObject(owner), table_(table), owner_(owner) {
    // Rows without a name are not indexed, and a later row with the same lower-case name replaces
    // the earlier one.
    for (const SheetBox& box : table_) {
        if (box.name && *box.name)
            rows_.insert(QString::fromLatin1(box.name).toLower(), &box);
    }
}

// Heading returns early, so a heading is neither given an object name nor recorded in boxes_, and
// Box cannot find it.
QWidget* SheetBoxes::Make(const SheetBox& box, QWidget* parent) {
    const QString name = QString::fromLatin1(box.name);
    QWidget* w = nullptr;
    switch (box.kind) {
    case BoxKind::Heading: {
        auto* l = new QLabel(QString::fromUtf16(box.caption), parent);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    }
    case BoxKind::Help: {
        auto* b = new QToolButton(parent);
        b->setText(QString::fromUtf16(box.caption));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"color: #0033aa; text-decoration: underline;"_s);
        connect(b, &QToolButton::clicked, this, [this, b] { Q_EMIT HelpClicked(b->text()); });
        w = b;
        break;
    }
    case BoxKind::Check: {
        auto* c = new QCheckBox(parent);
        // The lambda holds a reference to the row inside table_, so the table must outlive the
        // widgets.
        connect(c, &QCheckBox::clicked, this, [this, &box] {
            // The group is settled before Clicked is emitted, so handlers already see the other
            // boxes of the group unticked.
            Settle(box);
            Q_EMIT Clicked(QString::fromLatin1(box.name));
        });
        // QCheckBox emits clicked only on a user click or click(), never on setChecked, so
        // SetChecked and Settle change boxes silently.
        connect(c, &QCheckBox::clicked, this, &SheetBoxes::Changed);
        w = c;
        break;
    }
    case BoxKind::Integer:
    case BoxKind::WholeResult: {
        auto* e = new TEditInt(parent);
        e->setMaxLength(15);
        e->setReadOnly(box.kind == BoxKind::WholeResult);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // in line with the other numbers
        w = e;
        break;
    }
    case BoxKind::Date: {
        w = new TMaskEditDate(parent);
        break;
    }
    // Number, Coefficient, Result and any other kind become a float edit with the row's decimals,
    // and a coefficient starts at its constant.
    default: {
        auto* e = new TEditFloat(parent);
        e->SetDecimalDigits(box.decimals);
        e->setMaxLength(15);
        e->setReadOnly(box.kind == BoxKind::Coefficient || box.kind == BoxKind::Result);
        if (box.kind == BoxKind::Coefficient)
            e->SetValue(box.defaultValue);
        w = e;
        break;
    }
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setMaximumWidth(130);
        // Read-only boxes take focus only by click, so tabbing skips the computed boxes.
        e->setFocusPolicy(e->isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        // What the user types; a box formatting itself on entering or leaving is no change.
        connect(e, &QLineEdit::textEdited, this, &SheetBoxes::Changed);
        if (auto* kv = qobject_cast<KVEditBase*>(e))
            connect(kv, &KVEditBase::Exited, this, [this, name] { Q_EMIT Exited(name); });
    }
    w->setObjectName(name);
    boxes_.insert(name.toLower(), w);
    return w;
}

QWidget* SheetBoxes::BuildTab(int tab, QWidget* parent) {
    // Columns: the check box, the wrapped caption, the coefficient, the result.
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* outer = new QVBoxLayout(page);
    // Placed while still empty: placing a full page measures every wrapped caption at once,
    // which a form created only to recalculate never needs; shown, it is laid out as usual.
    scroll->setWidget(page);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    outer->addLayout(grid);
    outer->addStretch(1);
    const auto caption = [page](const SheetBox& box) {
        auto* label = new QLabel(QString::fromUtf16(box.caption), page);
        label->setWordWrap(true);
        return label;
    };
    // row is the grid row last used and rowLine the line code of that row. A coefficient and a
    // result of the same line that follow each other share one row: the first box coded 102 opens
    // the row with the caption, and the next one coded 102 joins it.
    int row = -1, rowLine = -1;
    for (const SheetBox& box : table_) {
        if (box.tab != tab)
            continue;
        QWidget* w = Make(box, page);
        const int line = box.name ? LineOf(box.name) : 0;
        // A code of 0 never matches, so every box outside the lines starts its own row.
        const bool sameLine = line != 0 && line == rowLine;
        if (box.kind == BoxKind::Coefficient || box.kind == BoxKind::Result) {
            if (!sameLine) {
                ++row;
                rowLine = line;
                // Only the box that opens the line supplies the caption.
                if (box.caption && *box.caption)
                    grid->addWidget(caption(box), row, 1);
            }
            grid->addWidget(w, row, box.kind == BoxKind::Coefficient ? 2 : 3);
            continue;
        }
        // Every other kind always opens a new row.
        ++row;
        rowLine = line;
        if (IsEdit(box.kind)) {
            grid->addWidget(caption(box), row, 1);
            grid->addWidget(w, row, 3);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            // The caption beside the box wraps, and a click on it is a click on the box.
            QLabel* label = caption(box);
            // The filter finds the check box through this property; see eventFilter.
            label->installEventFilter(this);
            label->setProperty("checkBox", QVariant::fromValue<QObject*>(check));
            check->setAccessibleName(label->text());
            grid->addWidget(check, row, 0, Qt::AlignTop);
            grid->addWidget(label, row, 1);
        } else if (box.kind == BoxKind::Heading) {
            // A heading spans all four columns.
            grid->addWidget(w, row, 0, 1, 4);
        } else {
            // Help buttons and any other kind sit in the caption column, left-aligned.
            grid->addWidget(w, row, 1, Qt::AlignLeft);
        }
    }
    return scroll;
}

bool SheetBoxes::eventFilter(QObject* watched, QEvent* event) {
    // Only objects that carry a checkBox property react. A release on the caption clicks the
    // enabled box, which emits clicked just as a user click does, and the event is consumed.
    // Everything else falls through.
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
    // This acts only on grouped rows (group not 0), and only when the box has just been ticked, so
    // unticking leaves the rest of the group alone. The other rows of the group are unticked
    // through SetChecked, without click events.
    if (box.group == 0 || !Checked(QString::fromLatin1(box.name)))
        return;
    for (const SheetBox& other : table_) {
        if (&other != &box && other.group == box.group)
            SetChecked(QString::fromLatin1(other.name), false);
    }
}

QWidget* SheetBoxes::Box(const QString& name) const {
    // Names are lower-cased to match the keys. In debug builds a missing name asserts; otherwise
    // it returns null, which the accessors below treat as no box.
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
    QWidget* w = Box(name);
    // Real edits are tried before integer edits; any other widget, dates included, reads as 0.
    if (auto* r = qobject_cast<TEditReal*>(w))
        return r->Value;
    if (auto* i = qobject_cast<TEditInt*>(w))
        return i->Value;
    return 0;
}

void SheetBoxes::SetValue(const QString& name, double value) {
    QWidget* w = Box(name);
    if (auto* r = qobject_cast<TEditReal*>(w))
        r->SetValue(value);
    else if (auto* i = qobject_cast<TEditInt*>(w))
        i->SetValue(int(value));
}

QString SheetBoxes::Text(const QString& name) const {
    auto* e = qobject_cast<QLineEdit*>(Box(name));
    return e ? e->text() : QString();
}

void SheetBoxes::SetText(const QString& name, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(Box(name)))
        e->setText(text);
}

// Rows without a field are skipped. Check boxes write a bool, and every other row writes its shown
// text, computed boxes included. A row with a print field writes the same text there again.
void SheetBoxes::Save(RecordImage& image) const {
    for (const SheetBox& box : table_) {
        if (box.field == NoField)
            continue;
        const QString name = QString::fromLatin1(box.name);
        if (box.kind == BoxKind::Check) {
            image.Set(BoolField{box.field}, Checked(name));
            continue;
        }
        image.Set(NumberTextField{box.field}, Text(name));
        if (box.printField != NoField)
            image.Set(NumberTextField{box.printField}, Text(name));
    }
}

// Every check box with a field is restored, but only rows flagged load get their text back. The
// others keep what they show until the next calculation writes them.
void SheetBoxes::Load(const RecordImage& image) {
    for (const SheetBox& box : table_) {
        if (box.field == NoField)
            continue;
        const QString name = QString::fromLatin1(box.name);
        if (box.kind == BoxKind::Check)
            SetChecked(name, image.Get(BoolField{box.field}));
        else if (box.load)
            SetText(name, image.Get(NumberTextField{box.field}));
    }
}

void SheetBoxes::Clear() {
    for (const SheetBox& box : table_) {
        // Rows without a name, headings and help links are skipped.
        if (!box.name || !*box.name || box.kind == BoxKind::Heading || box.kind == BoxKind::Help)
            continue;
        const QString name = QString::fromLatin1(box.name);
        if (box.kind == BoxKind::Check)
            SetChecked(name, false);
        else
            SetValue(name, box.kind == BoxKind::Coefficient ? box.defaultValue : 0.0);
        // Date boxes are also given an empty text, since setting a value alone does not empty
        // them.
        if (box.kind == BoxKind::Date)
            SetText(name, QString());
    }
}
