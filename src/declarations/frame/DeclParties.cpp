/*
 * Builds and runs the page control for one side of a declaration's parties: one tab per slot, each
 * with a hidden customer code box, the side's text boxes two to a row, an optional usufructuary
 * age box with arrows, and the four party pictures. The text boxes are found again by name, while
 * the code and age boxes are kept in codes_ and ages_ at slot minus one, since slots are built in
 * order 1 to count. ToRecord, FromRecord and Clear move every slot between the boxes and a record
 * image. Content edits raise Changed, and picture actions raise PartiesChanged.
 */
#include "DeclParties.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "core/common/Common.h"
#include "core/parties/CustPictures.h"
#include "core/parties/CustProcs.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/BoxRoom.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/TextCut.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

DeclPartyTabs::DeclPartyTabs(const DeclPartySide& side, QWidget* form, QWidget* parent)
    : QTabWidget(parent), side_(side), form_(form) {
    setObjectName(QLatin1String(side_.tabs));
    for (int n = 1; n <= side_.count; ++n)
        addTab(BuildSlot(n), SlotCaption(n));
}

QString DeclPartyTabs::SlotCaption(int n) const {
    return Ordinal(n, QString::fromUtf16(side_.role));
}

// With side "Ag", stem "BigName" and slot 2 the box looked for is edAgBigName2, searched only
// within slot 2's page (tab index 1).
QLineEdit* DeclPartyTabs::Edit(const char* stem, int n) const {
    return FindByName<QLineEdit>(
        widget(n - 1), u"ed%1%2%3"_s.arg(QLatin1String(side_.side), QLatin1String(stem)).arg(n));
}

QString DeclPartyTabs::BigName(int n) const {
    return Edit("BigName", n)->text();
}

QWidget* DeclPartyTabs::BuildSlot(int n) {
    auto* page = new QWidget(this);
    page->setObjectName(QLatin1String(side_.page) + QString::number(n));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    const QString side = QLatin1String(side_.side);

    // The code box is never shown; it is what the edit picture reads and what ToRecord stores for
    // the slot.
    auto* code = new TEditInt(page);
    code->setObjectName(u"ed%1Code%2"_s.arg(side).arg(n));
    code->hide();
    connect(code, &KVEditBase::ContentChanged, this, &DeclPartyTabs::Changed);
    codes_ << code;

    int i = 0;
    for (const DeclPartyField& f : side_.fields) {
        auto* e = new KVEditBase(page);
        e->setObjectName(u"ed%1%2%3"_s.arg(side, QLatin1String(f.stem)).arg(n));
        // A share box takes what its field keeps; the register's boxes their fields.
        e->setMaxLength(f.field.capacity);
        if (!f.typed)
            SetReadOnlyLook(e);
        connect(e, &KVEditBase::ContentChanged, this, &DeclPartyTabs::Changed);
        if (f.share)
            connect(e, &KVEditBase::Exited, this, [this, e] { ShareExit(e); });
        // The i-th field goes at row i / 2, its caption in grid column 0 or 2 and its box beside
        // it; five fields fill rows 0, 0, 1, 1, 2, and the tools then take row (5 + 1) / 2 = 3.
        const int r = i / 2, c = (i % 2) * 2;
        auto* label = new QLabel(QString::fromUtf16(f.caption), page);
        label->setBuddy(e);
        grid->addWidget(label, r, c);
        grid->addWidget(e, r, c + 1);
        ++i;
    }
    int row = (i + 1) / 2;

    auto* tools = new QHBoxLayout;
    if (side_.age) {
        // The age is numbered k = n + ageBase, not by slot: with ageBase 5, slot 2's boxes are
        // edAge7 and udAge7, and its field is age(7).
        const int k = n + side_.ageBase;
        auto* age = new KVEditBase(page);
        age->setObjectName(u"edAge%1"_s.arg(k));
        age->setMaxLength(side_.age(k).capacity);
        age->setText(u"0"_s);
        KeepRoomForLongestValue(age);
        auto* ud = new QSpinBox(page);
        ud->setObjectName(u"udAge%1"_s.arg(k));
        ud->setRange(0, 150);
        ud->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // The arrows only: the age box beside it shows the number.
        if (auto* text = ud->findChild<QLineEdit*>())
            text->hide();
        ud->setFixedWidth(18);
        ud->setFocusPolicy(Qt::NoFocus);
        // Only a different number is written back, so the age box's textChanged does not fire for
        // nothing.
        connect(ud, &QSpinBox::valueChanged, age, [age](int v) {
            if (age->text() != QString::number(v))
                age->setText(QString::number(v));
        });
        // The arrows are set under a blocker; otherwise their valueChanged would rewrite what is
        // being typed, e.g. "07" read as 7 would become "7". Text that is not a number leaves the
        // arrows where they were but still marks the side changed.
        connect(age, &QLineEdit::textChanged, this, [this, ud](const QString& text) {
            bool ok = false;
            const int v = text.toInt(&ok);
            if (ok) {
                const QSignalBlocker block(ud);
                ud->setValue(v);
            }
            Q_EMIT Changed();
        });
        auto* label = new QLabel(u"Ηλικία Επικαρπωτή"_s, page);
        label->setBuddy(age);
        tools->addWidget(label);
        tools->addWidget(age);
        tools->addWidget(ud);
        ages_ << age;
    }
    tools->addStretch(1);

    // With tagBase 5, slot 1's pictures are imFindAFMFDr6, imAdd6, imEdit6 and imClear6, each with
    // Tag 6.
    const int tag = n + side_.tagBase;
    const auto name = [tag](const char* stem) {
        return u"%1%2"_s.arg(QLatin1String(stem)).arg(tag);
    };
    const QList<QToolButton*> pictures = PartyPictures(
        form_, page, tag, {name("imFindAFMFDr"), name("imAdd"), name("imEdit"), name("imClear")},
        n == 1 && side_.firstAddHint ? QString::fromUtf16(side_.firstAddHint) : QString(), code,
        [this, n] { ClearSlot(n); }, [this] { Q_EMIT PartiesChanged(); });
    for (QToolButton* b : pictures)
        tools->addWidget(b);
    grid->addLayout(tools, row, 0, 1, 4);
    grid->setRowStretch(row + 1, 1);
    return page;
}

void DeclPartyTabs::ShareExit(QLineEdit* edit) {
    // Checked on a copy: a refused share stays in its box for the user to mend, an accepted one
    // keeps its text as typed; only a share that reads as none goes, emptied as the check says.
    QString share = CutToLength(edit->text(), 8);
    if (CheckShare(share)) {
        if (share.isEmpty())
            edit->clear();
        return;
    }
    RefuseExit();
    KeyboardBackAfterRefusal(edit);
}

void DeclPartyTabs::UpdateCaptions() {
    for (int n = 1; n <= side_.count; ++n) {
        const QString name = BigName(n);
        setTabText(n - 1, name.isEmpty() ? SlotCaption(n) : name);
    }
}

// The age is left as it is here; Clear sets it back to "0" after calling this.
void DeclPartyTabs::ClearSlot(int n) {
    codes_[n - 1]->SetValue(0);
    for (const DeclPartyField& f : side_.fields)
        Edit(f.stem, n)->clear();
}

// The code and texts are stored at offsets from side_.start(n), but the age goes to its own field
// age(n + ageBase), not offset by start.
void DeclPartyTabs::ToRecord(RecordImage& image) const {
    for (int n = 1; n <= side_.count; ++n) {
        const int start = side_.start(n);
        image.Set(At(start, side_.code), codes_[n - 1]->Value);
        for (const DeclPartyField& f : side_.fields)
            image.Set(At(start, f.field), Edit(f.stem, n)->text());
        if (side_.age)
            image.Set(side_.age(n + side_.ageBase), ages_[n - 1]->text());
    }
}

void DeclPartyTabs::FromRecord(const RecordImage& image) {
    for (int n = 1; n <= side_.count; ++n) {
        const int start = side_.start(n);
        // A negative stored code shows as 0, no customer, so the slot's edit picture calls no
        // EditCust.
        codes_[n - 1]->SetValue(std::max(0, image.Get(At(start, side_.code))));
        for (const DeclPartyField& f : side_.fields)
            Edit(f.stem, n)->setText(image.Get(At(start, f.field)));
        // An empty age leaves the box as it was.
        if (side_.age) {
            const QString age = image.Get(side_.age(n + side_.ageBase));
            if (!age.isEmpty())
                ages_[n - 1]->setText(age);
        }
    }
}

void DeclPartyTabs::Clear() {
    for (int n = 1; n <= side_.count; ++n) {
        ClearSlot(n);
        if (side_.age)
            ages_[n - 1]->setText(u"0"_s);
    }
    setCurrentIndex(0);
}

QList<QToolButton*> PartyPictures(QWidget* form, QWidget* parent, int tag,
                                  const std::array<QString, 4>& names, const QString& addHint,
                                  TEditInt* code, const std::function<void()>& clear,
                                  const std::function<void()>& done) {
    const std::array<QIcon, 4>& icons = PartyButtonIcons();
    const struct {
        const QIcon& icon;
        QString hint;
    } pictures[] = {
        {icons[0], u"Αναζήτηση πελάτη και συμπλήρωση των στοιχείων"_s},
        {icons[1], addHint.isEmpty() ? u"Προσθήκη νέου συναλλασσόμενου"_s : addHint},
        {icons[2], u"Επεξεργασία συναλλασσόμενου"_s},
        {icons[3], u"Καθάρισμα στοιχείων συναλλασσόμενου"_s},
    };
    QList<QToolButton*> buttons;
    // names, pictures and icons each hold four entries matched by index: 0 find, 1 add, 2 edit, 3
    // clear.
    for (size_t i = 0; i < names.size(); ++i) {
        auto* b = new QToolButton(parent);
        b->setObjectName(names[i]);
        b->setProperty("Tag", tag);
        b->setIcon(pictures[i].icon);
        b->setIconSize(QSize(24, 24));
        b->setToolTip(pictures[i].hint);
        // TabFocus only, so a mouse click on a picture does not take the focus from the box being
        // edited.
        b->setFocusPolicy(Qt::TabFocus);
        buttons << b;
    }
    // Each connection's context is parent, so a picture stops acting once parent is gone; done
    // runs after every action, even an edit skipped for code 0.
    QObject::connect(buttons[0], &QToolButton::clicked, parent, [form, tag, done] {
        PickCust(form, 41, tag);
        done();
    });
    QObject::connect(buttons[1], &QToolButton::clicked, parent, [form, tag, done] {
        AddCust(form, 41, tag);
        done();
    });
    // code is read at the click, not at build, so a customer picked after the slot was built is
    // the one edited.
    QObject::connect(buttons[2], &QToolButton::clicked, parent, [form, tag, code, done] {
        if (code->Value > 0)
            EditCust(form, 41, tag, code->Value);
        done();
    });
    QObject::connect(buttons[3], &QToolButton::clicked, parent, [clear, done] {
        clear();
        done();
    });
    return buttons;
}
