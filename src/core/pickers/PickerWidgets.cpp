#include "PickerWidgets.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QRadioButton>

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
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // Every row one line high: the view then need not measure tens of thousands of rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    : QGroupBox(caption, parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        layout->addWidget(button, i / columns, i % columns);
        buttons_ << button;
        connect(button, &QRadioButton::clicked, this, [this, i] { Q_EMIT Clicked(i); });
    }
}

int RadioGroup::ItemIndex() const {
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    if (QRadioButton* b = buttons_.value(index))
        b->setChecked(true);
}
