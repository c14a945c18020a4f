#include "GonikesPrintFlow.h"

#include <memory>

#include "core/settings/PrnSettings.h"
#include "core/sheets/SheetPrintRoute.h"
#include "declarations/assets/AssetStatement.h"
#include "declarations/gonikes/GonikesPrint.h"
#include "platform/base/WaitCursor.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

const QString kStatementTitle = u"Δωρεές Ενεργητικό"_s;

// The declaration's assets; none for one never saved. Empty, the cause told, when the table
// cannot be read: a print without them would leave them out unseen.
std::optional<std::vector<AssetRow>> GiftAssets(qint32 inCode) {
    std::vector<AssetRow> rows;
    if (inCode <= 0)
        return rows;
    QString error;
    if (!ReadAssets(AssetKind::Gift, inCode, &rows, &error)) {
        ShowMessage(error, PromptKind::Error);
        return std::nullopt;
    }
    return rows;
}

QString ExportPdf(const GonikesRecord& record, std::vector<AssetRow> assets, AssetPrintMode chosen,
                  SheetPaper paper) {
    // The file is read without a question: a long list goes to the statement.
    if (chosen == AssetPrintMode::NotChosen)
        chosen = AssetPrintMode::Statement;
    return SheetExportPdf(GonikesPrintout(record, std::move(assets), chosen, paper), paper);
}

} // namespace

SheetPrintout GonikesPrintout(const GonikesRecord& record, std::vector<AssetRow> assets,
                              AssetPrintMode chosen, SheetPaper paper) {
    const auto rows = std::make_shared<const std::vector<AssetRow>>(std::move(assets));
    const auto lines = std::make_shared<const AssetLines>(GiftAssetLines(), *rows);
    const int sheets = paper == SheetPaper::A4 ? lines->Page2SheetCount(chosen) : 1;
    // Each page 2 is followed by the page 3 facing it, with the same sheet's rows.
    QList<int> sequence{1, 2};
    QList<int> sheetOf{1, 1};
    for (int s = 2; s <= sheets; ++s) {
        sequence << 3 << 2;
        sheetOf << s - 1 << s;
    }
    sequence << 3 << 4;
    sheetOf << sheets << sheets;
    SheetPrintout out = SequencePrintout<GonikesRecord>(
        GonikesPages(), sequence, [record, lines, chosen, sheetOf](int printed) {
            GonikesRecord sheet = record;
            FillGonikesAssetRows(sheet.image, lines->SheetRows(chosen, sheetOf[printed - 1]));
            return sheet;
        });
    out.wholeRange =
        paper == SheetPaper::A4 && lines->Mode(chosen) == AssetPrintMode::InsideDeclaration;
    if (lines->PrintsStatement(chosen)) {
        out.appendix = [rows](IPageSink& sink, int copies, QString* error) {
            return PrintAssetStatement(AssetKind::Gift, *rows, sink, copies, error);
        };
        out.appendixTitle = kStatementTitle;
    }
    return out;
}

void GonikesPrintClick(const GonikesRecord& record, qint32 inCode) {
    std::optional<std::vector<AssetRow>> assets = GiftAssets(inCode);
    if (!assets)
        return;
    const bool longList = AssetLines(GiftAssetLines(), *assets).Long();
    const std::optional<PrintChoices> choices = AskDeclarationPrintSettings(longList);
    if (!choices)
        return;
    const SheetPaper paper = choices->Paper == 2 ? SheetPaper::A3 : SheetPaper::A4;
    const auto chosen = AssetPrintMode(choices->AssetPrintMode);
    if (choices->ToPdf) {
        ExportPdf(record, std::move(*assets), chosen, paper);
        return;
    }
    SheetPrintPages(GonikesPrintout(record, std::move(*assets), chosen, paper), choices->TwoSides,
                    choices->ReverseBack, paper);
}

QString GonikesPdfClick(const GonikesRecord& record, qint32 inCode) {
    std::optional<std::vector<AssetRow>> assets = GiftAssets(inCode);
    if (!assets)
        return {};
    return ExportPdf(record, std::move(*assets), AssetPrintMode::NotChosen, SheetPaper::A4);
}

void GonikesStatementClick(qint32 inCode) {
    const std::optional<std::vector<AssetRow>> assets = GiftAssets(inCode);
    if (!assets)
        return;
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = 1;
    if (!dialog.Execute())
        return;
    QString error;
    bool printed = false;
    {
        WaitCursor hourglass;
        printed =
            PrintAssetStatement(AssetKind::Gift, *assets, PrintOutput(), dialog.Copies, &error);
    }
    if (!printed)
        ReportPrintFailures({{kStatementTitle, error}}, GonikesPages().failureText);
}

void GonikesNoteClick(const GonikesRecord& record) {
    PrintGonikesAssessment(record);
}
