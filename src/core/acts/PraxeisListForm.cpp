#include "PraxeisListForm.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/common/Common.h"
#include "core/pickers/GridProcs.h"
#include "core/widgets/GreekKeyEdit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumns = 7;

// The width of the widest text. Laying out each text of a long register takes far too long;
// the sum of the characters' advances comes within a pixel or two (kerning), and the text
// widest by it is laid out to make sure it fits whole.
int WidestText(const QFont& font, const QStringList& texts) {
    const QFontMetricsF fm(font);
    QHash<char16_t, qreal> advance;
    qreal widest = 0;
    qsizetype at = -1;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qreal w = 0;
        for (const QChar c : texts[i]) {
            auto it = advance.constFind(c.unicode());
            if (it == advance.constEnd())
                it = advance.insert(c.unicode(), fm.horizontalAdvance(c));
            w += *it;
        }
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

    sgPraxeis = new QTableWidget(0, kColumns, this);
    sgPraxeis->setObjectName(u"sgPraxeis"_s);
    QFont gridFont = sgPraxeis->font();
    gridFont.setPointSize(8);
    sgPraxeis->setFont(gridFont);
    sgPraxeis->setHorizontalHeaderLabels({QString(), u"Ημ/νία Δημιουργίας"_s, u"Περιγραφή"_s,
                                          QString(), QString(), QString(), QString()});
    sgPraxeis->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    sgPraxeis->horizontalHeader()->setSortIndicatorShown(true);
    sgPraxeis->horizontalHeader()->setSortIndicator(SortCol, Qt::AscendingOrder);
    sgPraxeis->horizontalHeader()->setSectionsClickable(true);
    sgPraxeis->verticalHeader()->hide();
    sgPraxeis->verticalHeader()->setDefaultSectionSize(18);
    sgPraxeis->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPraxeis->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPraxeis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPraxeis->setWordWrap(false);
    sgPraxeis->setItemDelegate(new CellDelegate(this));
    sgPraxeis->itemDelegate()->setParent(sgPraxeis);
    connect(sgPraxeis->horizontalHeader(), &QHeaderView::sectionClicked, this,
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
    layout_->addWidget(sgPraxeis, 1);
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

void PraxeisListForm::SetActs(const std::vector<ActListRow>& acts) {
    sgPraxeis->setUpdatesEnabled(false);
    sgPraxeis->clearContents();
    sgPraxeis->setRowCount(int(acts.size()));
    for (int r = 0; r < int(acts.size()); ++r) {
        const ActListRow& a = acts[size_t(r)];
        sgPraxeis->setItem(r, colDate, new QTableWidgetItem(SwapDate(a.crDate)));
        sgPraxeis->setItem(r, colDescr, new QTableWidgetItem(a.descr));
        sgPraxeis->setItem(r, colId, new QTableWidgetItem(a.id));
        sgPraxeis->setItem(r, colSortDate, new QTableWidgetItem(a.crDate));
    }
    if (!acts.empty())
        sgPraxeis->setCurrentCell(0, colDate);
    sgPraxeis->setUpdatesEnabled(true);
}

void PraxeisListForm::FitColumns() {
    sgPraxeis->setColumnWidth(0, 50);
    // Only the shown columns: the others are hidden below whatever their width.
    for (int col : {int(colDate), int(colDescr)}) {
        QStringList texts = {sgPraxeis->horizontalHeaderItem(col)->text()};
        texts.reserve(sgPraxeis->rowCount() + 1);
        for (int r = 0; r < sgPraxeis->rowCount(); ++r)
            texts << CellText(r, col);
        int width = WidestText(sgPraxeis->font(), texts) + 3 + 10;
        if (col == colDescr && width < 200)
            width = 400;
        sgPraxeis->setColumnWidth(col, width);
    }
    for (int col : {0, 3, 4, 5, 6})
        sgPraxeis->setColumnHidden(col, true);
}

QString PraxeisListForm::CellText(int row, int col) const {
    const QTableWidgetItem* item = sgPraxeis->item(row, col);
    return item ? item->text() : QString();
}

bool PraxeisListForm::SearchGrid(int fromRow, bool backward) {
    const QString text = edSearchStr->text();
    const int rows = sgPraxeis->rowCount();
    if (text.isEmpty() || fromRow < 0 || fromRow >= rows)
        return false;
    for (int r = fromRow; backward ? r >= 0 : r < rows; r += backward ? -1 : 1) {
        const qsizetype at = CellText(r, colDescr).indexOf(text, 0, Qt::CaseSensitive);
        if (at < 0)
            continue;
        for (int other = 0; other < rows; ++other) {
            if (QTableWidgetItem* mark = sgPraxeis->item(other, colMark))
                mark->setText(QString());
        }
        sgPraxeis->setItem(
            r, colMark,
            new QTableWidgetItem(u"%1;%2;%3"_s.arg(int(colDescr)).arg(at).arg(text.size())));
        sgPraxeis->setCurrentCell(r, std::max(sgPraxeis->currentColumn(), int(colDate)));
        sgPraxeis->scrollToItem(sgPraxeis->item(r, colDescr));
        sgPraxeis->viewport()->update();
        return true;
    }
    return false;
}

void PraxeisListForm::SortByColumn(int col) {
    // The shown date "dd/mm/yyyy" is no calendar order; its stored twin is.
    SortGrid(sgPraxeis, col == colDate ? int(colSortDate) : col, 0, colId, true);
    SortCol = col;
    sgPraxeis->horizontalHeader()->setSortIndicator(col, Qt::AscendingOrder);
    if (sgPraxeis->rowCount() > 0)
        sgPraxeis->setCurrentCell(0, colDate);
}

std::optional<ActListRow> PraxeisListForm::CurrentAct() const {
    const int r = sgPraxeis->currentRow();
    if (r < 0 || r >= sgPraxeis->rowCount())
        return std::nullopt;
    return ActListRow{SwapDate(CellText(r, colDate)), CellText(r, colDescr), CellText(r, colId)};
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
    SearchGrid(sgPraxeis->currentRow() + 1, false);
}

void PraxeisListForm::SearchPrev() {
    SearchGrid(sgPraxeis->currentRow() - 1, true);
}
