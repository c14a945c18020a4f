#pragma once

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <functional>

class QRadioButton;

// The building blocks the pickers share: a read-only grid over rows the picker keeps, and the
// two-item order choice.

// Rows given by functions: the picker owns the data and says when it changed.
class RowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Count = std::function<int()>;
    using Cell = std::function<QString(int row, int column)>;
    RowsModel(QStringList headers, Count count, Cell cell, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows changed as a whole (a new order, a row gone).
    void Reset();

private:
    QStringList headers_;
    Count count_;
    Cell cell_;
};

// Read-only, whole-row selection, one current row. Home and End go to the first and the
// last row, as in the lists of the original.
class PickerGrid : public QTableView {
    Q_OBJECT
public:
    explicit PickerGrid(QWidget* parent = nullptr);

    int CurrentRow() const;
    // Makes the row current and shows it; -1 clears nothing.
    void SetCurrentRow(int row);
    void SetColumnWidths(const QList<int>& widths);
    // Typed text belongs to the picker's search box, not to the grid's own search.
    void keyboardSearch(const QString&) override {}

Q_SIGNALS:
    void CurrentRowChanged(int row);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// A framed group of radio buttons in columns, one of them chosen, with its item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int ItemIndex() const;
    // Chooses the item without announcing it.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return buttons_.value(index); }

Q_SIGNALS:
    // The user chose an item.
    void Clicked(int index);

private:
    QList<QRadioButton*> buttons_;
};
