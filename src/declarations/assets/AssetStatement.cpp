/*
 * Lays out and prints the separate statement of a declaration's assets from the flow page file of
 * its kind. Each asset becomes a detail band holding its first wrapped text line, serial, kind,
 * category and values, followed by one continuation band for each further line. The inheritance's
 * summary band gets the sum of the rows' total values. PrintAssetStatement puts the laid-out pages
 * into one job for the sink.
 */
#include "AssetStatement.h"

#include "declarations/assets/AssetLines.h"
#include "declarations/pages/DeclarationPages.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageFlow.h"
#include "platform/pages/PageJob.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDetail = u"DetailBand1"_s;
const QString kContinuation = u"QRStringsBand1"_s;

// The value labels of an entry, in the kind's field order.
const QStringList kValueLabels = {u"qrAxia1"_s, u"qrAxia2"_s, u"qrAxia3"_s};

QList<FlowRow> StatementRows(const FlowDef& def, AssetKind kind, std::span<const AssetRow> rows,
                             double* total) {
    // The text is wrapped to its own label, in the label's font, so every line fits its box.
    const LabelDef* descr = def.Detail(kDetail)->content.Label(u"qrDescr"_s);
    AssetTextWrap wrap(PageFont(descr->style), descr->rect.width());

    QList<FlowRow> out;
    *total = 0;
    for (const AssetRow& row : rows) {
        // Wrap returns at least one line, an empty one for an empty text, so first() below always
        // has a line.
        const QStringList lines = wrap.Wrap(row.Details);
        FlowRow entry{kDetail, {}, false};
        entry.fill.SetText(u"qrAA"_s, QString::number(row.AA));
        entry.fill.SetText(u"qrDescr"_s, lines.first());
        entry.fill.SetText(u"qrEidos"_s, row.Eidos);
        entry.fill.SetText(u"qrKategory"_s, AssetCategoryText(row.Kategory));
        const QStringList amounts = AssetAmounts(row, kind);
        // Gift rows fill qrAxia1 and qrAxia2; inheritance rows fill all three labels.
        for (qsizetype v = 0; v < amounts.size(); ++v)
            entry.fill.SetText(kValueLabels[v], amounts[v]);
        out << entry;
        for (qsizetype l = 1; l < lines.size(); ++l) {
            FlowRow more{kContinuation, {}, true};
            more.fill.SetText(u"qrDescr2"_s, lines[l]);
            out << more;
        }
        *total += row.TotalAxia;
    }
    return out;
}

} // namespace

QString AssetStatementPath(AssetKind kind) {
    return DeclarationPagePath(kind == AssetKind::Gift ? u"AssetStatementGift"_s
                                                       : u"AssetStatement"_s);
}

QString AssetStatementTitle(AssetKind kind) {
    return kind == AssetKind::Gift ? u"Δωρεές Ενεργητικό"_s : u"Κληρονομιές Ενεργητικό"_s;
}

QList<DrawnPage> LayoutAssetStatement(AssetKind kind, std::span<const AssetRow> rows,
                                      QString* error) {
    const std::optional<FlowDef> def = LoadFlow(AssetStatementPath(kind), error);
    if (!def)
        return {};
    const FlowBand* detail = def->Detail(kDetail);
    // This check runs before StatementRows, which dereferences the detail band's qrDescr label
    // without checking it.
    if (!detail || !detail->content.Label(u"qrDescr"_s) || !def->Detail(kContinuation)) {
        if (error)
            *error = u"Η σελίδα %1 δεν έχει τις ζώνες της κατάστασης."_s.arg(def->name);
        return {};
    }
    double total = 0;
    const QList<FlowRow> flowRows = StatementRows(*def, kind, rows, &total);
    PageFill summary;
    // The sum is taken for every kind but shown only on the inheritance's summary.
    if (kind == AssetKind::Inheritance)
        summary.SetText(u"qrTotalAxia"_s, FormatNumber(total, 2));
    return LayoutFlow(*def, flowRows, {}, summary);
}

bool PrintAssetStatement(AssetKind kind, std::span<const AssetRow> rows, IPageSink& sink,
                         int copies, QString* error) {
    PageJob job;
    job.title = AssetStatementTitle(kind);
    job.copies = copies;
    job.pages = LayoutAssetStatement(kind, rows, error);
    // No pages means the layout failed and *error already says why, so nothing is sent.
    if (job.pages.isEmpty())
        return false;
    return sink.Send(job, error);
}
