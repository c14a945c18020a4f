#pragma once

#include <QDialog>

#include "valuesheets/list/SavedSheets.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class WorkForm;

// The saved-sheet list of the open act: one family's sheets (ΦΥΑΑ, Κ or land), the chosen
// one previewed beside them, opened, or deleted. It acts on the chosen row's key alone.
class TfiFYAAList : public QDialog {
    Q_OBJECT
public:
    TfiFYAAList(SheetFamily family, const std::vector<SavedSheetRow>& rows,
                QWidget* parent = nullptr);

    // Of the chosen row; 0 before the first choice.
    qint32 SelKind = 0;
    qint32 SelAA = 0;

    // The list command of the main window: the family's rows listed, the chosen sheet opened
    // docked, recomputed and unchanged. An act without saved sheets gets a message instead.
    static void Show(SheetFamily family);

private:
    void sgEntypaClick();
    void imDeleteClick();
    void ShowPreview(const SheetPreview& p);
    // Exports the chosen sheet without opening it; the list stays. A ΦΥΑΑ sheet goes from its
    // record (SavedFyaaPdf.h), the others through their form built off-screen.
    void imPDFClick();
    static void OpenSaved(qint32 kind, qint32 aa);
    // The saved record into the form, its key into the code box, computed and unchanged.
    // False, after the message, when it could not load or compute.
    static bool FillSaved(WorkForm* form, qint32 kind, qint32 aa);

    QTableWidget* sgEntypa;
    QPushButton* btOpen;
    QPushButton* btClose;
    QLabel* pnTitle;
    QLabel* Label4;
    QList<QLabel*> lb;       // lb1 to lb9
    QList<QLabel*> persons_; // lbYpoxreos1 to 4
    QList<QLabel*> titles_;  // lbMertitle1 to 4
    QList<QLabel*> shares_;  // lbPososto1 to 4
    QList<QLabel*> values_;  // lbAxiaMer1 to 4
    QToolButton* imPDF;
    QToolButton* imDelete;
};
