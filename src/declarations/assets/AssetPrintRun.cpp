/*
 * Drives the print, PDF, statement and preview commands of a declaration whose page 2 lists
 * assets. The click handlers read the act's assets and refuse rows that page 2 cannot print whole.
 * They then ask for the print settings and hand the assets, the chosen mode and the paper to the
 * AssetRun, whose printout goes to the printer or to a PDF. PlanAssetRun orders the printed pages
 * and names the sheet each one carries. FinishAssetPrintout then sets the whole-range flag and,
 * when the statement holds the list, appends it as a job that keeps the rows alive through a
 * shared pointer.
 */
#include "AssetPrintRun.h"

#include "core/settings/PrnSettings.h"
#include "core/sheets/SheetPrintRoute.h"
#include "declarations/assets/AssetStatement.h"
#include "platform/base/WaitCursor.h"
#include "platform/pages/PagePreview.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

QString ExportPdf(const AssetRun& run, std::vector<AssetRow> assets, AssetPrintMode chosen,
                  SheetPaper paper) {
    // The file is read without a question: a long list goes to the statement.
    if (chosen == AssetPrintMode::NotChosen)
        chosen = AssetPrintMode::Statement;
    // Returns the path SheetExportPdf gives; AssetDeclarationPdfClick passes it on and the print
    // command drops it.
    return SheetExportPdf(run(std::move(assets), chosen, paper), paper);
}

} // namespace

AssetRunPlan PlanAssetRun(const AssetLines& lines, AssetPrintMode chosen, SheetPaper paper) {
    AssetRunPlan plan;
    // Only A4 spreads the lines over several page-2 sheets; on A3 one sheet holds pages 2 and 3,
    // so the plan keeps a single sheet.
    plan.sheets = paper == SheetPaper::A4 ? lines.Page2SheetCount(chosen) : 1;
    // Each page 2 is followed by the page 3 facing it, with the same sheet's rows.
    plan.pages = {1, 2};
    plan.sheetOf = {1, 1};
    // Each further sheet adds its page 2 after the page 3 of the sheet before it. For 2 sheets
    // this gives pages 1, 2, 3, 2, 3, 4 with sheets 1, 1, 1, 2, 2, 2. For 1 sheet the loop adds
    // nothing and the plan is 1, 2, 3, 4.
    for (int s = 2; s <= plan.sheets; ++s) {
        plan.pages << 3 << 2;
        plan.sheetOf << s - 1 << s;
    }
    plan.pages << 3 << 4;
    plan.sheetOf << plan.sheets << plan.sheets;
    return plan;
}

void FinishAssetPrintout(SheetPrintout& out,
                         const std::shared_ptr<const std::vector<AssetRow>>& rows,
                         const AssetLines& lines, AssetPrintMode chosen, SheetPaper paper) {
    // Only an A4 run with the lines inside the declaration makes every page print, whatever range
    // is chosen.
    out.wholeRange =
        paper == SheetPaper::A4 && lines.Mode(chosen) == AssetPrintMode::InsideDeclaration;
    if (lines.PrintsStatement(chosen)) {
        const AssetKind kind = lines.Kind();
        // The appendix copies the shared pointer, so the rows stay alive for as long as the
        // printout keeps the job, after this call has returned.
        out.appendix = [rows, kind](IPageSink& sink, int copies, QString* error) {
            return PrintAssetStatement(kind, *rows, sink, copies, error);
        };
        out.appendixTitle = AssetStatementTitle(kind);
    }
}

std::optional<std::vector<AssetRow>> DeclarationAssets(AssetKind kind, qint32 inCode) {
    std::vector<AssetRow> rows;
    // A declaration never saved has no rows; it gets an empty list rather than a failure, so its
    // print goes on.
    if (inCode <= 0)
        return rows;
    QString error;
    if (!ReadAssets(kind, inCode, &rows, &error)) {
        ShowMessage(error, PromptKind::Error);
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<AssetRow>> PrintableAssets(const AssetLineLayout& layout, qint32 inCode) {
    std::optional<std::vector<AssetRow>> assets = DeclarationAssets(layout.kind, inCode);
    if (!assets)
        return std::nullopt;
    if (const QString said = UnprintedAssetsText(layout, *assets); !said.isEmpty()) {
        ShowMessage(said, PromptKind::Warning);
        return std::nullopt;
    }
    return assets;
}

void AssetDeclarationPrintClick(const AssetLineLayout& layout, qint32 inCode, const AssetRun& run) {
    std::optional<std::vector<AssetRow>> assets = PrintableAssets(layout, inCode);
    if (!assets)
        return;
    // A throwaway AssetLines is built only to decide whether the settings dialog offers the asset
    // group.
    const bool longList = AssetLines(layout, *assets).Long();
    const std::optional<PrintChoices> choices = AskDeclarationPrintSettings(longList);
    if (!choices)
        return;
    // Any paper value other than 2 means A4.
    const SheetPaper paper = choices->Paper == 2 ? SheetPaper::A3 : SheetPaper::A4;
    const auto chosen = AssetPrintMode(choices->AssetPrintMode);
    if (choices->ToPdf) {
        ExportPdf(run, std::move(*assets), chosen, paper);
        return;
    }
    SheetPrintPages(run(std::move(*assets), chosen, paper), choices->TwoSides, choices->ReverseBack,
                    paper);
}

QString AssetDeclarationPdfClick(const AssetLineLayout& layout, qint32 inCode,
                                 const AssetRun& run) {
    std::optional<std::vector<AssetRow>> assets = PrintableAssets(layout, inCode);
    if (!assets)
        return {};
    return ExportPdf(run, std::move(*assets), AssetPrintMode::NotChosen, SheetPaper::A4);
}

void AssetStatementClick(AssetKind kind, qint32 inCode, const QString& failureText) {
    const std::optional<std::vector<AssetRow>> assets = DeclarationAssets(kind, inCode);
    if (!assets)
        return;
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = 1;
    if (!dialog.Execute())
        return;
    DialogPrintTarget target(AssetStatementTitle(kind));
    if (!target.Ready())
        return;
    QString error;
    bool printed = false;
    {
        // The wait cursor covers only the layout and sending, and it is gone before Finish
        // reports.
        WaitCursor hourglass;
        printed = PrintAssetStatement(kind, *assets, target.Sink(), target.Copies(), &error);
    }
    QList<SheetPrintFailure> failures;
    if (!printed)
        failures << SheetPrintFailure{AssetStatementTitle(kind), error};
    target.Finish(failures, failureText);
}

void PreviewAssetRunPage(const SheetPrintout& run, int page) {
    // This is the first printed position of the page, counted from 1, so pages 2 and 3 show the
    // first sheet's rows.
    const int n = int(run.rangePages.indexOf(page)) + 1;
    RecordingSink laidOut;
    QList<SheetPrintFailure> failures;
    {
        WaitCursor hourglass;
        failures =
            SendSheetJobs(run, {SheetJob{{n}, Duplex::None, run.titles.value(n - 1)}}, 1, laidOut);
    }
    if (!failures.isEmpty() || laidOut.jobs.empty()) {
        ReportPrintFailures(failures, u"Η προεπισκόπηση της σελίδας δεν είναι δυνατή."_s);
        return;
    }
    PreviewJob(laidOut.jobs.front());
}
