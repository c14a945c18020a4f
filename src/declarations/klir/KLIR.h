#pragma once

#include <vector>

#include "declarations/assets/AssetTable.h"
#include "declarations/frame/DeclFrame.h"

class QTableWidget;
class Table;
class TEditReal;

// The inheritance tax declaration (fiklironomies): the deceased and up to five heirs from the
// parties register, the documents, the will and the certification, the assets (rows of the
// act's "KlirDet.DB" under the declaration's InCode) with their total, eight liabilities, the
// exemptions asked, the earlier gifts, two proxies, the representative and the tax of one
// heir's share. Saved as a row of the act's "klir.DB" (CurKlir).
//
// The asset grid follows the declaration's key: it shows the rows of the saved declaration,
// none while the declaration was never saved, and a copy saved under a new key starts with
// none.
class Tfiklironomies : public DeclFrame {
    Q_OBJECT
public:
    explicit Tfiklironomies(QWidget* parent = nullptr);

    // Registers the form for the main window's inheritance command (acKlir).
    static void Register();

    // The grid's amounts from the record as the boxes hold it; an empty or unreadable amount
    // shows none.
    void CalcTax();
    void Calculate() override { CalcTax(); }

    // The key whose assets the grid shows; 0 for none.
    qint32 AssetsCode() const { return assetsCode_; }

private:
    qint32 assetsCode_ = 0;
};

// The main window's reopen of a saved inheritance declaration, the current row of table (the
// act's "klir.DB"): the declaration docked, the row loaded into it, its key in
// edKlironomiaCode with the asset grid on its rows, the tax computed, the focus in
// edEntypoDescr and the declaration unchanged. Null when it cannot be opened (the reason told).
Tfiklironomies* ReopenKlirDeclaration(const Table& table);
