/*
 * Runs a declaration as a SheetFrame. Party sides are added one tab each through AddPartyTab; the
 * remaining tabs and the DeclFields table come through FinishTabs. FinishTabs must come last,
 * since it makes the last tab the calculation tab, looks up the table's boxes across the whole
 * frame and calls FinishFrame. sides_ maps a tab index to its side for tab switches and the Ctrl
 * slot keys, while sideList_ keeps the sides in order for caption updates.
 */
#include "DeclFrame.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/office/NotaryRecord.h"
#include "core/parties/CustHandOver.h"
#include "core/records/EntypaRecords.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/TextCut.h"

using namespace Qt::StringLiterals;

DeclFrame::DeclFrame(SheetFrameSetup setup, QWidget* parent)
    : SheetFrame(std::move(setup), parent) {
    connect(Tabs(), &QTabWidget::currentChanged, this, &DeclFrame::TabChanged);
}

SheetFrameSetup DeclFrame::Setup() {
    SheetFrameSetup s;
    s.calcDate = {0, 0};
    s.firstTab = u"tbFirstPage"_s;
    s.firstCaption = u"Αρχικά Στοιχεία"_s;
    s.descrCaption = u"Περιγραφή :"_s;
    s.etosCaption = u"Έτος Φορολογίας :"_s;
    s.doyPicker = u"imNDOY"_s;
    s.table.keyedByKind = false;
    s.table.declaration = true;
    return s;
}

// The index is read before AddTab, so it is the position the new page takes; slot 1 of the side's
// first field gets the tab's focus.
DeclPartyTabs* DeclFrame::AddPartyTab(const DeclPartySide& side, const QString& tabName,
                                      const QString& caption) {
    auto* page = new QWidget(Tabs());
    auto* tabs = new DeclPartyTabs(side, this, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    const int index = Tabs()->count();
    AddTab(page, caption, tabs->Edit(side.fields.front().stem, 1));
    page->setObjectName(tabName);
    AddPart(tabs);
    sides_.insert(index, tabs);
    sideList_ << tabs;
    connect(tabs, &DeclPartyTabs::Changed, this, &DeclFrame::ChangeDilosi);
    connect(tabs, &DeclPartyTabs::PartiesChanged, this, &DeclFrame::UpdatePartyCaptions);
    return tabs;
}

void DeclFrame::FinishTabs(std::span<const DeclTab> tabs, std::span<const DeclField> fields) {
    for (const DeclTab& t : tabs) {
        AddTab(t.page, QString::fromUtf16(t.caption),
               FindByName<QWidget>(t.page, QLatin1String(t.focus)));
        t.page->setObjectName(QLatin1String(t.name));
    }
    SetCalcTab(Tabs()->count() - 1);
    // Built only now, once every tab exists, because the constructor looks each table box up by
    // name under this frame.
    fields_ = new DeclFields(fields, this);
    fields_->setParent(this);
    AddPart(fields_);
    connect(fields_, &DeclFields::Changed, this, &DeclFrame::ChangeDilosi);
    FinishFrame();
}

// Does nothing unless the notary record asks for automatic updating. A null name in boxes skips
// that box, each text is cut to its box's maximum length, and the address and seat are joined with
// " - ".
void DeclFrame::PrefillNotary(const NotaryBoxes& boxes) {
    const TNotaryRec& notary = NotaryRecord();
    if (!notary.AutoUpdateSymb())
        return;
    const auto set = [this](const char* name, const QString& text) {
        if (!name)
            return;
        auto* box = FindByName<QLineEdit>(this, QLatin1String(name));
        box->setText(CutToLength(text, box->maxLength()));
    };
    set(boxes.bigName, notary.BigName());
    set(boxes.name, notary.Name());
    set(boxes.afm, notary.AFM());
    set(boxes.address, notary.Adress() + u" - "_s + notary.Edra());
    set(boxes.phone, notary.Phone());
}

void DeclFrame::UpdatePartyCaptions() {
    for (DeclPartyTabs* side : sideList_)
        side->UpdateCaptions();
}

void DeclFrame::Loaded() {
    UpdatePartyCaptions();
}

void DeclFrame::TabChanged(int index) {
    // A side of parties opens on its first slot.
    if (DeclPartyTabs* side = sides_.value(index)) {
        side->setCurrentIndex(0);
        if (QLineEdit* edit = side->Edit(side->Side().fields.front().stem, 1))
            edit->setFocus();
    }
}

bool DeclFrame::EditKeysOn(const QWidget* box) const {
    return qobject_cast<const QLineEdit*>(box);
}

HeldKeys DeclFrame::HeldKeyRuleOn(const QWidget* box) const {
    // A null box, or any box that is no line box, keeps the sheets' Ctrl rule.
    return box && EditKeysOn(box) ? HeldKeys::AltAloneStops : HeldKeys::CtrlAloneStops;
}

bool DeclFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return SheetFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int k = key->key();
    // Ctrl with PageUp or Left, or with PageDown or Right, steps through the current side's slots
    // and wraps. With 3 slots, stepping back from 0 gives (0 - 1 + 3) % 3 = 2; on a tab with no
    // side these keys fall through.
    if (mods == Qt::ControlModifier) {
        int step = 0;
        if (k == Qt::Key_PageUp || k == Qt::Key_Left)
            step = -1;
        else if (k == Qt::Key_PageDown || k == Qt::Key_Right)
            step = 1;
        if (DeclPartyTabs* side = sides_.value(Tabs()->currentIndex()); side && step != 0) {
            side->setCurrentIndex((side->currentIndex() + step + side->count()) % side->count());
            return true;
        }
    }
    if (mods == Qt::NoModifier && MoveKeys(watched, k))
        return true;
    // The form's keys keep the sheets' rule: nothing with Ctrl alone.
    if (HeldKeyRuleOn(qobject_cast<QWidget*>(watched)) == HeldKeys::CtrlAloneStops)
        return SheetFrame::eventFilter(watched, event);
    // The edit keys: nothing with Alt alone; any other holding acts as the plain key.
    if (mods == Qt::AltModifier)
        return IsMoveKey(k);
    // On a line box, PageDown, PageUp and Escape held with any modifiers other than Alt alone act
    // as plain moves. Every other key returns false and reaches the box.
    return (k == Qt::Key_PageDown || k == Qt::Key_PageUp || k == Qt::Key_Escape) &&
           MoveKeys(watched, k);
}

// Returns null when there is no host, the opened form is no DeclFrame, or load fails. After a
// failed load the form is marked unmodified before miClose fires, so closing asks nothing.
DeclFrame* ReopenDeclaration(const QString& action, bool (*load)(const Table&), const Table& table,
                             const QString& codeEdit, const DeclarationRecord& record) {
    IMainHost* host = MainHost();
    auto* form = host ? qobject_cast<DeclFrame*>(host->OpenWorkForm(action)) : nullptr;
    if (!form)
        return nullptr;
    if (!load(table)) { // told why; the empty form goes unasked
        form->SetModified(false);
        FindByName<QAction>(form, u"miClose"_s)->trigger();
        return nullptr;
    }
    // Filling, the record's code, the calculation and the focus all come before
    // SetModified(false), so the form is left marked unmodified after them.
    form->RecordToForm();
    FindByName<TEditInt>(form, codeEdit)->SetValue(record.InCode);
    form->Calculate();
    FindByName<QWidget>(form, u"edEntypoDescr"_s)->setFocus();
    form->SetModified(false);
    host->ShowSaveNotice(false);
    TellUnheldParties(record.unheldParties, true);
    return form;
}
