#pragma once

#include <QColor>
#include <QDialog>
#include <optional>
#include <vector>

#include "core/acts/ActRegister.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// The one design of the two act lists (open and delete): the active acts newest first in the
// grid sgPraxeis, a search over the descriptions with next and previous, and a sort by the
// clicked header. The caller fills the grid before showing the window and reads the chosen
// row after it closes with OK.
//
// Grid columns: 0 empty, 1 the creation date "dd/mm/yyyy", 2 the description, 3 the id,
// 4 the creation date as stored (the key the date column sorts by), 5 empty, 6 the search
// marker; all but 1 and 2 hidden. Rows count from 0, below the header.
class PraxeisListForm : public QDialog {
    Q_OBJECT
public:
    enum Column { colDate = 1, colDescr = 2, colId = 3, colSortDate = 4, colMark = 6 };

    QTableWidget* sgPraxeis = nullptr;
    QLineEdit* edSearchStr = nullptr;
    QPushButton* btSearchPrev = nullptr;
    QPushButton* btSearchNext = nullptr;
    // The column whose header carries the sort mark.
    int SortCol = colDescr;

    void SetActs(const std::vector<ActListRow>& acts);
    void FitColumns();
    // Finds the search text in the descriptions from fromRow on (back to the first row when
    // backward); the hit becomes the current row and its description is marked. False when
    // nothing is found, the text is empty or fromRow lies outside the rows.
    bool SearchGrid(int fromRow, bool backward);
    // Sorts the rows by a column, ascending; the dates in calendar order.
    void SortByColumn(int col);
    // The act of the current row, its creation date as stored; none without a current row.
    std::optional<ActListRow> CurrentAct() const;

    // How a data cell is drawn: the marked description bold, blue and larger.
    struct CellStyle {
        bool bold = false;
        QColor color = Qt::black;
        int pointSize = 8;
    };
    CellStyle CellLook(int row, int col) const;

protected:
    explicit PraxeisListForm(QWidget* parent = nullptr);
    // The window's own button, at the end.
    QPushButton* AddActionButton(const QString& name, const QString& caption);

private:
    QString CellText(int row, int col) const;
    void SearchChanged();
    void SearchNext();
    void SearchPrev();

    QVBoxLayout* layout_ = nullptr;
};
