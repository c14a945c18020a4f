/*
 * A base picker window: the caller fills a StringRows model row by row, the grid shows it, and a
 * search bar finds text in the ticked columns. Each hit writes a marker into the hidden marker
 * column of its row, and markRow_ remembers that row so the next hit or a sort can find and clear
 * it. Every way of choosing goes through ChooseFinished and RunFinished before reaching the
 * virtual Choose, which subclasses override. ChooseByKey is their shared lookup by the key column.
 */
#include "PickerForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/pickers/GridProcs.h"
#include "core/pickers/GridSearch.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/SearchBar.h"
#include "core/pickers/StringRows.h"
#include "core/widgets/BoxExit.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

PickerForm::PickerForm(const Shape& shape, QWidget* parent)
    : FinishedDialog(parent), shape_(shape) {
    setWindowTitle(shape.title);
    // SortCol starts from the shape so the sort mark matches the first sorted column.
    SortCol = shape.sortCol;
    rows_ = new StringRows(shape.headers, this);
    grid_ = new PickerGrid(this);
    grid_->setObjectName(shape.gridName);
    grid_->setModel(rows_);
    grid_->setMinimumHeight(120);
    grid_->SetMarkerColumn(shape.markerCol);
    grid_->SetSortMark(SortCol);
    connect(grid_, &PickerGrid::HeaderClicked, this, &PickerForm::SortByColumn);
    connect(grid_, &PickerGrid::CurrentRowChanged, this, &PickerForm::RowShown);
    connect(grid_, &PickerGrid::Chosen, this, &PickerForm::ChooseFinished);

    const SearchBar search = MakeSearchBar(this, shape.searchCaption);
    edSearchStr = search.edSearchStr;
    btSearchPrev = search.btSearchPrev;
    btSearchNext = search.btSearchNext;
    // Every edit restarts the search at the first row, so the hit is the first match from the top.
    connect(edSearchStr, &QLineEdit::textChanged, this, [this] { SearchGrid(0, false); });
    connect(edSearchStr, &QLineEdit::returnPressed, this, &PickerForm::ChooseFinished);
    // Next starts one row below the current row and Prev one row above, so repeated clicks step
    // past the current hit; from the first row, Prev starts at -1 and finds nothing.
    connect(btSearchNext, &QPushButton::clicked, this,
            [this] { SearchGrid(CurrentRow() + 1, false); });
    connect(btSearchPrev, &QPushButton::clicked, this,
            [this] { SearchGrid(CurrentRow() - 1, true); });
    // The window opens with the focus in the search box, where the first keys typed go; its
    // arrows move the grid, and what is typed in the grid goes to it.
    SearchBoxMovesGrid(edSearchStr, grid_);
    edSearchStr->setFocus();
    grid_->installEventFilter(this);

    QGroupBox* tickGroup = nullptr;
    for (const SearchColumn& s : shape.searched) {
        if (s.boxName.isEmpty()) {
            // A null entry keeps ticks_ aligned index for index with shape.searched, which
            // TickedColumns relies on.
            ticks_ << nullptr;
            continue;
        }
        // The tick group is created only once a searched column has a box, so a picker without
        // tick boxes shows no group.
        if (!tickGroup) {
            tickGroup = new QGroupBox(u"Επίλεξε τις στήλες αναζήτησης"_s, this);
            new QHBoxLayout(tickGroup);
        }
        auto* box = new QCheckBox(s.caption, tickGroup);
        box->setObjectName(s.boxName);
        box->setChecked(s.ticked);
        tickGroup->layout()->addWidget(box);
        ticks_ << box;
    }

    btSelectDimo = new QPushButton(shape.selectCaption, this);
    btSelectDimo->setObjectName(u"btSelectDimo"_s);
    connect(btSelectDimo, &QPushButton::clicked, this, &PickerForm::ChooseFinished);
    // Enter in the search box chooses through its own signal, not through a default button.
    btSelectDimo->setAutoDefault(false);

    body_ = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addWidget(search.group);
    if (tickGroup)
        layout->addWidget(tickGroup);
    layout->addLayout(body_);
    layout->addWidget(btSelectDimo, 0, Qt::AlignRight);
}

bool PickerForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Printable keys without Ctrl or Alt count as typing; Shift still passes, so capitals
        // reach the search box.
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typed) {
            edSearchStr->setFocus();
            // The event is used up here so the grid does not also act on the key.
            QCoreApplication::sendEvent(edSearchStr, event);
            return true;
        }
    }
    return FinishedDialog::eventFilter(watched, event);
}

void PickerForm::AddRow(const QStringList& texts) {
    rows_->AddRow(texts);
}

QString PickerForm::Cell(int row, int col) const {
    return rows_->Cell(row, col);
}

int PickerForm::CurrentRow() const {
    return grid_->CurrentRow();
}

void PickerForm::SetCurrentRow(int row) {
    grid_->SetCurrentRow(row);
}

void PickerForm::FitColumns() {
    grid_->FitColumns(shape_.hidden);
}

void PickerForm::SortByColumn(int col) {
    // Mode 0 sorts as text, and countCol 0 limits the sort to rows that have a key.
    SortGrid(grid_, col, 0, 0, true);
    // The sort moved the marked row together with its marker, so markRow_ is found again by
    // scanning the marker column; a stale markRow_ would make ClearMarkers blank the wrong row.
    markRow_ = -1;
    for (int r = 0; r < rows_->rowCount() && markRow_ < 0; ++r) {
        if (!rows_->Cell(r, shape_.markerCol).isEmpty())
            markRow_ = r;
    }
    SortCol = col;
    grid_->SetSortMark(col);
}

QList<int> PickerForm::TickedColumns() const {
    QList<int> out;
    for (int i = 0; i < shape_.searched.size(); ++i) {
        // Columns without a tick box are always included, in the order of shape.searched.
        if (!ticks_[i] || ticks_[i]->isChecked())
            out << shape_.searched[i].col;
    }
    return out;
}

bool PickerForm::SearchGrid(int fromRow, bool backward) {
    const auto hit = SearchRows(
        rows_->rowCount(), fromRow, backward, TickedColumns(),
        [this](int row, int col) { return rows_->Cell(row, col); }, edSearchStr->text());
    // A search that finds nothing leaves the previous marker and the current row as they were.
    if (!hit)
        return false;
    // The old marker is cleared before the new one is written, so only one row carries it.
    ClearMarkers();
    markRow_ = hit->row;
    rows_->SetCell(hit->row, shape_.markerCol, hit->Marker());
    grid_->SetCurrentRow(hit->row);
    // Repaints the viewport so the new marker is drawn.
    grid_->viewport()->update();
    return true;
}

// The marker is on one row at most.
void PickerForm::ClearMarkers() {
    if (markRow_ >= 0)
        rows_->SetCell(markRow_, shape_.markerCol, QString());
    markRow_ = -1;
}

void PickerForm::RowShown(int row) {
    // The select button is shown once a row is current and is never hidden here.
    if (row >= 0)
        btSelectDimo->show();
}

void PickerForm::ChooseFinished() {
    // Choose runs only through RunFinished, which the class comment says finishes the window's
    // boxes first and can stop the choice.
    RunFinished(this, [this] { Choose(); });
}

void PickerForm::Choose() {
    accept();
}

void PickerForm::ChooseByKey(Table& table) {
    // An empty index name selects the table's primary index, where the key is sought.
    table.SetIndexName(QString());
    const QString key = Cell(CurrentRow(), 0);
    bool isNumber = false;
    // A key that is empty or not an integer fails toInt and takes the error path.
    const int value = key.toInt(&isNumber);
    if (isNumber && table.FindKey({value})) {
        // Accepted is 1, which callers can tell apart from NotChosen.
        done(Accepted);
        return;
    }
    ShowMessage(u"Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν μπορεί να ολοκληρωθεί."_s,
                PromptKind::Error);
    done(NotChosen);
}

void PickerForm::reject() {
    // Closing the window yields NotChosen rather than Rejected, the same result as a key not
    // found.
    done(NotChosen);
}
