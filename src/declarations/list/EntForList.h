#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "declarations/list/SavedDeclarations.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QToolButton;
struct EntForIndex;
class EntForIndexReader;

// The list of the tax declarations saved in the open act (fiEntForList), one kind at a time:
// the row under the cursor shown in the index panel, exported to PDF, deleted, or chosen (a
// double click, or Enter) to be opened by the caller. It acts on the chosen row's key alone;
// the index panel reads through tables it keeps open while it is open, leaving nothing pending
// between reads, and the other actions open each kind's table only for the moment they need it.
//
// Keys: in the kinds, Up and Down choose the kind; in the grid, Up and Down move, Enter opens
// and Del deletes; Tab reaches the buttons, which Enter or Space press; Esc closes.
class TfiEntForList : public QDialog {
    Q_OBJECT
public:
    // Reads the three kinds' rows and shows the first kind that has some; a kind that cannot be
    // read is told and shows none.
    explicit TfiEntForList(QWidget* parent = nullptr);
    ~TfiEntForList() override;

    // The chosen row, once the list closed with the result 1.
    DeclKind SelKind = DeclKind::Fma;
    qint32 SelCode = 0;

    // The kind shown; none (-1) before a kind is chosen.
    int ShownKind() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void lbEntForClick();
    void ShowRows(int row);
    void dbedCodeChange();
    void ShowIndex(const EntForIndex& index);
    void grListEntForDblClick();
    void imPDFClick();
    void imDeleteClick();
    // The key of the grid's current row; 0 for none.
    qint32 CurrentCode() const;

    std::array<std::vector<SavedDeclaration>, 3> rows_;
    std::unique_ptr<EntForIndexReader> reader_;
    QListWidget* lbEntFor;
    QTableWidget* grListEntFor;
    QLineEdit* dbedCode;
    QLabel* pnTitle;
    QFrame* pnAxia;
    QLabel* lbAxia;
    QLabel* lbTAxia;
    std::array<QFrame*, 5> pnYpox{};
    std::array<QLabel*, 5> lbYpoxreos{};
    std::array<std::array<QLabel*, 4>, 5> values_{}; // lbPn<n>AFM, BigName, Name, FName
    QToolButton* imDelete;
    QToolButton* imPDF;
    QToolButton* imAxia;
};
