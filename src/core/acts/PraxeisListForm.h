#pragma once

#include <QCollatorSortKey>
#include <QDialog>
#include <optional>
#include <vector>

#include "core/acts/ActRegister.h"
#include "core/pickers/PickerWidgets.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RowsModel;

// The one design of the two act lists (open and delete): the active acts newest first in the
// grid sgPraxeis, a search over the descriptions with next and previous, and a sort by the
// clicked header. The caller gives the acts before showing the window and reads the chosen
// row after it closes with OK. The grid is a view over the form's rows in their shown order: a
// sort rearranges that order, never the rows.
//
// Grid columns: 0 empty, 1 the creation date "dd/mm/yyyy", 2 the description, 3 the id,
// 4 the creation date as stored (the key the date column sorts by), 5 empty, 6 the search
// marker; all but 1 and 2 hidden. Rows count from 0, below the header.
class PraxeisListForm : public QDialog {
    Q_OBJECT
public:
    enum Column { colDate = 1, colDescr = 2, colId = 3, colSortDate = 4, colMark = 6 };

    // The column whose header carries the sort mark.
    int SortCol = colDescr;

    void SetActs(const std::vector<ActListRow>& acts);
    void FitColumns();
    // Finds the search text in the descriptions from fromRow on (back to the first row when
    // backward), without regard to case or accents; the hit becomes the current row and its
    // description is marked. False when nothing is found, the text is empty or fromRow lies
    // outside the rows; the mark then goes unless its row still matches the text.
    bool SearchGrid(int fromRow, bool backward);
    // Sorts the rows by a column, ascending; the dates in calendar order.
    void SortByColumn(int col);
    // The act of the current row, its creation date as stored; none without a current row.
    std::optional<ActListRow> CurrentAct() const;

    // How a data cell is drawn: the marked description bold, blue and larger.
    using CellStyle = PickerGrid::CellStyle;
    CellStyle CellLook(int row, int col) const;

protected:
    QLineEdit* edSearchStr = nullptr;
    QPushButton* btSearchPrev = nullptr;
    QPushButton* btSearchNext = nullptr;
    explicit PraxeisListForm(QWidget* parent = nullptr);
    // The window's own button, at the end.
    QPushButton* AddActionButton(const QString& name, const QString& caption);
    // A double click on the grid, Enter on its current row or Enter in the search box closes
    // the window with OK.
    void AcceptOnChoice();

private:
    struct Row {
        ActListRow act;
        QString shownDate;
        qint64 dateKey = 0; // the date's place in calendar order, made as the row is read
        // "column;start;length" of the search hit in the shown description, on one row at most
        QString mark;
        std::optional<QString> searchKey;         // made at the first search
        std::optional<QCollatorSortKey> descrKey; // made at the first sort by description
    };

    static QString Text(const Row& r, int col);
    // The row shown at place row.
    Row& At(int row) { return rows_[size_t(shown_[size_t(row)])]; }
    const Row& At(int row) const { return rows_[size_t(shown_[size_t(row)])]; }
    QString CellText(int row, int col) const;
    void SetCurrentCell(int row, int col);
    void RowChanged(int row);
    const QString& DescrKey(int row);
    void MoveMark(int row, const QString& mark);
    void SearchChanged();
    void SearchNext();
    void SearchPrev();

    PickerGrid* sgPraxeis_ = nullptr;
    RowsModel* model_ = nullptr;
    std::vector<Row> rows_;  // as given
    std::vector<int> shown_; // the places in rows_ of the rows as shown, top first
    int markRow_ = -1;       // a place in the shown order
    QVBoxLayout* layout_ = nullptr;
};
