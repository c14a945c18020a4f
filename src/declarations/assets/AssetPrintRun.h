#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/sheets/SheetPrint.h"
#include "declarations/assets/AssetLines.h"

class RecordImage;

// The print run of a declaration whose page 2 lists its assets (the gift, the inheritance): what
// its form's print, PDF, statement and preview commands share. On A4 every page-2 sheet of asset
// lines prints with the page 3 facing it, which carries that sheet's values: pages 1, 2, 3, 2',
// 3, 4 for two sheets, and two-sided the pairs 1+2, 3+2', 3+4. When the lines are printed inside
// the declaration, all four pages print whatever range is chosen. When the statement holds a
// long list, page 2 has one row per asset and the statement follows page 4 once every page was
// chosen, on A3 too, since page 2 points to it. On A3 the sheet of pages 2 and 3 holds the first
// sheet's rows.

// What tells one declaration's run from another's.
template <class Record> struct AssetDeclarationPrint {
    const SheetPages<Record>& (*pages)();
    const AssetLineLayout& (*lines)(); // the wrap and the rows a sheet holds; its asset kind
    // Writes a sheet's rows into the record's printed asset rows.
    void (*fillRows)(RecordImage& record, const QList<AssetPrintRow>& rows);
    // Leaves page 2's total of the assets out of a sheet's record, for the sheets before the
    // last; none when page 2 has no total.
    void (*omitTotal)(Record& sheet) = nullptr;
};

// The printed pages of a run: per printed page, the declaration's page and the page-2 sheet
// whose rows it carries (the page 3 facing a sheet carries that sheet's).
struct AssetRunPlan {
    QList<int> pages;
    QList<int> sheetOf;
    int sheets = 1;
};
AssetRunPlan PlanAssetRun(const AssetLines& lines, AssetPrintMode chosen, SheetPaper paper);

// The whole range and the statement after the pages, as the choice asks.
void FinishAssetPrintout(SheetPrintout& out,
                         const std::shared_ptr<const std::vector<AssetRow>>& rows,
                         const AssetLines& lines, AssetPrintMode chosen, SheetPaper paper);

// The run planned from the record, the declaration's assets and the chosen way of printing
// them, on the paper. No window.
template <class Record>
SheetPrintout AssetDeclarationPrintout(const AssetDeclarationPrint<Record>& declaration,
                                       const Record& record, std::vector<AssetRow> assets,
                                       AssetPrintMode chosen, SheetPaper paper) {
    const auto rows = std::make_shared<const std::vector<AssetRow>>(std::move(assets));
    const auto lines = std::make_shared<const AssetLines>(declaration.lines(), *rows);
    const AssetRunPlan plan = PlanAssetRun(*lines, chosen, paper);
    SheetPrintout out = SequencePrintout<Record>(
        declaration.pages(), plan.pages,
        [record, lines, chosen, plan, fillRows = declaration.fillRows,
         omitTotal = declaration.omitTotal](int printed) {
            Record sheet = record;
            const int of = plan.sheetOf[printed - 1];
            fillRows(sheet.image, lines->SheetRows(chosen, of));
            if (omitTotal && plan.pages[printed - 1] == 2 && of < plan.sheets)
                omitTotal(sheet);
            return sheet;
        });
    FinishAssetPrintout(out, rows, *lines, chosen, paper);
    return out;
}

// The declaration's assets, read from the act's table; none for one never saved (code 0).
// Nothing, the cause told, when the table cannot be read: a print without them would leave them
// out unseen.
std::optional<std::vector<AssetRow>> DeclarationAssets(AssetKind kind, qint32 inCode);
// The same for a print of page 2, whose rows it must print whole: nothing, the row named, when
// one holds an amount too long for its field there (UnprintedAssetsText).
std::optional<std::vector<AssetRow>> PrintableAssets(const AssetLineLayout& layout, qint32 inCode);

// The run of the declaration's assets in a way of printing them on a paper.
using AssetRun = std::function<SheetPrintout(std::vector<AssetRow> assets, AssetPrintMode chosen,
                                             SheetPaper paper)>;

// The run of a declaration's record, which must outlive it.
template <class Record>
AssetRun RunOf(const AssetDeclarationPrint<Record>& declaration, const Record& record) {
    return [&declaration, &record](std::vector<AssetRow> assets, AssetPrintMode chosen,
                                   SheetPaper paper) {
        return AssetDeclarationPrintout(declaration, record, std::move(assets), chosen, paper);
    };
}

// The print command: the print settings, their asset group offered when the lines are more than
// a sheet holds, then the printer or the PDF. Nothing when the user cancels or the assets cannot
// be read or printed whole.
void AssetDeclarationPrintClick(const AssetLineLayout& layout, qint32 inCode, const AssetRun& run);

// The PDF command: A4, a long list on the statement appended to the same file, then opened.
// The file's path, or empty when nothing was written (the assets cannot be read or printed whole
// either).
QString AssetDeclarationPdfClick(const AssetLineLayout& layout, qint32 inCode, const AssetRun& run);

// The statement button: the print dialog, then the statement of every asset with its copies; a
// failure told under failureText.
void AssetStatementClick(AssetKind kind, qint32 inCode, const QString& failureText);

// The preview window of the declaration's page (1 to 4) as the run prints it first: page 2 with
// the first sheet's rows, page 3 with their values. A page that cannot be laid out is told.
void PreviewAssetRunPage(const SheetPrintout& run, int page);
