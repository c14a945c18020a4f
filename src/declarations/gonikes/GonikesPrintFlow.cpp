/*
 * Routes the gift declaration's print commands to the shared asset-declaration print. They are
 * bound by one static description of the pages, the asset line layout and the asset row filler.
 * Each command passes the record and the declaration's code through unchanged.
 */
#include "GonikesPrintFlow.h"

#include "declarations/gonikes/GonikesPrint.h"

namespace {

const AssetDeclarationPrint<GonikesRecord>& Gift() {
    static const AssetDeclarationPrint<GonikesRecord> gift{&GonikesPages, &GiftAssetLines,
                                                           &FillGonikesAssetRows};
    return gift;
}

} // namespace

SheetPrintout GonikesPrintout(const GonikesRecord& record, std::vector<AssetRow> assets,
                              AssetPrintMode chosen, SheetPaper paper) {
    return AssetDeclarationPrintout(Gift(), record, std::move(assets), chosen, paper);
}

void GonikesPrintClick(const GonikesRecord& record, qint32 inCode) {
    AssetDeclarationPrintClick(GiftAssetLines(), inCode, RunOf(Gift(), record));
}

QString GonikesPdfClick(const GonikesRecord& record, qint32 inCode) {
    return AssetDeclarationPdfClick(GiftAssetLines(), inCode, RunOf(Gift(), record));
}

void GonikesStatementClick(qint32 inCode) {
    // The statement's failure message is the pages' own print-failure text.
    AssetStatementClick(AssetKind::Gift, inCode, GonikesPages().failureText);
}

void GonikesNoteClick(const GonikesRecord& record) {
    PrintGonikesAssessment(record);
}
