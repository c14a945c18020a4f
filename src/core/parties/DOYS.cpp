/*
 * Shows the tax-office table in a modal list and keeps the table's cursor on the highlighted
 * office. ReadRows copies every row into entries_, sorts the copy by the search text of the chosen
 * order's field and records each row's place in the table. The grid model reads only that copy.
 * Each move of the grid's current row walks the table to the matching place, so the table ends on
 * whatever row was current when the dialog closes, and SelectDOY reads the chosen name from it.
 * Key presses in the grid and the search box go through the dialog's event filter.
 */
#include "DOYS.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/Common.h"
#include "core/common/SearchText.h"
#include "core/office/Files.h"
#include "core/pickers/PickerDialog.h"
#include "core/pickers/PickerKeys.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/SearchBar.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {
// Item indexes of rgIndexSelect. In SetOrder kCodeOrder also picks the table's "CodeIdx" index,
// and in ReadRows it makes the code the sort key.
constexpr int kCodeOrder = 0;
constexpr int kNameOrder = 1;
} // namespace

// The name order is set on the radio group first, because ReadRows reads the group's item to
// choose the key field. SetOrder then loads the rows and starts on the first one.
TfiDOYS::TfiDOYS(Table& table, QWidget* parent) : QDialog(parent), table_(table) {
    setObjectName(u"fiDOYS"_s);
    setWindowTitle(u"Κατάλογος Δ.Ο.Υ."_s);
    BuildWindow();
    rgIndexSelect->SetItemIndex(kNameOrder);
    SetOrder(kNameOrder);
    grJobs->setFocus();
}

void TfiDOYS::BuildWindow() {
    auto* searchLabel = new QLabel(u"Γρήγορη Αναζήτηση"_s, this);
    edFastEdit = new QLineEdit(this);
    edFastEdit->setObjectName(u"edFastEdit"_s);
    searchLabel->setBuddy(edFastEdit);
    edFastEdit->installEventFilter(this);
    // Every edit of the text runs the search again, so the position follows the text letter by
    // letter.
    connect(edFastEdit, &QLineEdit::textChanged, this, &TfiDOYS::QuickSearch);

    rgIndexSelect = new RadioGroup(u"Ταξινόμηση"_s, {u"Κωδικός"_s, u"Περιγραφή"_s}, 2, this);
    rgIndexSelect->setObjectName(u"rgIndexSelect"_s);
    connect(rgIndexSelect, &RadioGroup::Clicked, this, &TfiDOYS::SetOrder);

    // The model holds no data of its own: it asks entries_ for the count and for each cell, so it
    // must be reset after ReadRows replaces the vector. Column 0 is the name and column 1 the
    // code.
    model_ = new RowsModel(
        {u"Ονομασία Δ.Ο.Υ."_s, u"Κωδικός Δ.Ο.Υ."_s}, [this] { return int(entries_.size()); },
        [this](int row, int column) {
            const DOYSRow& r = entries_[size_t(row)].Row;
            return column == 0 ? r.Name : r.Code;
        },
        this);
    grJobs = new PickerGrid(this);
    grJobs->setObjectName(u"grJobs"_s);
    grJobs->setModel(model_);
    grJobs->SetColumnWidths({400, 100});
    grJobs->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grJobs->horizontalHeader()->setStretchLastSection(true);
    // Key presses on the grid are routed to GridKey by eventFilter.
    grJobs->installEventFilter(this);
    SearchBoxMovesGrid(edFastEdit, grJobs);
    // Each move of the current row repositions the table, and a double click closes the list with
    // OK on that row.
    connect(grJobs, &PickerGrid::CurrentRowChanged, this, &TfiDOYS::RowChanged);
    connect(grJobs, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    // The export keeps the caption it always had.
    Button1 = new QPushButton(u"Εξαγωγή σε αρχείο"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);
    Button1->setToolTip(u"Εξαγωγή του καταλόγου στο αρχείο doys.txt"_s);
    connect(Button1, &QPushButton::clicked, this, &TfiDOYS::Export);

    auto* search = new QVBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(edFastEdit);
    auto* top = new QHBoxLayout;
    top->addLayout(search, 1);
    top->addWidget(rgIndexSelect);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grJobs, 1);
    layout->addLayout(bottom);
    resize(560, 480);
}

void TfiDOYS::ReadRows() {
    entries_.clear();
    // Read before the loop: the index set by SetOrder decides the table's order, and the radio
    // item decides which field forms Key.
    const bool byCode = rgIndexSelect->ItemIndex() == kCodeOrder;
    int pos = 0;
    for (table_.First(); !table_.Eof(); table_.Next()) {
        Entry e;
        e.Row.Code = table_.FieldByName(u"Code"_s).AsString();
        e.Row.Name = table_.FieldByName(u"Name"_s).AsString();
        e.Key = SearchText(byCode ? e.Row.Code : e.Row.Name);
        // TablePos counts rows in the table's current order. RowChanged replays that count with
        // Next to reach this row again.
        e.TablePos = pos++;
        entries_.push_back(std::move(e));
    }
    // The table's order, made blind to case and accents.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
}

void TfiDOYS::SetOrder(int item) {
    // Code order uses "CodeIdx" and any other item clears the index name. The index must be set
    // before ReadRows so that TablePos matches the order RowChanged walks.
    table_.SetIndexName(item == kCodeOrder ? u"CodeIdx"_s : QString());
    ReadRows();
    model_->Reset();
    // Every reorder returns to row 0. Focus is taken only when the dialog is already the active
    // window, which it is not yet while the constructor runs.
    grJobs->SetCurrentRow(0);
    if (isActiveWindow())
        grJobs->setFocus();
}

QList<DOYSRow> TfiDOYS::Rows() const {
    QList<DOYSRow> rows;
    for (const Entry& e : entries_)
        rows << e.Row;
    return rows;
}

int TfiDOYS::CurrentRow() const {
    return grJobs->CurrentRow();
}

// A negative row means there is no current row, and the table stays where it is.
void TfiDOYS::RowChanged(int row) {
    if (row < 0)
        return;
    // Walks from the first row TablePos times, so reaching the table's row n takes n steps. The
    // table must still carry the index that ReadRows used.
    table_.First();
    for (int i = 0; i < entries_[size_t(row)].TablePos; ++i)
        table_.Next();
}

void TfiDOYS::QuickSearch() {
    const QString text = edFastEdit->text();
    // An empty list has no row to select, and an empty text keeps the current row.
    if (text.isEmpty() || entries_.empty())
        return;
    const int p = NearestPosition(
        int(entries_.size()), [this](int i) -> const QString& { return entries_[size_t(i)].Key; },
        text);
    // The clamp keeps the selection on a real row: with 5 offices, any p of 5 or more becomes row
    // 4.
    grJobs->SetCurrentRow(std::min(p, int(entries_.size()) - 1));
}

void TfiDOYS::Export() {
    QString error;
    QString path;
    // Exports the rows in the order shown, not the table's order. A success names the written path
    // and a failure shows the error text.
    if (ExportDOYS(Rows(), &error, &path))
        ShowMessage(u"Ο κατάλογος των Δ.Ο.Υ. γράφτηκε στο αρχείο %1."_s.arg(path));
    else
        ShowMessage(error, PromptKind::Error);
    // Selecting the last row moves the table onto it through RowChanged.
    grJobs->SetCurrentRow(int(entries_.size()) - 1);
}

bool TfiDOYS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so a key the helpers handle never reaches the grid or
        // the box.
        if (watched == grJobs)
            return GridKey(key);
        if (watched == edFastEdit)
            return SearchBoxKey(key);
    }
    return QDialog::eventFilter(watched, event);
}

bool TfiDOYS::GridKey(QKeyEvent* event) {
    // The key, its modifiers and its text are mapped to a grid action, which ApplyGridKey carries
    // out on this dialog and the search box.
    return ApplyGridKey(DOYSGridKey(event->key(), event->modifiers(), event->text()), *this,
                        *edFastEdit);
}

// Latin letters typed into the search box become the Greek capitals of their keys.
bool TfiDOYS::SearchBoxKey(QKeyEvent* event) {
    const QString text = event->text();
    // Only a single printable character is translated. Control keys, empty texts and
    // multi-character input pass through untouched.
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    const QChar greek = GreekKey(text.at(0));
    // A character without a Greek counterpart is left to the line edit's own handling.
    if (greek == text.at(0))
        return false;
    // insert() changes the text and so emits textChanged, which means the translated letter also
    // runs QuickSearch.
    edFastEdit->insert(greek);
    return true;
}

bool SelectDOY(QString& name) {
    OfficeTable& table = Files().tblDOYS;
    if (!table.Open()) {
        ShowMessage(table.LastError(), PromptKind::Error);
        return false;
    }
    bool chosen = false;
    {
        // The dialog is scoped so it is destroyed before the table is read. The table keeps the
        // row that RowChanged last moved it to.
        TfiDOYS list(table, QApplication::activeWindow());
        // A CurrentRow of -1 means no office was highlighted, and it counts as no choice even
        // after OK.
        chosen = Prompts().Exec(list) == QDialog::Accepted && list.CurrentRow() >= 0;
    }
    if (chosen)
        name = table.FieldByName(u"Name"_s).AsString();
    // The index name is cleared before closing, so the table is not left with "CodeIdx" set.
    table.SetIndexName(QString());
    table.Close();
    return chosen;
}
