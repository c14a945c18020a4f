#pragma once

#include <QString>
#include <array>

#include "declarations/frame/DeclFrame.h"

class DeclAssets;
class QGroupBox;
class QTableWidget;
class Table;
class TEditReal;

// The totals of the earlier gifts' values and taxes.
inline const std::array<QString, 4> kProgTotals = {
    QStringLiteral("edSynolo1DRX"), QStringLiteral("edSynolo1EURO"), QStringLiteral("edSynolo2DRX"),
    QStringLiteral("edSynolo2EURO")};

// The donation, parental gift or dowry tax declaration (fiGonikes): the giver and the receiver
// from the parties register, the notary and the representative, the cause and the other
// parent, the burdens, the exemptions asked, the assets (rows of the act's "GonikDet.DB" under
// the declaration's InCode), the earlier gifts, two proxies, four documents and the tax.
// Saved as a row of the act's "Gonik.DB" (CurGonikes).
//
// The asset grid follows the declaration's key: it shows the rows of the saved declaration,
// none while the declaration was never saved, and a copy saved under a new key starts with
// none.
class TfiGonikes : public DeclFrame {
    Q_OBJECT
public:
    explicit TfiGonikes(QWidget* parent = nullptr);

    // Registers the form for the main window's "Δωρεά-Γονική Παροχή" (acDorees).
    static void Register();

    // The grid's amounts from the record as the boxes hold it; an empty taxable value shows
    // none.
    void CalcTax();
    void Calculate() override { CalcTax(); }

    // The key whose assets the grid shows; 0 for none.
    qint32 AssetsCode() const;
    // The record's printed asset rows from the grid's assets: the lines of page 2's first
    // sheet, every row zeroed first (a declaration without assets prints none).
    void FillAssetRows();

protected:
    void miDispAxiaClick() override;
    // Its combo and check boxes take the edit keys too.
    bool EditKeysOn(const QWidget* box) const override;

private:
    QGroupBox* BuildParty(QWidget* parent, int n, const QString& caption);
    void BuildFirstTab();
    QWidget* BuildNotaryTab();
    QWidget* BuildAssetsTab();
    QWidget* BuildEarlierTab();
    QWidget* BuildTaxTab();

    void ClearParty(int n);

    QTableWidget* grDorea = nullptr;
    DeclAssets* assets_ = nullptr;
};

// The main window's reopen of a saved gift declaration, the current row of table (the act's
// "Gonik.DB"): the declaration docked, the row loaded into it, its key in edGonikesCode with
// the asset grid on its rows, the tax computed, the focus in edEntypoDescr and the declaration
// unchanged. Null when it cannot be opened (the reason told).
TfiGonikes* ReopenGonikesDeclaration(const Table& table);
