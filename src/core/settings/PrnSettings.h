#pragma once

#include <QDialog>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// What the user chose before a print.
struct PrintChoices {
    int Paper = 1;            // 1 A4, 2 A3
    bool TwoSides = false;    // both sides of the sheet
    bool ReverseBack = false; // the back side turned over
    int AssetPrintMode = 0; // the asset table: 1 a separate sheet, 2 inside the declaration, 0 none
    bool ToPdf = true;      // a PDF file that is then opened; otherwise the printer
};

// "Παράμετροι εκτύπωσης", asked before every print. The caller creates it, either hides the
// asset-table group (a sheet) or sets HasAssetTable (a gift or inheritance declaration), shows
// it modally and, on the result 1, reads the choices. Closing it any other way prints nothing.
class TfiPrnSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfiPrnSettings(QWidget* parent = nullptr);

    // A sheet has no asset table: its group goes, and the method group takes its place.
    void HideAssetGroup();
    // A declaration: with asset rows the table prints as a separate sheet unless the user
    // chooses otherwise; without them there is nothing to choose.
    void SetHasAssetTable(bool hasRows);

    PrintChoices Choices() const;

    bool HasAssetTable = false;

private:
    QRadioButton* const rbA4;
    QRadioButton* const rbA3;
    QRadioButton* const rbOneSide;
    QRadioButton* const rbTwoSides;
    QCheckBox* const cbDupVer;
    QRadioButton* const rbSinimeno;
    QRadioButton* const rbTomos;
    QRadioButton* const rbPrint;
    QRadioButton* const rbPdf;
    QGroupBox* const gbEnergitikoPrnType;
    QGroupBox* const gbPrnType;
    QPushButton* const btPrint;
    QPushButton* const btExit;
    QButtonGroup* assets_ = nullptr;

    void rbA3Click();
    void rbA4Click();
    void rbOneSideClick();
    void rbTwoSidesClick();
    void ShowDupVer(bool on);
    // The asset group enabled on the window's colours, or greyed.
    void SetAssetGroupLook(bool normal);
    void SelectAsset(bool sinimeno, bool tomos);
};

// The whole round for a sheet and for a declaration; empty when the user cancelled.
std::optional<PrintChoices> AskSheetPrintSettings();
std::optional<PrintChoices> AskDeclarationPrintSettings(bool hasAssetRows);
