/*
 * Runs the parties list dialog on a CustRegisterList that is loaded once, in the caller's order,
 * when the dialog is built. A RowsModel reads that list live into the PickerGrid, so every change
 * to the list is followed by model_->Reset. Each change of current row reads the party's whole row
 * by code and fills the details panel. The search box and the order choice only move or re-sort
 * the current row, keeping the chosen party where they can. Delete marks the party inactive in the
 * register first and drops it from the list only after that succeeds.
 */
#include "CustList.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/office/Files.h"
#include "core/parties/CustHandOver.h"
#include "core/parties/CustPictures.h"
#include "core/pickers/PickerDialog.h"
#include "core/pickers/PickerKeys.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/SearchBar.h"
#include "core/widgets/ElidedLabel.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// Each field names the value label ("db" plus the field) and is stored as its "field" property,
// which ShowDetails passes to CustRow::Text; the array's order is the panel's row order.
const struct {
    const char* field;
    const char* caption;
} kDetails[] = {
    {"AFM", "Α.Φ.Μ. :"},
    {"ArT", "Αρ. Ταυτότητας :"},
    {"Passport", "Αρ. Διαβατηρίου :"},
    {"AMKA", "Α.Μ.Κ.Α. :"},
    {"BigName", "Επώνυμο :"},
    {"Name", "Όνομα :"},
    {"FBigName", "Επώνυμο Πατέρα :"},
    {"FName", "Όνομα Πατέρα :"},
    {"MBigName", "Επώνυμο Μητέρας :"},
    {"MName", "Όνομα Μητέρας :"},
    {"Job", "Επάγγελμα :"},
    {"HPhone", "Σταθερό Τηλέφωνο :"},
    {"MobilePhone", "Κινητό Τηλέφωνο :"},
    {"Email", "Email :"},
    {"Fax", "Φαξ :"},
    {"DOY", "ΔΟΥ Εισοδήματος :"},
};

// The grid's left margin keeps the pictures clear of the fields: 56 + 10 = 66 px, while a picture
// placed at x 3 ends at x 59.
constexpr int kPictureSize = 56;
constexpr int kFieldsLeft = kPictureSize + 10;

} // namespace

TfiCustList::TfiCustList(const QString& indexName, QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiCustList"_s);
    setWindowTitle(u"Κατάλογος Πελατών"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The order is set before Load, so the sort and search texts Load makes at its end are already
    // those of the caller's order.
    list_.SetOrder(CustOrderOfIndex(indexName));
    // A failed load leaves the list empty but the window is still built; the caller must check
    // Loaded.
    loaded_ = list_.Load(Files().tblCust.TableName(), &loadError_);
    BuildWindow();
    // The choice of order starts at its first item whatever order the caller set.
    rgIndexSelect->SetItemIndex(0);
    // An empty list gets no current row, so the code box and details are blanked by hand.
    if (list_.Count() > 0)
        grCustomers->SetCurrentRow(0);
    else
        RowChanged(-1);
    grCustomers->setFocus();
}

TfiCustList::~TfiCustList() = default;

void TfiCustList::BuildWindow() {
    auto* searchLabel = new QLabel(u"Γρήγορη Αναζήτηση"_s, this);
    edFastEdit = new QLineEdit(this);
    edFastEdit->setObjectName(u"edFastEdit"_s);
    searchLabel->setBuddy(edFastEdit);
    // The box shows capitals only.
    connect(edFastEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = edFastEdit->cursorPosition();
            edFastEdit->setText(upper);
            edFastEdit->setCursorPosition(cursor);
            return;
        }
        QuickSearch();
    });

    rgIndexSelect = new RadioGroup(u"Ταξινόμηση"_s, {u"ΑΦΜ"_s, u"Επώνυμο-ία"_s}, 2, this);
    rgIndexSelect->setObjectName(u"rgIndexSelect"_s);
    connect(rgIndexSelect, &RadioGroup::Clicked, this, &TfiCustList::OrderClick);

    // The callbacks read list_ at call time and hold no copy, which is why every reorder or
    // removal must reset the model.
    model_ = new RowsModel(
        {u"Α.Φ.Μ."_s, u"Επώνυμο - ία"_s, u"Όνομα"_s}, [this] { return list_.Count(); },
        [this](int row, int column) {
            const CustListEntry& e = list_.At(row);
            return column == 0 ? e.AFM : column == 1 ? e.BigName : e.Name;
        },
        this);
    grCustomers = new PickerGrid(this);
    grCustomers->setObjectName(u"grCustomers"_s);
    grCustomers->setModel(model_);
    // The designed widths, widened for today's fonts.
    grCustomers->SetColumnWidths({92, 180, 110});
    grCustomers->horizontalHeader()->setStretchLastSection(true);
    // Sum of the three columns (92 + 180 + 110 = 382) plus the scroll bar and both frame edges, so
    // all columns fit without a horizontal scroll.
    grCustomers->setMinimumWidth(92 + 180 + 110 +
                                 grCustomers->verticalScrollBar()->sizeHint().width() +
                                 2 * grCustomers->frameWidth());
    // Key presses on the grid go through eventFilter to GridKey before the grid sees them.
    grCustomers->installEventFilter(this);
    SearchBoxMovesGrid(edFastEdit, grCustomers);
    connect(grCustomers, &PickerGrid::CurrentRowChanged, this, &TfiCustList::RowChanged);
    // A double click accepts like the select button; the caller then reads ChosenCode.
    connect(grCustomers, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    btDelete = new QPushButton(u"Διαγραφή Πελάτη"_s, this);
    btDelete->setObjectName(u"btDelete"_s);
    btDelete->setAutoDefault(false);
    connect(btDelete, &QPushButton::clicked, this, &TfiCustList::DeleteClick);
    btSelectCust = new QPushButton(u"Επιλογή συναλλασσόμενου"_s, this);
    btSelectCust->setObjectName(u"btSelectCust"_s);
    btSelectCust->setDefault(true);
    connect(btSelectCust, &QPushButton::clicked, this, &QDialog::accept);

    // Holds the current row's code as text, set in RowChanged and cleared when there is no row; it
    // is never shown.
    dbCode = new QLineEdit(this);
    dbCode->setObjectName(u"dbCode"_s);
    dbCode->setReadOnly(true);
    dbCode->hide();

    auto* top = new QHBoxLayout;
    auto* search = new QVBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(edFastEdit);
    top->addLayout(search, 1);
    top->addWidget(rgIndexSelect);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(grCustomers, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(BuildDetails());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btDelete);
    buttons->addStretch(1);
    buttons->addWidget(btSelectCust);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(sizeHint().width(), 560);
}

// The panel takes the tooltip colours so the details stand apart from the list.
QFrame* TfiCustList::BuildDetails() {
    auto* panel = new QFrame(this);
    panel->setObjectName(u"pnDetails"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette info = panel->palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
    panel->setPalette(info);

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(kFieldsLeft, 8, 10, 8);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(3);
    auto* title = new QLabel(u"Στοιχεία Συναλλασσόμενου"_s, panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
    int row = 1;
    for (const auto& d : kDetails) {
        auto* caption = new QLabel(QString::fromUtf8(d.caption), panel);
        auto* value = new ElidedLabel(panel);
        value->setObjectName(u"db"_s + QLatin1String(d.field));
        value->setProperty("field", QLatin1String(d.field));
        value->setFont(bold);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(280); // 40 capitals in bold
        layout->addWidget(caption, row, 0, Qt::AlignRight);
        layout->addWidget(value, row, 1);
        detailValues_ << value;
        ++row;
    }
    // The stretch row below the last field keeps the fields packed at the top when the dialog
    // grows.
    layout->setRowStretch(row, 1);

    // One picture at a time, at the panel's left edge.
    imFysiko = new QLabel(panel);
    imFysiko->setObjectName(u"imFysiko"_s);
    imFysiko->setPixmap(PartyPicture(false, kPictureSize));
    imNomiko = new QLabel(panel);
    imNomiko->setObjectName(u"imNomiko"_s);
    imNomiko->setPixmap(PartyPicture(true, kPictureSize));
    for (QLabel* picture : {imFysiko, imNomiko}) {
        // The pictures sit outside the layout, by fixed geometry, in the left margin just below
        // the title.
        picture->setGeometry(3, 34, kPictureSize, kPictureSize);
        picture->hide();
    }
    return panel;
}

// A result of 0 means no choice; ChooseCust treats any code up to 0 as cancelled.
qint32 TfiCustList::ChosenCode() const {
    const int row = grCustomers->CurrentRow();
    return row >= 0 ? list_.At(row).Code : 0;
}

// Reads whatever row the shared register is on, so the caller must have opened it on the party
// first.
void TfiCustList::PutCustToForm(QWidget* form, qint32 index) {
    ::PutCustToForm(CustRow::FromTable(Files().tblCust), form, index);
}

void TfiCustList::QuickSearch() {
    const QString text = edFastEdit->text();
    if (text.isEmpty())
        return;
    grCustomers->SetCurrentRow(list_.Nearest(text));
}

// Each move rereads the whole row from the register by code, inactive rows included, so a change
// saved elsewhere shows at once.
void TfiCustList::RowChanged(int row) {
    if (row < 0) {
        dbCode->clear();
        ShowDetails({});
        return;
    }
    const qint32 code = list_.At(row).Code;
    dbCode->setText(QString::number(code));
    ShowDetails(ReadCustRow(list_.TableName(), code));
}

// A field missing from the row gives empty text, so an empty CustRow blanks every value.
void TfiCustList::ShowDetails(const CustRow& row) {
    for (QLabel* value : detailValues_)
        value->setText(row.Text(value->property("field").toString()));
    // Other kinds leave the pictures as they are.
    if (row.CustType() == 1 || row.CustType() == 2) {
        imFysiko->setVisible(row.CustType() == 1);
        imNomiko->setVisible(row.CustType() == 2);
    }
}

// The code is taken before re-sorting so the same party stays current; with no current row it is
// 0, PositionOfCode gives -1 and max picks row 0.
void TfiCustList::OrderClick(int item) {
    const qint32 code = ChosenCode();
    list_.SetOrder(item == 1 ? CustOrder::BigName : CustOrder::AFM);
    model_->Reset();
    grCustomers->SetCurrentRow(std::max(0, list_.PositionOfCode(code)));
    grCustomers->setFocus();
}

// Removing the last of 10 rows (position 9) leaves 9 rows, so the current row becomes min(9, 8) =
// 8; otherwise the next party takes the same position.
void TfiCustList::DeleteClick() {
    const int row = grCustomers->CurrentRow();
    if (row < 0)
        return;
    const CustListEntry entry = list_.At(row);
    if (!AskYesNoDefaultNo(u"Να γίνει η διαγραφή του συναλλασσόμενου "_s + entry.BigName + u' ' +
                           entry.Name + u';'))
        return;
    QString error;
    // On failure the entry stays listed, so list and register agree.
    if (!DeactivateCust(list_.TableName(), entry.Code, &error)) {
        ShowMessage(error, PromptKind::Error);
        return;
    }
    list_.Remove(row);
    model_->Reset();
    if (list_.Count() > 0)
        grCustomers->SetCurrentRow(std::min(row, list_.Count() - 1));
    else
        RowChanged(-1);
}

// GridKey's result decides whether the grid still receives the key.
bool TfiCustList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grCustomers && event->type() == QEvent::KeyPress)
        return GridKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// The key, its modifiers and text become the list's own key action, which ApplyGridKey carries out
// on this dialog and the search box.
bool TfiCustList::GridKey(QKeyEvent* event) {
    return ApplyGridKey(CustListGridKey(event->key(), event->modifiers(), event->text()), *this,
                        *edFastEdit);
}
