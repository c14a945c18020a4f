/*
 * Binds the inheritance declaration to the shared asset-declaration print run. One static table of
 * its pages, asset lines, row filler and total rule is handed to the generic print, PDF and
 * preview calls, and RunOf joins the record to it for the click commands. The statement and note
 * commands bypass that table and call their own routines directly.
 */
#include "KlirPrintFlow.h"

#include "declarations/klir/KlirFill.h"
#include "declarations/klir/KlirPrint.h"

namespace {

const AssetDeclarationPrint<KlirRecord>& Inheritance() {
    // A function-local static built on the first call, so every command hands the generic run the
    // same table by reference.
    static const AssetDeclarationPrint<KlirRecord> inheritance{
        &KlirPages, &KlirAssetLines, &FillKlirAssetRows, &OmitKlirAssetTotal};
    return inheritance;
}

} // namespace

SheetPrintout KlirPrintout(const KlirRecord& record, std::vector<AssetRow> assets,
                           AssetPrintMode chosen, SheetPaper paper) {
    return AssetDeclarationPrintout(Inheritance(), record, std::move(assets), chosen, paper);
}

void KlirPrintClick(const KlirRecord& record, qint32 inCode) {
    AssetDeclarationPrintClick(KlirAssetLines(), inCode, RunOf(Inheritance(), record));
}

QString KlirPdfClick(const KlirRecord& record, qint32 inCode) {
    return AssetDeclarationPdfClick(KlirAssetLines(), inCode, RunOf(Inheritance(), record));
}

void KlirStatementClick(qint32 inCode) {
    AssetStatementClick(AssetKind::Inheritance, inCode, KlirPages().failureText);
}

void KlirNoteClick(const KlirRecord& record, int heir) {
    PrintKlirAssessment(record, heir);
}

// Page 2 reads its assets through PrintableAssets over the asset lines, and any other page through
// DeclarationAssets. When the chosen read yields no value, no preview window is opened.
void KlirPreview(const KlirRecord& record, qint32 inCode, int page) {
    // Only page 2 prints the asset rows.
    std::optional<std::vector<AssetRow>> assets =
        page == 2 ? PrintableAssets(KlirAssetLines(), inCode)
                  : DeclarationAssets(AssetKind::Inheritance, inCode);
    if (!assets)
        return;
    // The print settings offer the statement first for a long list.
    PreviewAssetRunPage(
        KlirPrintout(record, std::move(*assets), AssetPrintMode::Statement, SheetPaper::A4), page);
}
