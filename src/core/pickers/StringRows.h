#pragma once

#include <QStringList>
#include <vector>

#include "core/pickers/PickerWidgets.h"

// The texts of a string grid, row by row: what the pickers that are filled row by row by
// their caller show. Every row has one text per column.
class StringRows : public RowsModel {
    Q_OBJECT
public:
    explicit StringRows(QStringList headers, QObject* parent = nullptr);

    // A row at the end; missing texts are empty, extra ones dropped.
    void AddRow(QStringList texts);
    void Clear();
    // Empty outside the rows.
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    // Row i becomes the row that stood at order[i]; the rows from order.size() on stay put.
    void Reorder(const std::vector<int>& order);

private:
    std::vector<QStringList> rows_;
};
