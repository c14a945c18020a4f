#pragma once

#include "declarations/frame/DeclFrame.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class SheetCheckList;
class Table;

// The transfer tax declaration (fiFMA): the declaration's heading on its first tab, up to five
// buyers and five sellers from the parties register, the property's values and the exemptions
// asked, the property's description (typed, or from the act's saved sheets, ticked or dragged
// onto it) and the tax per buyer. Saved as a row of the act's "fma.DB" (CurFma).
class TfiFMA : public DeclFrame {
    Q_OBJECT
public:
    explicit TfiFMA(QWidget* parent = nullptr);

    // Registers the form for the main window's "Μεταβίβαση" (acFMA).
    static void Register();

    // The record into the grid: CurFma from the boxes, the tax computed, the ten computed
    // shares stored in CurFma, the grid and the notices shown.
    void CalcTax();
    void Calculate() override { CalcTax(); }
    // The tab captions, the grid's buyers and the small-island check boxes from the parties.
    void UpdatePartyCaptions() override;
    // The act's saved sheets into the check list; the list is shown only with some.
    void FillSheetList();

protected:
    void miDispAxiaClick() override;
    void Loaded() override;
    // The edit keys are the value tab's text boxes' and the tax grid's; the first tab's and the
    // parties' boxes take the form's.
    bool EditKeysOn(const QWidget* box) const override;

private:
    void BuildFirstTab();
    QWidget* BuildDetailsTab();
    QWidget* BuildPerigrafiTab();
    QWidget* BuildForosTab();
    void ApalFirstClick(bool on);
    void ApalAgrotClick(bool on);
    void CalcAxiesExit();
    // The description of the saved sheet in item appended to mmDetails as a paragraph.
    void AppendDescription(const QString& item);
    void btSelectedFYAAClick();

    QWidget* tbDetails = nullptr;
    QPlainTextEdit* mmDetails = nullptr;
    SheetCheckList* clsFromFYAA = nullptr;
    QTableWidget* grFMA = nullptr;
    QLabel* lbErrorMessage1 = nullptr;
    QLabel* lbErrormessage2 = nullptr;
};

// The main window's reopen of a saved transfer declaration, the current row of table (the
// act's "fma.DB"): the declaration docked, the row loaded into it, its key in edFMACode, the
// tax computed, the focus in edEntypoDescr and the declaration unchanged. Null when it cannot
// be opened (the reason told).
TfiFMA* ReopenFmaDeclaration(const Table& table);
