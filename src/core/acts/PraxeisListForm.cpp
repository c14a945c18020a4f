/*
 * Shows acts in a grid whose RowsModel asks the form for its row count and cell texts. SetActs
 * copies the acts into rows_ and resets shown_ to the given order; a sort reorders only shown_.
 * Every grid row number, markRow_ included, is a place in shown_ that At() maps back to rows_. The
 * search bar drives SearchGrid, which moves a single marker between rows through MoveMark.
 */
#include "PraxeisListForm.h"

#include <QCollator>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/common/Common.h"
#include "core/common/SearchText.h"
#include "core/pickers/GridProcs.h"
#include "core/pickers/GridSearch.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/SearchBar.h"
#include "platform/base/WaitCursor.h"

using namespace Qt::StringLiterals;

constexpr int kColumns = 7;

PraxeisListForm::PraxeisListForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Κατάλογος αποθηκευμένων πράξεων / υποθέσεων"_s);
    resize(760, 520);

    model_ = new RowsModel(
        {QString(), u"Ημ/νία Δημιουργίας"_s, u"Περιγραφή"_s, QString(), QString(), QString(),
         QString()},
        [this] { return int(rows_.size()); },
        [this](int row, int col) { return CellText(row, col); }, this);
    sgPraxeis_ = new PickerGrid(this);
    sgPraxeis_->setObjectName(u"sgPraxeis"_s);
    sgPraxeis_->setModel(model_);
    sgPraxeis_->SetMarkerColumn(colMark);
    sgPraxeis_->SetSortMark(SortCol);
    connect(sgPraxeis_, &PickerGrid::HeaderClicked, this, &PraxeisListForm::SortByColumn);

    const SearchBar search =
        MakeSearchBar(this, u"Αναζητήστε μια παλαιότερη  αποθηκευμένη  πράξη "_s);
    edSearchStr = search.edSearchStr;
    btSearchPrev = search.btSearchPrev;
    btSearchNext = search.btSearchNext;
    connect(edSearchStr, &QLineEdit::textChanged, this, &PraxeisListForm::SearchChanged);
    SearchBoxMovesGrid(edSearchStr, sgPraxeis_);
    connect(btSearchNext, &QPushButton::clicked, this, &PraxeisListForm::SearchNext);
    connect(btSearchPrev, &QPushButton::clicked, this, &PraxeisListForm::SearchPrev);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(sgPraxeis_, 1);
    layout_->addWidget(search.group);
}

QPushButton* PraxeisListForm::AddActionButton(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Enter in the search box must press nothing by itself.
    b->setAutoDefault(false);
    layout_->addWidget(b);
    return b;
}

void PraxeisListForm::AcceptOnChoice() {
    connect(sgPraxeis_, &PickerGrid::Chosen, this, &QDialog::accept);
    connect(edSearchStr, &QLineEdit::returnPressed, this, &QDialog::accept);
}

void PraxeisListForm::SetActs(const std::vector<ActListRow>& acts) {
    rows_.clear();
    rows_.reserve(acts.size());
    for (const ActListRow& a : acts)
        rows_.push_back(
            {a, SwapDate(a.crDate), DateSortKey(a.crDate), QString(), std::nullopt, std::nullopt});
    // shown_ becomes 0,1,2,… so the grid starts in the given order; three acts give {0,1,2}.
    shown_.resize(rows_.size());
    std::iota(shown_.begin(), shown_.end(), 0);
    // Any old mark pointed into the replaced rows, so it is dropped rather than moved.
    markRow_ = -1;
    model_->Reset();
    if (!rows_.empty())
        SetCurrentCell(0, colDate);
}

void PraxeisListForm::FitColumns() {
    sgPraxeis_->FitColumns({0, colId, colSortDate, 5, colMark});
    if (sgPraxeis_->columnWidth(colDescr) < 200)
        sgPraxeis_->setColumnWidth(colDescr, 400);
}

QString PraxeisListForm::CellText(int row, int col) const {
    return row >= 0 && row < int(shown_.size()) ? Text(At(row), col) : QString();
}

QString PraxeisListForm::Text(const Row& r, int col) {
    switch (col) {
    case colDate:
        return r.shownDate;
    case colDescr:
        return r.act.descr;
    case colId:
        return r.act.id;
    case colSortDate:
        return r.act.crDate;
    case colMark:
        return r.mark;
    default:
        return {};
    }
}

void PraxeisListForm::SetCurrentCell(int row, int col) {
    sgPraxeis_->setCurrentIndex(model_->index(row, col));
}

void PraxeisListForm::RowChanged(int row) {
    // The change spans every column, so the view redraws the whole row: both the marker and the
    // description.
    Q_EMIT model_->dataChanged(model_->index(row, 0), model_->index(row, kColumns - 1));
}

bool PraxeisListForm::SearchGrid(int fromRow, bool backward) {
    const QString text = SearchText(edSearchStr->text());
    const int rows = int(rows_.size());
    // An empty search text skips the loop entirely. The loop also ends once r steps past either
    // end, so SearchPrev from row 0 starts at -1 and finds nothing.
    for (int r = fromRow; !text.isEmpty() && r >= 0 && r < rows; r += backward ? -1 : 1) {
        if (!DescrKey(r).contains(text))
            continue;
        // The hit is found on the folded key, but its span is looked up in the description as
        // shown; if no span comes back, the marker gets an empty span.
        const auto span = FindFolded(At(r).act.descr, text);
        MoveMark(r, GridHit{r, colDescr, span.value_or(TextSpan{})}.Marker());
        // Keeps the current column unless it lies below the date column; with no current cell the
        // column is -1, and max gives column 1.
        SetCurrentCell(r, std::max(sgPraxeis_->currentIndex().column(), int(colDate)));
        sgPraxeis_->scrollTo(model_->index(r, colDescr));
        return true;
    }
    // A mark on a row that no longer matches would point at nothing.
    if (markRow_ >= 0 && (text.isEmpty() || !DescrKey(markRow_).contains(text)))
        MoveMark(-1, {});
    return false;
}

// Builds a row's folded search key on first use and keeps it in that row, so later searches and
// sorts reuse it.
const QString& PraxeisListForm::DescrKey(int row) {
    Row& r = At(row);
    if (!r.searchKey)
        r.searchKey = SearchText(r.act.descr);
    return *r.searchKey;
}

// The mark lives on one row at most: it leaves the row that had it.
void PraxeisListForm::MoveMark(int row, const QString& mark) {
    if (markRow_ >= 0 && markRow_ < int(shown_.size())) {
        At(markRow_).mark.clear();
        RowChanged(markRow_);
    }
    markRow_ = row;
    // With row -1 the old mark is only cleared, which is how SearchGrid drops a stale mark.
    if (row >= 0) {
        At(row).mark = mark;
        RowChanged(row);
    }
}

// A stable sort, ascending, of the shown order by a key made once per row: the stored date as
// a number for the date, made as the rows were read; the lists' text order (Greek, without
// regard to case, whatever the desktop's language) for the description, made at its first
// sort. The rows themselves stay where they are.
void PraxeisListForm::SortByColumn(int col) {
    WaitCursor wait;
    // Remembers the marked row by its index in rows_, since its shown place changes with the sort.
    // For example, shown_ {2,0,1} with markRow_ 1 gives 0; after a sort to {0,1,2}, the find below
    // puts the mark at place 0.
    const int marked = markRow_ >= 0 ? shown_[size_t(markRow_)] : -1;
    if (col == colDate || col == colSortDate) {
        // Both date columns sort by dateKey; equal dates keep their previous order.
        std::stable_sort(shown_.begin(), shown_.end(), [this](int a, int b) {
            return rows_[size_t(a)].dateKey < rows_[size_t(b)].dateKey;
        });
    } else if (col == colDescr) {
        const QCollator collator = GreekCollator();
        for (Row& r : rows_) {
            if (!r.descrKey)
                r.descrKey = collator.sortKey(r.act.descr.toCaseFolded());
        }
        std::stable_sort(shown_.begin(), shown_.end(), [this](int a, int b) {
            return rows_[size_t(a)].descrKey->compare(*rows_[size_t(b)].descrKey) < 0;
        });
    } else {
        // Other columns sort by their cell text through SortedOrder, which here yields places in
        // the current shown order; each place is mapped back to its index in rows_.
        std::vector<QString> keys;
        keys.reserve(shown_.size());
        for (int r = 0; r < int(shown_.size()); ++r)
            keys.push_back(Text(At(r), col));
        std::vector<int> places;
        places.reserve(shown_.size());
        for (const int from : SortedOrder(keys, 0, true))
            places.push_back(shown_[size_t(from)]);
        shown_ = std::move(places);
    }
    markRow_ = -1;
    if (marked >= 0)
        markRow_ = int(std::find(shown_.begin(), shown_.end(), marked) - shown_.begin());
    model_->Reset();
    SortCol = col;
    sgPraxeis_->SetSortMark(col);
    if (!shown_.empty())
        SetCurrentCell(0, colDate);
}

std::optional<ActListRow> PraxeisListForm::CurrentAct() const {
    // CurrentRow is a shown place, so At() maps it to the sorted row; a row outside shown_ gives
    // none.
    const int r = sgPraxeis_->CurrentRow();
    if (r < 0 || r >= int(shown_.size()))
        return std::nullopt;
    return At(r).act;
}

PraxeisListForm::CellStyle PraxeisListForm::CellLook(int row, int col) const {
    return sgPraxeis_->CellLook(row, col);
}

void PraxeisListForm::SearchChanged() {
    // Each change of the text searches again from the top, so the first matching row in the shown
    // order is the one marked.
    SearchGrid(0, false);
}

void PraxeisListForm::SearchNext() {
    SearchGrid(sgPraxeis_->CurrentRow() + 1, false);
}

void PraxeisListForm::SearchPrev() {
    SearchGrid(sgPraxeis_->CurrentRow() - 1, true);
}
