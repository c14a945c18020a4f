#pragma once

#include <QAbstractTableModel>
#include <QColor>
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

// The grid every list and picker shows: read-only, whole-row selection, one current row.
// Up, Down, Page Up and Page Down move by rows however the grid got the keyboard (its current
// index may stand in a hidden key column); Home and End go to the first and the last row. A list
// with a search marker column names it: its cells are then drawn in the lists' way (a frame, the
// text one pixel in) and the cell the row's marker names bold and blue. The sort mark stands on one
// header.
class PickerGrid : public QTableView {
    Q_OBJECT
public:
    explicit PickerGrid(QWidget* parent = nullptr);

    // The column whose texts are "column;position;length" of a search hit; -1 for none.
    void SetMarkerColumn(int col);
    int MarkerColumn() const { return markerCol_; }
    // How a data cell is drawn.
    struct CellStyle {
        bool bold = false;
        QColor color = Qt::black;
        int pointSize = 9; // no text on screen is smaller
    };
    CellStyle CellLook(int row, int col) const;
    // Puts the sort mark on a header.
    void SetSortMark(int col);
    int SortMark() const;
    // Column 0 50 pixels wide, every other column as wide as its widest text, header
    // included, plus 13; then the hidden columns hidden.
    void FitColumns(const QList<int>& hidden);

    int CurrentRow() const;
    // Makes the row current and shows it; -1 clears nothing.
    void SetCurrentRow(int row);
    // Moves the current row as Up, Down, Page Up or Page Down do in the grid itself, but
    // without the grid's key handlers (a picker's key rules); false for another key.
    bool MoveByKey(int key);
    void SetColumnWidths(const QList<int>& widths);
    // Typed text belongs to the picker's search box, not to the grid's own search.
    void keyboardSearch(const QString&) override {}

Q_SIGNALS:
    void CurrentRowChanged(int row);
    // A click on a column's header.
    void HeaderClicked(int col);
    // Enter on the current row, or a double click on a row.
    void Chosen();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int markerCol_ = -1;
};

// The width of the widest of the texts in a font, measured fast enough for a long register.
int WidestText(const QFont& font, const QStringList& texts);

// A framed group of radio buttons in columns, one of them chosen, with its item index. Tab
// enters it on its chosen item; Down and Right choose the next item, Up and Left the one
// before, round the ends (a group given the form's moves keeps only Left and Right,
// GiveUpDownToForm); Enter presses the default button of a dialog that has one, and elsewhere
// moves on to the next control.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int ItemIndex() const;
    int Count() const { return int(buttons_.size()); }
    // Chooses the item without announcing it; -1 chooses none.
    void SetItemIndex(int index);
    // New items, none chosen.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    QRadioButton* Item(int index) const { return buttons_.value(index); }

Q_SIGNALS:
    // The user chose an item.
    void Clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QRadioButton*> buttons_;
    int columns_;
};
