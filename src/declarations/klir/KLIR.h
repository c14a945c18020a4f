#pragma once

#include <QString>
#include <array>
#include <memory>

#include "declarations/frame/DeclFrame.h"

class DeclAssets;
class QTabWidget;
class QTableWidget;
class Table;
class TEditReal;
namespace KlirLines {
class Unbound;
}

// The totals of the earlier gifts' values and taxes.
inline const std::array<QString, 4> kKlirProgTotals = {
    QStringLiteral("edProgSynolo1"), QStringLiteral("edProgSynolo2"),
    QStringLiteral("edProgSynolo3"), QStringLiteral("edProgSynolo4")};

// The inheritance tax declaration (fiklironomies): the deceased and up to five heirs from the
// parties register, the documents, the will and the certification, the assets (rows of the
// act's "KlirDet.DB" under the declaration's InCode) with their total, eight liabilities, the
// exemptions asked, the earlier gifts, two proxies, the representative and the tax of one
// heir's share. Saved as a row of the act's "klir.DB" (CurKlir).
//
// The asset grid follows the declaration's key: it shows the rows of the saved declaration,
// none while the declaration was never saved, and a copy saved under a new key starts with
// none. A change of their total marks the declaration changed, so that the stored total
// follows the assets.
class Tfiklironomies : public DeclFrame {
    Q_OBJECT
public:
    explicit Tfiklironomies(QWidget* parent = nullptr);
    ~Tfiklironomies() override;

    // Registers the form for the main window's inheritance command (acKlir).
    static void Register();

    // The grid's amounts from the record as the boxes hold it; an empty or unreadable amount
    // shows none.
    void CalcTax();
    void Calculate() override { CalcTax(); }

    // The key whose assets the grid shows; 0 for none.
    qint32 AssetsCode() const;
    // The heir whose tax the tax tab computes (rgKlirNum), 1 to 5.
    int ChosenHeir() const;

    // Each heir's tab shows the heir's surname, or "1ος Κληρονόμος" .. while it has none.
    void UpdateHeirCaptions();
    void UpdatePartyCaptions() override { UpdateHeirCaptions(); }

protected:
    void miDispAxiaClick() override;

private:
    void BuildFirstTab();
    QWidget* BuildHeirsTab();
    QWidget* BuildHeir(int n);
    QWidget* BuildAssetsTab();
    QWidget* BuildEarlierTab();
    QWidget* BuildTaxTab();

    // The deceased's register fields and code emptied; the date of death stays.
    void ClearDeceased();
    // Heir n's texts, code and caption emptied; the capacity stays.
    void ClearHeir(int n);
    // The total of the assets the grid shows into edEnergSynolo; none without a key, so that a
    // copy, which keeps no assets, is stored with none.
    void ShowAssetTotal();
    // edPathSynolo, the sum of the eight liabilities' values.
    void SumLiabilities();
    void TabChanged(int index);
    // Page 1 to 4 of the declaration as it prints, in the preview window.
    void miPreviewClick(int page);

    QTabWidget* pgKlironomoi = nullptr;
    QTableWidget* grDorea = nullptr;
    DeclAssets* assets_ = nullptr;
    std::unique_ptr<KlirLines::Unbound> unbound_;
};

// The main window's reopen of a saved inheritance declaration, the current row of table (the
// act's "klir.DB"): the declaration docked, the row loaded into it, its key in
// edKlironomiaCode with the asset grid on its rows, the tax computed, the focus in
// edEntypoDescr and the declaration unchanged. Null when it cannot be opened (the reason told).
Tfiklironomies* ReopenKlirDeclaration(const Table& table);
