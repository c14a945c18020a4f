// A declaration's assets as the print prepares them: the lines of 50 assets of 700 characters
// wrapped for page 2, beside a floor that wraps the same texts word by word into a plain list;
// the statement of the same 50 assets to PDF (its page read, the rows wrapped, laid out over its
// pages and written), beside the program's laid-out pages painted straight onto a QPdfWriter
// (PageFloor.h), the two files read back alike first; and the statement of one asset whose text
// is 50.000 letters without a blank laid out, beside the same pages from lines Qt's own text
// layout breaks anywhere at the width in one pass. Target: the long text under 0,2 s.

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <vector>

#include "Floor.h"
#include "PageFloor.h"
#include "declarations/assets/AssetLines.h"
#include "declarations/assets/AssetStatement.h"
#include "platform/pages/PageFlow.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

// Fifty assets, each a text of 700 characters (a heading, a line break, then words of a
// description's vocabulary in varying order with numbers among them), with values.
std::vector<AssetRow> FiftyAssets() {
    const QStringList vocabulary =
        u"ΔΙΑΜΕΡΙΣΜΑ ΟΡΟΦΟΥ ΠΟΛΥΚΑΤΟΙΚΙΑΣ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΘΗΝΩΝ ΣΤΟ ΔΗΜΟ ΔΟΚΙΜΗΣ ΕΜΒΑΔΟΥ Τ.Μ. "
        u"ΜΕ ΠΟΣΟΣΤΟ ΣΥΝΙΔΙΟΚΤΗΣΙΑΣ ΕΠΙ ΤΟΥ ΟΙΚΟΠΕΔΟΥ ΧΙΛΙΟΣΤΑ ΑΠΟΤΕΛΕΙΤΑΙ ΑΠΟ ΔΥΟ ΥΠΝΟΔΩΜΑΤΙΑ "
        u"ΚΟΥΖΙΝΑ ΛΟΥΤΡΟ ΚΑΙ ΧΩΛ ΣΥΝΟΡΕΥΕΙ ΒΟΡΕΙΑ ΝΟΤΙΑ ΑΝΑΤΟΛΙΚΑ ΔΥΤΙΚΑ ΙΔΙΟΚΤΗΣΙΑ ΚΛΗΡΟΝΟΜΩΝ "
        u"ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ ΠΙΛΟΤΗΣ ΑΔΕΙΑ ΔΟΜΗΣΗΣ ΚΤΗΜΑΤΟΛΟΓΙΟΥ ΚΑΕΚ"_s.split(u' ');
    quint32 seed = 7;
    std::vector<AssetRow> rows;
    for (int aa = 1; aa <= 50; ++aa) {
        AssetRow row;
        row.AA = aa;
        row.Eidos = aa % 2 ? u"Α"_s : QString();
        row.Kategory = aa % 21;
        row.AntAxia = aa * 12345.67;
        row.DilAxia = aa * 15000;
        row.AgorAxia = aa * 16000.5;
        row.TotalAxia = aa * 16000.5;
        QString text = u"ΠΕΡΙΓΡΑΦΗ ΑΚΙΝΗΤΟΥ %1:\r\n"_s.arg(aa);
        while (text.size() < 699) {
            seed = seed * 1103515245 + 12345;
            const quint32 pick = (seed >> 16) % quint32(vocabulary.size() + 6);
            text += (pick < quint32(vocabulary.size()) ? vocabulary[pick]
                                                       : QString::number(seed % 100000)) +
                    u' ';
        }
        row.Details = text.left(699) + u'.';
        rows.push_back(row);
    }
    return rows;
}

// The floor's wrap: each paragraph's words measured once and laid greedily, no entries kept.
QStringList FloorLines(const std::vector<AssetRow>& rows) {
    const QFontMetricsF metrics(PageFont(GiftAssetLines().font));
    const double width = GiftAssetLines().width;
    const double space = metrics.horizontalAdvance(u' ');
    QStringList lines;
    for (const AssetRow& row : rows) {
        for (const QString& paragraph : row.Details.split(u"\r\n"_s)) {
            QString line;
            double used = -1;
            for (const QString& word : paragraph.split(u' ')) {
                const double w = metrics.horizontalAdvance(word);
                if (used >= 0 && used + space + w <= width) {
                    line += u' ' + word;
                    used += space + w;
                } else {
                    if (used >= 0)
                        lines << line;
                    line = word;
                    used = w;
                }
            }
            lines << line;
        }
    }
    return lines;
}

void CollectAssetLines(benchmark::State& state) {
    const std::vector<AssetRow> rows = FiftyAssets();
    if (AssetLines(GiftAssetLines(), rows).Lines() != FloorLines(rows))
        return state.SkipWithError("the floor wraps other lines");
    state.counters["lines"] = double(AssetLines(GiftAssetLines(), rows).LineCount());
    Alternate(
        state, [&] { return AssetLines(GiftAssetLines(), rows).LineCount() > 0; },
        [&] { return !FloorLines(rows).isEmpty(); });
}

void StatementToPdf(benchmark::State& state) {
    const std::vector<AssetRow> rows = FiftyAssets();
    const QList<DrawnPage> laidOut = LayoutAssetStatement(AssetKind::Inheritance, rows);
    state.counters["pages"] = double(laidOut.size());
    ComparePdfs(state, u"Klironomia.Pdf"_s, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return PrintAssetStatement(AssetKind::Inheritance, rows, pdf, 1, &error) &&
               pdf.Finish(&error);
    });
}

// One inheritance asset whose text runs 50.000 letters, digits and signs without a blank.
std::vector<AssetRow> UnbrokenAsset() {
    const QString letters = u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ0123456789.,/-"_s;
    AssetRow row;
    row.AA = 1;
    row.TotalAxia = 250000;
    row.Details.reserve(50000);
    for (int i = 0; i < 50000; ++i)
        row.Details += letters.at((i * 7) % letters.size());
    return {row};
}

// The floor's lines: one layout of the text, broken anywhere where a line is full.
QStringList FloorCut(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The floor's statement: the entry's band with the first line, a continuation band per further
// line, the total in the summary.
QList<DrawnPage> FloorStatement(const FlowDef& def, const AssetRow& row) {
    const LabelDef* descr = def.Detail(u"DetailBand1"_s)->content.Label(u"qrDescr"_s);
    const QStringList lines = FloorCut(row.Details, PageFont(descr->style), descr->rect.width());
    QList<FlowRow> rows{FlowRow{u"DetailBand1"_s, {}, false}};
    PageFill& entry = rows.front().fill;
    entry.SetText(u"qrAA"_s, u"1"_s);
    entry.SetText(u"qrDescr"_s, lines.first());
    for (const char* empty : {"qrEidos", "qrKategory", "qrAxia1", "qrAxia2"})
        entry.SetText(QString::fromLatin1(empty), QString());
    entry.SetText(u"qrAxia3"_s, u"250.000,00"_s);
    for (qsizetype l = 1; l < lines.size(); ++l) {
        rows << FlowRow{u"QRStringsBand1"_s, {}, true};
        rows.back().fill.SetText(u"qrDescr2"_s, lines[l]);
    }
    PageFill summary;
    summary.SetText(u"qrTotalAxia"_s, u"250.000,00"_s);
    return LayoutFlow(def, rows, {}, summary);
}

// Every label of every page, with its place and size, in order.
QStringList Printed(const QList<DrawnPage>& pages) {
    QStringList printed;
    for (const DrawnPage& page : pages) {
        for (const DrawnText& label : page.labels) {
            printed << u"%1 %2 %3 %4"_s.arg(label.name, label.text)
                           .arg(label.rect.top())
                           .arg(label.style.pointSize);
        }
        printed << u"-- %1"_s.arg(page.faults.join(u' '));
    }
    return printed;
}

void UnbrokenTextStatement(benchmark::State& state) {
    const std::vector<AssetRow> rows = UnbrokenAsset();
    const std::optional<FlowDef> def = LoadFlow(AssetStatementPath(AssetKind::Inheritance));
    if (!def)
        return state.SkipWithError("the statement's page could not be read");
    const QList<DrawnPage> laidOut = LayoutAssetStatement(AssetKind::Inheritance, rows);
    if (Printed(laidOut) != Printed(FloorStatement(*def, rows.front())))
        return state.SkipWithError("the floor lays out other pages");
    state.counters["pages"] = double(laidOut.size());
    Alternate(
        state, [&] { return !LayoutAssetStatement(AssetKind::Inheritance, rows).isEmpty(); },
        [&] { return !FloorStatement(*def, rows.front()).isEmpty(); });
}

} // namespace

BENCHMARK(CollectAssetLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StatementToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UnbrokenTextStatement)->UseManualTime()->Unit(benchmark::kMillisecond);
