#include "PickerWidgets.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/pickers/GridSearch.h"
#include "core/pickers/PickerKeys.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/RowList.h"
#include "platform/base/Fonts.h"
#include "platform/base/RadioFocus.h"

namespace {

// Data cells of a list with a marker column: a frame, then the text one pixel in, in the
// cell's style.
class MarkedCellDelegate : public QStyledItemDelegate {
public:
    explicit MarkedCellDelegate(const PickerGrid* grid)
        : QStyledItemDelegate(nullptr), grid_(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const PickerGrid::CellStyle look = grid_->CellLook(index.row(), index.column());
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->save();
        // The hit stays blue on a selected row: its cell takes a light shade of the highlight,
        // on which blue reads.
        const QBrush fill = !selected   ? option.palette.brush(QPalette::Base)
                            : look.bold ? QBrush(QColor(0xCC, 0xE4, 0xF7))
                                        : option.palette.brush(QPalette::Highlight);
        p->fillRect(r, fill);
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
    const PickerGrid* grid_;
};

// The marked cell of a search hit.
const PickerGrid::CellStyle kHit{true, Qt::blue, int(kMinScreenPointSize)};

} // namespace

// Laying out each text of a long register takes far too long; the sum of the characters'
// advances comes within a pixel or two (kerning), and the text widest by it is laid out to
// make sure it fits whole.
int WidestText(const QFont& font, const QStringList& texts) {
    const QFontMetricsF fm(font);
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

RowsModel::RowsModel(QStringList headers, Count count, Cell cell, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), count_(std::move(count)),
      cell_(std::move(cell)) {}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_();
}

int RowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return cell_(index.row(), index.column());
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers_.value(section);
}

void RowsModel::Reset() {
    beginResetModel();
    endResetModel();
}

// ---------------------------------------------------------------------------------------

PickerGrid::PickerGrid(QWidget* parent) : QTableView(parent) {
    MakeRowList(this);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // Every row one line high: the view then need not measure tens of thousands of rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &PickerGrid::HeaderClicked);
    connect(this, &QTableView::doubleClicked, this, &PickerGrid::Chosen);
}

void PickerGrid::keyPressEvent(QKeyEvent* event) {
    if (ChoiceKey(event->key()).What == GridKeyEffect::Choose && CurrentRow() >= 0) {
        Q_EMIT Chosen();
        return;
    }
    // The view's own cursor finds no row from the hidden key column, where the current index
    // stands unless a click or Home or End put it in a shown one.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && MoveByKey(event->key()))
        return;
    QTableView::keyPressEvent(event);
}

void PickerGrid::SetMarkerColumn(int col) {
    markerCol_ = col;
    if (col < 0)
        return;
    auto* delegate = new MarkedCellDelegate(this);
    delegate->setParent(this);
    setItemDelegate(delegate);
    setAlternatingRowColors(false);
    QFont f = font();
    f.setPointSizeF(kMinScreenPointSize);
    setFont(f);
    verticalHeader()->setDefaultSectionSize(std::max(18, QFontMetrics(f).height() + 4));
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(true);
}

PickerGrid::CellStyle PickerGrid::CellLook(int row, int col) const {
    if (markerCol_ < 0 || !model())
        return {};
    const QString marker = model()->index(row, markerCol_).data().toString();
    if (!marker.isEmpty() && MarkedColumn(marker) == col)
        return kHit;
    return {};
}

void PickerGrid::SetSortMark(int col) {
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(col, Qt::AscendingOrder);
}

int PickerGrid::SortMark() const {
    return horizontalHeader()->sortIndicatorSection();
}

void PickerGrid::FitColumns(const QList<int>& hidden) {
    if (!model())
        return;
    setColumnWidth(0, 50);
    const int rows = model()->rowCount();
    // Measured in the hit's font, bold and larger: whichever cell the search marks still fits.
    QFont measured = font();
    if (markerCol_ >= 0) {
        measured.setBold(kHit.bold);
        measured.setPointSize(kHit.pointSize);
    }
    for (int col = 1; col < model()->columnCount(); ++col) {
        if (hidden.contains(col))
            continue; // hidden below whatever their width
        QStringList texts;
        texts.reserve(rows);
        for (int row = 0; row < rows; ++row)
            texts << model()->index(row, col).data().toString();
        // The caption as the header draws it: its own font, margins and the sort mark.
        setColumnWidth(col, std::max(WidestText(measured, texts) + 3 + 10,
                                     horizontalHeader()->sectionSizeHint(col)));
    }
    for (int col = 0; col < model()->columnCount(); ++col)
        setColumnHidden(col, hidden.contains(col));
}

int PickerGrid::CurrentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void PickerGrid::SetCurrentRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

// By rows, not through the view's cursor: the key column the current index stands in is hidden.
bool PickerGrid::MoveByKey(int key) {
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
    int step = 0;
    switch (key) {
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_PageUp:
        step = -page;
        break;
    case Qt::Key_PageDown:
        step = page;
        break;
    default:
        return false;
    }
    const int count = model() ? model()->rowCount() : 0;
    if (count > 0)
        SetCurrentRow(std::clamp(CurrentRow() < 0 ? 0 : CurrentRow() + step, 0, count - 1));
    return true;
}

void PickerGrid::SetColumnWidths(const QList<int>& widths) {
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths[i]);
}

QModelIndex PickerGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier; // whole rows: to the first or the last
    return QTableView::moveCursor(action, modifiers);
}

void PickerGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row() || !previous.isValid())
        Q_EMIT CurrentRowChanged(current.isValid() ? current.row() : -1);
}

// ---------------------------------------------------------------------------------------

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    SetItems(items);
}

void RadioGroup::SetItems(const QStringList& items) {
    qDeleteAll(buttons_);
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        grid->addWidget(button, i / columns_, i % columns_);
        button->show(); // a child made after its window was shown stays hidden otherwise
        buttons_ << button;
        connect(button, &QRadioButton::clicked, this, [this, i] { Q_EMIT Clicked(i); });
        button->installEventFilter(this);
        // Enter acts on the items wherever the group stands, also where its window gives its
        // boxes no keys of their own; a window that does gives its rule over this one.
        InstallFieldKeysOn({button});
    }
    TabEntersOnChosen({buttons_.begin(), buttons_.end()});
}

// The items in their order, whatever their columns: the desktop's buttons would look for a
// neighbour in the arrow's direction and find none across a row.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* item = qobject_cast<QRadioButton*>(watched);
    const qsizetype at = buttons_.indexOf(item);
    if (at < 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!ArrowsChooseIn(item))
            return false;
        step = key->key() == Qt::Key_Down ? 1 : -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        step = key->key() == Qt::Key_Right ? 1 : -1;
        break;
    default:
        return false;
    }
    const qsizetype count = buttons_.size();
    for (qsizetype i = (at + step + count) % count; i != at; i = (i + step + count) % count) {
        QRadioButton* next = buttons_[i];
        if (next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click();
            break;
        }
    }
    return true;
}

QStringList RadioGroup::Items() const {
    QStringList out;
    for (const QRadioButton* b : buttons_)
        out << b->text();
    return out;
}

int RadioGroup::ItemIndex() const {
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    if (QRadioButton* b = buttons_.value(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive button cannot be unchecked while it is exclusive.
    for (QRadioButton* b : buttons_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}
