#pragma once

#include <QGroupBox>
#include <span>
#include <vector>

#include "declarations/assets/AssetTable.h"

class QPushButton;
class QTableWidget;
class TEditInt;

// The assets of a gift or inheritance declaration: the buttons "Εισαγωγή", "Μεταβολή",
// "Διαγραφή", "Εκτύπωση κατάστασης" over the grid dbgPerDetails of the rows kept under the
// declaration's key. The grid follows the key it is shown: none while the declaration was
// never saved.
class DeclAssets : public QGroupBox {
    Q_OBJECT
public:
    // The grid's titles and least widths: serial, text, kind, category, then the kind's values.
    DeclAssets(AssetKind kind, const QString& caption, std::span<const QString> titles,
               std::span<const int> widths, QWidget* parent);

    // The rows of the declaration keyed code (none for 0), read again.
    void Show(qint32 code);
    // The grid follows the declaration's key as code shows it: a save, a copy, a reopen.
    void FollowKey(TEditInt* code);
    qint32 Code() const { return code_; }
    const std::vector<AssetRow>& Rows() const { return rows_; }
    QPushButton* StatementButton() const { return statement_; }
    QTableWidget* Grid() const { return grid_; }
    // The grid no shorter than its titles and that many whole rows, a scroll bar under them.
    void KeepRowsInSight(int rows);

    void Insert();
    void Modify();
    void Delete();

Q_SIGNALS:
    // The rows were entered, changed or deleted, or another key's are shown.
    void Changed();

private:
    // The rows read again, row chosen (the last when beyond them); Changed.
    void ShowAgain(int row);
    // The asset of the grid's current row; null when none is chosen.
    const AssetRow* Current() const;

    const AssetKind kind_;
    QTableWidget* grid_;
    QPushButton* statement_;
    std::vector<AssetRow> rows_;
    qint32 code_ = 0;
};
