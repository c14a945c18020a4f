#include "AssetLines.h"

#include <QFontMetricsF>

#include "core/records/GonikesLayout.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageDrawing.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

TextStyle MemoFont() {
    TextStyle style;
    style.family = u"Arial"_s;
    style.pointSize = 9 * 72.0 / 96.0; // 9 pixels high
    return style;
}

// The longest start of word that fits width (one character at least, so the cut moves on).
qsizetype FittingPrefix(const QString& word, const QFontMetricsF& metrics, double width) {
    qsizetype low = 1, high = word.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(word.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// One paragraph, greedily: words are measured one by one, and each finished line is measured
// whole once, so that a line never exceeds width, whatever the font's spacing between words.
void WrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, double width,
                   QStringList& out) {
    const QStringList words = paragraph.split(u' ');
    const double space = metrics.horizontalAdvance(u' ');
    QString line;
    double lineWidth = 0;
    bool started = false; // the line holds a word (perhaps an empty one, of a double blank)
    const auto finish = [&] {
        out << line;
        line.clear();
        lineWidth = 0;
        started = false;
    };
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        double wordWidth = metrics.horizontalAdvance(word);
        if (started && lineWidth + space + wordWidth <= width) {
            const QString longer = line + u' ' + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                line = longer;
                lineWidth += space + wordWidth;
                continue;
            }
        }
        if (started)
            finish();
        while (wordWidth > width) {
            const qsizetype cut = FittingPrefix(word, metrics, width);
            out << word.left(cut);
            word = word.mid(cut);
            wordWidth = metrics.horizontalAdvance(word);
        }
        line = word;
        lineWidth = wordWidth;
        started = true;
    }
    finish();
}

} // namespace

const AssetLineLayout& GiftAssetLines() {
    static const AssetLineLayout layout{AssetKind::Gift, MemoFont(), 420, 13};
    return layout;
}

const AssetLineLayout& KlirAssetLines() {
    static const AssetLineLayout layout{AssetKind::Inheritance, MemoFont(), 275, 19};
    return layout;
}

QStringList WrapAssetText(const QString& text, const QFontMetricsF& metrics, double width) {
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    QStringList lines;
    for (const QString& paragraph : plain.split(u'\n'))
        WrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

QStringList AssetAmounts(const AssetRow& row, AssetKind kind) {
    const auto amount = [](double value) { return value > 0 ? FormatNumber(value, 2) : QString(); };
    if (kind == AssetKind::Gift)
        return {amount(row.AntAxia), amount(row.DilAxia)};
    return {amount(row.AntAxia), amount(row.AgorAxia), amount(row.TotalAxia)};
}

QString StatementRowText(int k) {
    return QString::number(k) + u"ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s;
}

AssetLines::AssetLines(const AssetLineLayout& layout, std::span<const AssetRow> rows)
    : layout_(layout) {
    const QFontMetricsF metrics(PageFont(layout.font));
    entries_.reserve(qsizetype(rows.size()));
    for (const AssetRow& row : rows) {
        AssetEntry entry;
        entry.firstLine = LineCount();
        entry.serial = int(entries_.size()) + 1;
        entry.eidos = row.Eidos;
        entry.kategory = row.Kategory > 0 ? QString::number(row.Kategory) : QString();
        entry.values = AssetAmounts(row, layout.kind);
        entries_ << entry;
        lines_ << WrapAssetText(row.Details, metrics, layout.width);
        entryOfLine_.resize(lines_.size(), -1);
        entryOfLine_[entry.firstLine] = int(entries_.size()) - 1;
    }
}

AssetPrintMode AssetLines::Mode(AssetPrintMode chosen) const {
    if (!Long())
        return chosen;
    if (chosen == AssetPrintMode::Statement && AssetCount() <= layout_.rowsPerSheet)
        return AssetPrintMode::Statement;
    return AssetPrintMode::InsideDeclaration;
}

int AssetLines::Page2SheetCount(AssetPrintMode chosen) const {
    if (!Long() || Mode(chosen) == AssetPrintMode::Statement)
        return 1;
    return (LineCount() + layout_.rowsPerSheet - 1) / layout_.rowsPerSheet;
}

AssetPrintRow AssetLines::LineRow(int line) const {
    AssetPrintRow row;
    row.text = lines_[line];
    if (const int e = entryOfLine_[line]; e >= 0) {
        const AssetEntry& entry = entries_[e];
        row.aa = QString::number(entry.serial);
        row.eidos = entry.eidos;
        row.kategory = entry.kategory;
        row.values = entry.values;
    }
    return row;
}

QList<AssetPrintRow> AssetLines::SheetRows(AssetPrintMode chosen, int sheet) const {
    QList<AssetPrintRow> rows;
    if (sheet < 1 || sheet > Page2SheetCount(chosen))
        return rows;
    if (Long() && Mode(chosen) == AssetPrintMode::Statement) {
        for (const AssetEntry& entry : entries_) {
            rows << AssetPrintRow{QString::number(entry.serial), StatementRowText(entry.serial),
                                  entry.eidos, entry.kategory, entry.values};
        }
        return rows;
    }
    const int from = (sheet - 1) * layout_.rowsPerSheet;
    const int to = qMin(from + layout_.rowsPerSheet, LineCount());
    for (int line = from; line < to; ++line)
        rows << LineRow(line);
    return rows;
}

void FillGonikesAssetRows(RecordImage& record, const QList<AssetPrintRow>& rows) {
    namespace L = GonikesLayout;
    namespace R = GonikesAssetRow;
    record.Clear(L::AssetBlock);
    for (int n = 1; n <= qMin(int(rows.size()), L::AssetRows); ++n) {
        const AssetPrintRow& row = rows[n - 1];
        const int at = L::AssetRow(n);
        record.Set(At(at, R::AA), row.aa);
        record.Set(At(at, R::Text), row.text);
        record.Set(At(at, R::Eidos), row.eidos);
        record.Set(At(at, R::Kategory), row.kategory);
        record.Set(At(at, R::AntAxia), row.values.value(0));
        record.Set(At(at, R::DilAxia), row.values.value(1));
    }
}
