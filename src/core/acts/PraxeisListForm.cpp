#include "PraxeisListForm.h"

#include <QCollator>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/common/Common.h"
#include "core/common/SearchText.h"
#include "core/pickers/PickerKeys.h"
#include "core/pickers/PickerWidgets.h"
#include "core/widgets/GreekKeyEdit.h"
#include "platform/base/WaitCursor.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumns = 7;

// The width of the widest text. Laying out each text of a long register takes far too long;
// the sum of the characters' advances comes within a pixel or two (kerning), and the text
// widest by it is laid out to make sure it fits whole.
int WidestText(const QFont& font, const QStringList& texts) {
    const QFontMetricsF fm(font);
    // The advances of the alphabets the lists hold, in a table; others by look-up.
    std::vector<qreal> near(0x500, -1);
    QHash<char16_t, qreal> far;
    const auto advance = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < near.size()) {
            qreal& a = near[u];
            if (a < 0)
                a = fm.horizontalAdvance(c);
            return a;
        }
        auto it = far.constFind(u);
        if (it == far.constEnd())
            it = far.insert(u, fm.horizontalAdvance(c));
        return *it;
    };
    qreal widest = 0;
    qsizetype at = -1;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qreal w = 0;
        for (const QChar c : texts[i])
            w += advance(c);
        if (w > widest) {
            widest = w;
            at = i;
        }
    }
    if (at < 0)
        return 0;
    return int(std::ceil(std::max(widest, fm.horizontalAdvance(texts[at]))));
}

// Data cells: a frame, then the text one pixel in, in the cell's style.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(const PraxeisListForm* form)
        : QStyledItemDelegate(nullptr), form_(form) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const PraxeisListForm::CellStyle look = form_->CellLook(index.row(), index.column());
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        p->setPen(option.palette.color(QPalette::Mid));
        p->drawRect(r); // reaches one pixel beyond the cell, as the lists always drew it
        QFont f = option.font;
        f.setBold(look.bold);
        f.setPointSize(look.pointSize);
        p->setFont(f);
        p->setPen(selected && !look.bold ? option.palette.color(QPalette::HighlightedText)
                                         : look.color);
        p->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data().toString());
        p->restore();
    }

private:
    const PraxeisListForm* form_;
};

} // namespace

PraxeisListForm::PraxeisListForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Κατάλογος αποθηκευμένων πράξεων / υποθέσεων"_s);
    resize(760, 520);

    model_ = new RowsModel(
        {QString(), u"Ημ/νία Δημιουργίας"_s, u"Περιγραφή"_s, QString(), QString(), QString(),
         QString()},
        [this] { return int(rows_.size()); },
        [this](int row, int col) { return CellText(row, col); }, this);
    sgPraxeis_ = new QTableView(this);
    sgPraxeis_->setObjectName(u"sgPraxeis"_s);
    sgPraxeis_->setModel(model_);
    QFont gridFont = sgPraxeis_->font();
    gridFont.setPointSize(8);
    sgPraxeis_->setFont(gridFont);
    sgPraxeis_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    sgPraxeis_->horizontalHeader()->setSortIndicatorShown(true);
    sgPraxeis_->horizontalHeader()->setSortIndicator(SortCol, Qt::AscendingOrder);
    sgPraxeis_->horizontalHeader()->setSectionsClickable(true);
    sgPraxeis_->verticalHeader()->hide();
    // Every row one line high: the view then need not measure every row.
    sgPraxeis_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgPraxeis_->verticalHeader()->setDefaultSectionSize(18);
    sgPraxeis_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPraxeis_->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPraxeis_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPraxeis_->setWordWrap(false);
    sgPraxeis_->setItemDelegate(new CellDelegate(this));
    sgPraxeis_->itemDelegate()->setParent(sgPraxeis_);
    connect(sgPraxeis_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PraxeisListForm::SortByColumn);

    auto* search = new QGroupBox(u"Αναζητήστε μια παλαιότερη  αποθηκευμένη  πράξη "_s, this);
    auto* note = new QLabel(u"Γράψτε μέρος της λέξης που ψάχνετε"_s, search);
    edSearchStr = new GreekKeyEdit(search);
    edSearchStr->setObjectName(u"edSearchStr"_s);
    btSearchPrev = new QPushButton(u"Προηγ. εύρεση"_s, search);
    btSearchPrev->setObjectName(u"btSearchPrev"_s);
    btSearchNext = new QPushButton(u"Επομ. εύρεση"_s, search);
    btSearchNext->setObjectName(u"btSearchNext"_s);
    for (QPushButton* b : {btSearchPrev, btSearchNext})
        b->setAutoDefault(false);
    auto* row = new QHBoxLayout(search);
    row->addWidget(note);
    row->addWidget(edSearchStr, 1);
    row->addWidget(btSearchPrev);
    row->addWidget(btSearchNext);
    connect(edSearchStr, &QLineEdit::textChanged, this, &PraxeisListForm::SearchChanged);
    connect(btSearchNext, &QPushButton::clicked, this, &PraxeisListForm::SearchNext);
    connect(btSearchPrev, &QPushButton::clicked, this, &PraxeisListForm::SearchPrev);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(sgPraxeis_, 1);
    layout_->addWidget(search);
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
    connect(sgPraxeis_, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(edSearchStr, &QLineEdit::returnPressed, this, &QDialog::accept);
    sgPraxeis_->installEventFilter(this);
}

bool PraxeisListForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgPraxeis_ && event->type() == QEvent::KeyPress) {
        const GridKeyAction enter = ChoiceKey(static_cast<QKeyEvent*>(event)->key());
        if (enter.What == GridKeyEffect::Choose && CurrentRow() >= 0) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PraxeisListForm::SetActs(const std::vector<ActListRow>& acts) {
    rows_.clear();
    rows_.reserve(acts.size());
    for (const ActListRow& a : acts)
        rows_.push_back({a, SwapDate(a.crDate), QString(), std::nullopt, std::nullopt});
    markRow_ = -1;
    model_->Reset();
    if (!rows_.empty())
        SetCurrentCell(0, colDate);
}

void PraxeisListForm::FitColumns() {
    sgPraxeis_->setColumnWidth(0, 50);
    // Only the shown columns: the others are hidden below whatever their width.
    for (int col : {int(colDate), int(colDescr)}) {
        QStringList texts;
        texts.reserve(qsizetype(rows_.size()));
        for (const Row& r : rows_)
            texts << (col == colDate ? r.shownDate : r.act.descr);
        // The caption is measured as the header draws it: its own font, margins and the sort mark.
        int width = std::max(WidestText(sgPraxeis_->font(), texts) + 3 + 10,
                             sgPraxeis_->horizontalHeader()->sectionSizeHint(col));
        if (col == colDescr && width < 200)
            width = 400;
        sgPraxeis_->setColumnWidth(col, width);
    }
    for (int col : {0, 3, 4, 5, 6})
        sgPraxeis_->setColumnHidden(col, true);
}

QString PraxeisListForm::CellText(int row, int col) const {
    return row >= 0 && row < int(rows_.size()) ? Text(rows_[size_t(row)], col) : QString();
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

int PraxeisListForm::CurrentRow() const {
    const QModelIndex current = sgPraxeis_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void PraxeisListForm::SetCurrentCell(int row, int col) {
    sgPraxeis_->setCurrentIndex(model_->index(row, col));
}

void PraxeisListForm::RowChanged(int row) {
    Q_EMIT model_->dataChanged(model_->index(row, 0), model_->index(row, kColumns - 1));
}

bool PraxeisListForm::SearchGrid(int fromRow, bool backward) {
    const QString text = SearchText(edSearchStr->text());
    const int rows = int(rows_.size());
    for (int r = fromRow; !text.isEmpty() && r >= 0 && r < rows; r += backward ? -1 : 1) {
        const qsizetype at = DescrKey(r).indexOf(text);
        if (at < 0)
            continue;
        MoveMark(r, u"%1;%2;%3"_s.arg(int(colDescr)).arg(at).arg(text.size()));
        SetCurrentCell(r, std::max(sgPraxeis_->currentIndex().column(), int(colDate)));
        sgPraxeis_->scrollTo(model_->index(r, colDescr));
        return true;
    }
    // A mark on a row that no longer matches would point at nothing.
    if (markRow_ >= 0 && (text.isEmpty() || !DescrKey(markRow_).contains(text)))
        MoveMark(-1, {});
    return false;
}

const QString& PraxeisListForm::DescrKey(int row) {
    Row& r = rows_[size_t(row)];
    if (!r.searchKey)
        r.searchKey = SearchText(r.act.descr);
    return *r.searchKey;
}

// The mark lives on one row at most: it leaves the row that had it.
void PraxeisListForm::MoveMark(int row, const QString& mark) {
    if (markRow_ >= 0 && markRow_ < int(rows_.size())) {
        rows_[size_t(markRow_)].mark.clear();
        RowChanged(markRow_);
    }
    markRow_ = row;
    if (row >= 0) {
        rows_[size_t(row)].mark = mark;
        RowChanged(row);
    }
}

// A stable sort, ascending, by a key made once per row: the lists' text order (Greek, without
// regard to case, whatever the desktop's language) for the description; the stored date, whose
// text order is the calendar's, for the date.
void PraxeisListForm::SortByColumn(int col) {
    WaitCursor wait;
    if (col == colDate || col == colSortDate) {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const Row& a, const Row& b) { return a.act.crDate < b.act.crDate; });
    } else if (col == colDescr) {
        const QCollator collator = GreekCollator();
        for (Row& r : rows_) {
            if (!r.descrKey)
                r.descrKey = collator.sortKey(r.act.descr.toCaseFolded());
        }
        std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) {
            return a.descrKey->compare(*b.descrKey) < 0;
        });
    } else {
        const QCollator collator = GreekCollator();
        std::vector<std::pair<QCollatorSortKey, Row>> keyed;
        keyed.reserve(rows_.size());
        for (Row& r : rows_)
            keyed.emplace_back(collator.sortKey(Text(r, col).toCaseFolded()), std::move(r));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        for (size_t i = 0; i < keyed.size(); ++i)
            rows_[i] = std::move(keyed[i].second);
    }
    markRow_ = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].mark.isEmpty())
            markRow_ = int(i);
    }
    model_->Reset();
    SortCol = col;
    sgPraxeis_->horizontalHeader()->setSortIndicator(col, Qt::AscendingOrder);
    if (!rows_.empty())
        SetCurrentCell(0, colDate);
}

std::optional<ActListRow> PraxeisListForm::CurrentAct() const {
    const int r = CurrentRow();
    if (r < 0 || r >= int(rows_.size()))
        return std::nullopt;
    return rows_[size_t(r)].act;
}

PraxeisListForm::CellStyle PraxeisListForm::CellLook(int row, int col) const {
    const QString mark = CellText(row, colMark);
    if (!mark.isEmpty() && mark.startsWith(QString::number(col)))
        return {true, Qt::blue, 9};
    return {};
}

void PraxeisListForm::SearchChanged() {
    SearchGrid(0, false);
}

void PraxeisListForm::SearchNext() {
    SearchGrid(CurrentRow() + 1, false);
}

void PraxeisListForm::SearchPrev() {
    SearchGrid(CurrentRow() - 1, true);
}
