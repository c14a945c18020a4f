/*
 * Builds the asset detail dialog and carries one row from StartInsert or StartChange through the
 * boxes to InsertAsset or ChangeAsset. The constructor lays out the boxes, chains the tab order,
 * fills the saved-sheet list and ties every edit to modified_. A Start call must follow: while
 * mode_ is None, a save closes without writing and Esc asks nothing. Sheet descriptions arrive by
 * the button or by a drop through AppendDescriptions, which also fills the first value box. Saves
 * run inside RunFinished, so every AmountBox judges its text before FormToRow reads the values.
 */
#include "AssetDet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/AssetLines.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "declarations/descriptions/SavedSheetItems.h"
#include "declarations/descriptions/SheetCheckList.h"
#include "platform/base/Fonts.h"
#include "platform/base/WaitCursor.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The category is chosen from the list only: typed characters do not pick an item by its
// first letters. Space, F4 and the arrows still open and move the list.
class ChoiceOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key. Keys with Ctrl or Alt pass, so shortcuts and mnemonics
    // still work.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QString text = key->text();
        // A key with printable text other than a space is swallowed: "a" is eaten, while Space and
        // keys with no text, such as F4 and the arrows, reach the combo box.
        return !text.isEmpty() && text != u" "_s && text.at(0).isPrint();
    }
};

QGroupBox* Group(const QString& name, const QString& title) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    return box;
}

QPushButton* Button(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // Without auto-default, a focused button does not become the dialog's default, so Enter in the
    // boxes does not press it.
    button->setAutoDefault(false);
    return button;
}

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    // The buddy lets the caption's & mnemonic move focus to its box.
    label->setBuddy(buddy);
    return label;
}

// A value box: an amount that page 2 would print cut, or that its table would not give back to
// the cent as typed (written with more digits than a number keeps, or beyond what the table
// keeps), is refused as the box is left, its text kept for mending.
class AmountBox : public TEditReal {
public:
    AmountBox(const QString& caption, const AssetLineLayout& page)
        : caption_(caption), page_(page) {}

protected:
    // A refusal shows the warning and calls RefuseExit, so the box keeps its text and the write
    // that finished the boxes stops. The base exit takes the value only when both rules pass.
    void DoExit() override {
        // The page first: its limit is the one the clerk can keep to.
        QString said = NotPrintedText(page_, caption_, text());
        if (said.isEmpty())
            said = DeclAmountRules::NotKeptText(caption_, text(), AssetAmountsKept());
        if (said.isEmpty()) {
            TEditReal::DoExit();
            return;
        }
        ShowMessage(said, PromptKind::Warning);
        RefuseExit();
    }

private:
    const QString caption_;
    const AssetLineLayout& page_;
};

} // namespace

TfiAssetDet::TfiAssetDet(AssetKind kind, QWidget* parent)
    : FinishedDialog(parent), kind_(kind),
      cbEidos(new QCheckBox(u"Το περιουσιακό στοιχείο είναι &ακίνητο"_s)),
      cbKategory(new QComboBox),
      gbLoadFromFYAA(Group(u"gbLoadFromFYAA"_s, u"Κατάλογος φύλλων υπολογισμού"_s)),
      clsFromFYAA(new SheetCheckList(SheetCheckList::Order::AsText)),
      btSelectedFYAA(Button(u"btSelectedFYAA"_s, u"&Μεταφορά στις παρατηρήσεις"_s)),
      mmDetails(new SheetDropMemo),
      btSave(Button(u"btSave"_s, u"&Καταχώριση Περιουσιακού Στοιχείου"_s)),
      btClose(Button(u"btClose"_s, u"Έ&ξοδος"_s)) {
    setWindowTitle(u"Λεπτομέρειες περιουσιακών στοιχείων"_s);
    cbEidos->setObjectName(u"cbEidos"_s);
    cbKategory->setObjectName(u"cbKategory"_s);
    cbKategory->addItems(AssetCategories());
    cbKategory->setCurrentIndex(0);
    cbKategory->installEventFilter(new ChoiceOnly(cbKategory));
    clsFromFYAA->setObjectName(u"clsFromFYAA"_s);
    mmDetails->setObjectName(u"mmDetails"_s);
    mmDetails->setFont(ScreenFont(u"Arial"_s, 10));
    mmDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmDetails->setTabChangesFocus(true);

    // General information: the check box, the category and the value boxes.
    auto* general = Group(u"gbGeneral"_s, u"Γενικές πληροφορίες περιουσιακού στοιχείου"_s);
    auto* grid = new QGridLayout(general);
    grid->addWidget(cbEidos, 0, 0, 1, 4);
    grid->addWidget(Caption(u"Κατη&γορία ακινήτου :"_s, cbKategory), 1, 0);
    grid->addWidget(cbKategory, 1, 1, 1, 3);
    // Only these boxes get the field keys; the sheet list, the notes and the buttons are left out.
    QList<QWidget*> keyed = {cbEidos, cbKategory};
    int column = 0;
    // One AmountBox per value field of the kind, laid in columns 0, 1 and 2 of row 2. valueEdits_
    // keeps the same order, which StartChange and FormToRow index by.
    for (const AssetValueField& v : AssetValueFields(kind)) {
        auto* edit = new AmountBox(AssetValueName(v), AssetLinesOf(kind));
        edit->setObjectName(v.edit);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(150);
        valueEdits_.push_back(edit);
        keyed << edit;
        auto* pair = new QHBoxLayout;
        pair->addWidget(Caption(v.caption, edit));
        pair->addWidget(edit);
        pair->addStretch();
        grid->addLayout(pair, 2, column++);
    }
    grid->setColumnStretch(3, 1);

    auto* sheets = new QVBoxLayout(gbLoadFromFYAA);
    sheets->addWidget(clsFromFYAA);
    sheets->addWidget(btSelectedFYAA);
    auto* notes = Group(u"gbDetails"_s, u"Παρατηρήσεις"_s);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(mmDetails);
    auto* middle = new QHBoxLayout;
    middle->addWidget(gbLoadFromFYAA, 2);
    middle->addWidget(notes, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btSave);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    QWidget* previous = nullptr;
    for (QWidget* w :
         keyed + QList<QWidget*>{clsFromFYAA, btSelectedFYAA, mmDetails, btSave, btClose}) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    InstallFieldKeysOn(keyed);

    connect(btSelectedFYAA, &QPushButton::clicked, this, &TfiAssetDet::btSelectedFYAAClick);
    connect(mmDetails, &SheetDropMemo::Dropped, this, &TfiAssetDet::DropSheet);
    connect(btSave, &QPushButton::clicked, this, [this] { WriteAndClose(); });
    DiscardsWindow(btClose, this);
    // Setting the boxes in StartChange fires these signals too, which is why both Start calls
    // clear modified_ last.
    const auto touched = [this] { modified_ = true; };
    connect(cbEidos, &QCheckBox::toggled, this, touched);
    connect(cbKategory, &QComboBox::currentIndexChanged, this, touched);
    for (TEditReal* edit : valueEdits_)
        connect(edit, &KVEditBase::ContentChanged, this, touched);
    connect(mmDetails, &QPlainTextEdit::textChanged, this, touched);
    resize(875, 573);
    // The asset's text is printed on the declaration's pages.
    HoldBoxesToCodePage(this);
    // The list is read once here; sheets saved later show only after the dialog is reopened, as
    // the missing-sheet warning tells the user.
    FillSheetList();
    cbEidos->setFocus();
}

void TfiAssetDet::StartInsert(qint32 inCode) {
    // Only InCode survives the reset; the boxes are not cleared and show what construction left in
    // them.
    mode_ = Mode::Insert;
    row_ = AssetRow{};
    row_.InCode = inCode;
    modified_ = false;
}

void TfiAssetDet::StartChange(const AssetRow& row) {
    mode_ = Mode::Change;
    row_ = row;
    cbEidos->setChecked(row.Eidos == RealEstateMark());
    // A category outside the list falls back to the first item: Kategory 25 with ten categories
    // shows item 0.
    cbKategory->setCurrentIndex(
        row.Kategory >= 0 && row.Kategory < cbKategory->count() ? row.Kategory : 0);
    const auto fields = AssetValueFields(kind_);
    // Each value field names an AssetRow member by pointer; the members are copied in field order
    // into the matching boxes.
    for (size_t i = 0; i < fields.size(); ++i)
        SetAmount(valueEdits_[i], row.*fields[i].member);
    mmDetails->setPlainText(row.Details);
    modified_ = false;
}

void TfiAssetDet::FillSheetList() {
    const WaitCursor wait;
    QString error;
    clsFromFYAA->SetItems(SavedSheetItems(&error));
    // The group is hidden when no sheet was found; a partial list still shows, followed by the
    // warning with the reason.
    gbLoadFromFYAA->setVisible(clsFromFYAA->count() > 0);
    if (!error.isEmpty())
        ShowMessage(u"Ο κατάλογος φύλλων υπολογισμού δεν είναι πλήρης.\n"_s + error,
                    PromptKind::Warning);
}

// total is reset before the loop and sums only the items read. Take three ticked items where the
// third cannot be read and the others give 1000 and 2500: the text gains two descriptions, total
// is 3500, the return is true and the warning names the third.
bool TfiAssetDet::AppendDescriptions(const QStringList& items, double* total) {
    bool any = false;
    QStringList missing;
    *total = 0;
    for (const QString& item : items) {
        QStringList lines;
        double value = 0;
        if (!WritePropertyDescription(lines, item, value)) {
            missing << ItemDescription(item);
            continue;
        }
        for (const QString& line : lines)
            mmDetails->appendPlainText(line);
        *total += value;
        any = true;
    }
    if (!missing.isEmpty())
        ShowMessage(u"Δεν βρέθηκαν στην πράξη τα φύλλα υπολογισμού:\n"_s + missing.join(u'\n') +
                        u"\nΚλείστε το παράθυρο και ανοίξτε το ξανά για να δείτε τον τρέχοντα "
                        u"κατάλογο."_s,
                    PromptKind::Warning);
    return any;
}

void TfiAssetDet::btSelectedFYAAClick() {
    double total = 0;
    // Nothing ticked, or nothing read: the value already typed stays.
    if (AppendDescriptions(clsFromFYAA->CheckedItems(), &total))
        SetAmount(valueEdits_.front(), total);
}

void TfiAssetDet::DropSheet(const QString& item) {
    double value = 0;
    if (AppendDescriptions({item}, &value))
        SetAmount(valueEdits_.front(), value);
}

void TfiAssetDet::SetAmount(TEditReal* box, double amount) {
    box->SetValue(amount);
    // No rule has judged it: a row stored before page 2's limit, sheets that sum past it.
    TextEditedBy(box);
}

AssetRow TfiAssetDet::FormToRow() const {
    AssetRow row;
    // The key comes from row_: for a change, the loaded row's InCode and AA; for an insert, InCode
    // and the AA of an empty AssetRow.
    row.InCode = row_.InCode;
    row.AA = row_.AA;
    // Eidos holds RealEstateMark when the box is ticked and is empty otherwise, the same test
    // StartChange reads back.
    row.Eidos = cbEidos->isChecked() ? RealEstateMark() : QString();
    row.Kategory = cbKategory->currentIndex();
    const auto fields = AssetValueFields(kind_);
    for (size_t i = 0; i < fields.size(); ++i)
        row.*fields[i].member = valueEdits_[i]->Value;
    row.Details = mmDetails->toPlainText();
    // DetailsStart is derived from the text on every write, so it follows edits to the notes.
    row.DetailsStart = AssetDetailsStart(row.Details);
    return row;
}

void TfiAssetDet::reject() {
    // Nothing can be lost when the dialog is untouched or never started, so it closes at once.
    if (modified_ && mode_ != Mode::None) {
        bool closed = false;
        // A false return keeps the dialog open.
        if (!SaveBeforeDiscard(u"Να γίνει καταχώριση του περιουσιακού στοιχείου πριν την "
                               u"έξοδο ;"_s,
                               [this, &closed] { return closed = WriteAndClose(); }))
            return;
        // closed is true when the Yes path wrote and accepted; returning here keeps the Accepted
        // result instead of letting QDialog::reject replace it with Rejected.
        if (closed)
            return;
    }
    QDialog::reject();
}

bool TfiAssetDet::WriteAndClose() {
    bool written = false;
    // RunFinished runs the lambda only once the boxes hold, so a refusing box leaves written
    // false. In None mode the lambda accepts without writing.
    RunFinished(this, [this, &written] {
        written = mode_ == Mode::None || Write();
        if (written)
            accept();
    });
    return written;
}

bool TfiAssetDet::Write() {
    AssetRow row = FormToRow();
    QString error;
    // InsertAsset gets the row by pointer and ChangeAsset by value; written_ takes the row as it
    // stands after the call.
    const bool written =
        mode_ == Mode::Insert ? InsertAsset(kind_, &row, &error) : ChangeAsset(kind_, row, &error);
    if (!written) {
        ShowMessage(u"Το περιουσιακό στοιχείο δεν καταχωρίστηκε.\n"_s + error, PromptKind::Error);
        return false;
    }
    written_ = row;
    // A row inserted is changed by a second write, not inserted again.
    row_ = row;
    mode_ = Mode::Change;
    modified_ = false;
    return true;
}

// The object name tells the gift dialog from the inheritance one; the kind picks the value fields
// and the page layout.
TfiGonikesDet::TfiGonikesDet(QWidget* parent) : TfiAssetDet(AssetKind::Gift, parent) {
    setObjectName(u"fiGonikesDet"_s);
}

TfiKlironomiesDet::TfiKlironomiesDet(QWidget* parent)
    : TfiAssetDet(AssetKind::Inheritance, parent) {
    setObjectName(u"fiKlironomiesDet"_s);
}
