#pragma once

#include <QList>
#include <QStringList>

#include "core/widgets/FinishedDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class PickerGrid;
class StringRows;
class Table;

// The pickers that their caller fills row by row: a grid with a hidden key column (0) and a
// hidden search marker column, a search box with next and previous over the ticked columns,
// a header click that sorts and moves the sort mark, the hit cell drawn bold and blue, and a
// choice of the current row. Rows count from 0, below the header.
//
// It opens with the focus in the search box; Up, Down, Page Up and Page Down there move the
// grid, and characters typed in the grid go into the search box.
//
// The search ignores case and accents (SearchText); the marker of the hit row reads
// "column;position;length", the place and length of the match in the shown text, and every
// other row's marker is empty.
//
// A choice, however it is made, first finishes the window's boxes (FinishedDialog.h): a picker
// with value boxes of its own stops at one that is refused. The search box stores nothing.
class PickerForm : public FinishedDialog {
    Q_OBJECT
public:
    // The result when no row was chosen (a key not found, or the window closed).
    static constexpr int NotChosen = 2;

    // The column whose header carries the sort mark.
    int SortCol = 1;

    void AddRow(const QStringList& texts);
    StringRows& Rows() { return *rows_; }
    QString Cell(int row, int col) const;
    int CurrentRow() const;
    void SetCurrentRow(int row);

    void FitColumns();
    // SortGrid by the column, as text, ascending, counting the rows with a key; the mark moves.
    void SortByColumn(int col);
    // From fromRow on, forward to the last row or backward to the first; false when nothing
    // was found, which changes nothing.
    bool SearchGrid(int fromRow, bool backward);

    void reject() override;

    // A searched column: with a box name, a tick box of that caption decides; without, the
    // column is always searched.
    struct SearchColumn {
        int col;
        QString boxName;
        QString caption;
        bool ticked = true;
    };
    struct Shape {
        QString title;
        QString gridName;
        QStringList headers;
        int markerCol;
        QList<int> hidden;
        QList<SearchColumn> searched; // in the order they are tried
        QString searchCaption;
        QString selectCaption;
        int sortCol = 1;
    };

protected:
    PickerForm(const Shape& shape, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Below the search: the window's own panels.
    QVBoxLayout* Body() const { return body_; }
    PickerGrid* Grid() const { return grid_; }
    QPushButton* SelectButton() const { return btSelectDimo; }

    // A row became current (a click, a key, a search, a sort).
    virtual void RowShown(int row);
    // The select button, a double click, Enter on the grid or in the search box, once the
    // window's boxes are finished.
    virtual void Choose();
    // The key of the current row sought in the table by its primary index: found, the window
    // closes with 1 (the table stands on the row); an empty key or none found, the message of
    // the reference files and the window closes with NotChosen.
    void ChooseByKey(Table& table);

private:
    void ChooseFinished();
    QList<int> TickedColumns() const;
    void ClearMarkers();

    Shape shape_;
    StringRows* rows_ = nullptr;
    PickerGrid* grid_ = nullptr;
    QLineEdit* edSearchStr = nullptr;
    QPushButton* btSearchPrev = nullptr;
    QPushButton* btSearchNext = nullptr;
    QPushButton* btSelectDimo = nullptr;
    QList<QCheckBox*> ticks_; // one per searched column, null where it is always searched
    QVBoxLayout* body_ = nullptr;
    int markRow_ = -1;
};
