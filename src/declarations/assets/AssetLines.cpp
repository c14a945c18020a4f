/*
 * Fits a declaration's asset rows to page 2. It builds per-kind layouts from the record's field
 * capacities and checks that counts, categories and amounts fit them. A wrapper breaks a row's
 * details into lines that respect both a width and a character count. AssetLines flattens the rows
 * into printed lines and deals them into sheets. The layouts are statics built on first use, and
 * AssetLines keeps a reference to its layout. FillGonikesAssetRows and FillKlirAssetRows then
 * write one sheet's rows, as SheetRows gives them, into the record image.
 */
#include "AssetLines.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/records/GonikesLayout.h"
#include "core/records/KlirLayout.h"
#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageDrawing.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

TextStyle MemoFont() {
    TextStyle style;
    style.family = u"Arial"_s;
    // 9 px at 96 per inch is 6.75 points.
    style.pointSize = 9 * 72.0 / 96.0; // 9 pixels high
    return style;
}

// How far inside the width a line built from its words' widths is taken as it is; nearer the
// edge the line is measured whole, since the spacing between words may differ from their sum.
constexpr double kEdge = 2;

// A record's printed asset rows: the block is zeroed, then each row written at its start. texts
// are the fields of a row's serial, text, kind and category, values those of its amounts.
void FillPrintRows(RecordImage& record, const QList<AssetPrintRow>& rows, BytesField block,
                   int count, int (*start)(int), const std::array<TextField, 4>& texts,
                   std::initializer_list<TextField> values) {
    // Zeroing first leaves every slot past the given rows blank.
    record.Clear(block);
    // Rows beyond the record's slots are dropped: 15 rows into 13 slots write only the first 13.
    // Slots are numbered from 1.
    for (int n = 1; n <= qMin(int(rows.size()), count); ++n) {
        const AssetPrintRow& row = rows[n - 1];
        const int at = start(n);
        record.Set(At(at, texts[0]), row.aa);
        record.Set(At(at, texts[1]), row.text);
        record.Set(At(at, texts[2]), row.eidos);
        record.Set(At(at, texts[3]), row.kategory);
        int v = 0;
        for (const TextField& value : values)
            record.Set(At(at, value), row.values.value(v++));
    }
}

// Page 2's table from its printed row's fields: the amounts fit the narrowest of theirs.
AssetLineLayout RowLayout(AssetKind kind, double width, int rowsPerSheet, TextField serial,
                          TextField text, TextField kategory,
                          std::initializer_list<TextField> amounts) {
    // For example, amount fields of capacities 15 and 17 give amountPlaces 15, so one limit holds
    // for every amount column.
    int places = std::numeric_limits<int>::max();
    for (const TextField& f : amounts)
        places = std::min(places, f.capacity);
    return {.kind = kind,
            .font = MemoFont(),
            .width = width,
            .rowsPerSheet = rowsPerSheet,
            .serialPlaces = serial.capacity,
            .kategoryPlaces = kategory.capacity,
            .amountPlaces = places,
            .textPlaces = text.capacity};
}

} // namespace

const AssetLineLayout& GiftAssetLines() {
    namespace R = GonikesAssetRow;
    // The gift's page 2 lines are 420 wide with 13 lines per sheet; the inheritance's are 275 wide
    // with 19.
    static const AssetLineLayout layout =
        RowLayout(AssetKind::Gift, 420, 13, R::AA, R::Text, R::Kategory, {R::AntAxia, R::DilAxia});
    return layout;
}

const AssetLineLayout& KlirAssetLines() {
    namespace R = KlirEnergRow;
    static const AssetLineLayout layout =
        RowLayout(AssetKind::Inheritance, 275, 19, R::AA, R::Line, R::Kategory,
                  {R::AntAxia, R::AgorAxia, R::TotalAxia});
    return layout;
}

const AssetLineLayout& AssetLinesOf(AssetKind kind) {
    return kind == AssetKind::Gift ? GiftAssetLines() : KlirAssetLines();
}

QString LargestPrintedAmount(const AssetLineLayout& layout) {
    // The most whole digits that fit with their dots and ",99"; written out, since a field may
    // hold more digits than a number keeps.
    int digits = 1;
    // The test asks whether one more digit fits: n digits need (n - 1) / 3 dots and three more
    // characters for ",99". With 15 places the loop stops at 9 digits, since 10 would need 16,
    // giving "999.999.999,99", 14 characters.
    while (digits + 1 + digits / 3 + 3 <= layout.amountPlaces)
        ++digits;
    QString largest(digits, u'9');
    for (qsizetype at = largest.size() - 3; at > 0; at -= 3)
        largest.insert(at, u'.');
    return largest + u",99"_s;
}

QString NotPrintedText(const AssetLineLayout& layout, const QString& caption, const QString& text) {
    const std::optional<double> amount = DeclAmountRules::ReadAmount(text);
    // Text that is not a number gets no message here; this rule judges only amounts it can read,
    // formatted as page 2 prints them.
    if (!amount || FormatAmountCell(*amount).size() <= layout.amountPlaces)
        return {};
    return u"Το ποσό «%1» του πεδίου «%2» δεν χωράει στη σελίδα 2 της δήλωσης: η σελίδα τυπώνει "
           u"ποσά έως %3."_s.arg(text.trimmed(), caption, LargestPrintedAmount(layout));
}

QString UnprintedAssetsText(const AssetLineLayout& layout, std::span<const AssetRow> rows) {
    const QString count = QString::number(rows.size());
    // The count must fit the serial column first: 100 assets with two places exceed the 99 the
    // page can number.
    if (count.size() > layout.serialPlaces)
        return u"Η δήλωση έχει %1 περιουσιακά στοιχεία, ενώ η σελίδα 2 τα αριθμεί έως το %2. "
               u"Τυπώστε τα με την «Εκτύπωση κατάστασης»."_s.arg(
                   count, QString(layout.serialPlaces, u'9'));
    int serial = 0;
    // Rows are checked in order, category before amounts, and amounts in field order; the first
    // problem found is the one returned.
    for (const AssetRow& row : rows) {
        ++serial;
        if (const QString kategory = AssetCategoryText(row.Kategory);
            kategory.size() > layout.kategoryPlaces)
            return u"Το %1ο περιουσιακό στοιχείο έχει την κατηγορία %2, που δεν υπάρχει και δεν "
                   u"χωράει στη σελίδα 2 της δήλωσης. Διορθώστε την με τη «Μεταβολή»· ως τότε η "
                   u"δήλωση δεν τυπώνεται."_s.arg(QString::number(serial), kategory);
        for (const AssetValueField& field : AssetValueFields(layout.kind)) {
            const QString shown = FormatAmountCell(row.*field.member);
            if (shown.size() <= layout.amountPlaces)
                continue;
            return u"Το %1ο περιουσιακό στοιχείο έχει στο πεδίο «%2» το ποσό «%3», που δεν χωράει "
                   u"στη σελίδα 2 της δήλωσης: η σελίδα τυπώνει ποσά έως %4. Διορθώστε το με τη "
                   u"«Μεταβολή»· ως τότε η δήλωση δεν τυπώνεται. Η «Εκτύπωση κατάστασης» το "
                   u"τυπώνει ολόκληρο."_s.arg(QString::number(serial), AssetValueName(field), shown,
                                              LargestPrintedAmount(layout));
        }
    }
    return {};
}

AssetTextWrap::AssetTextWrap(const QFont& font, double width, int places)
    : metrics_(font), width_(width), places_(places), space_(metrics_.horizontalAdvance(u' ')) {}

// Word widths are cached per wrapper, so a word repeated across the rows of one AssetLines is
// measured once.
double AssetTextWrap::Width(const QString& word) {
    const auto it = widths_.constFind(word);
    if (it != widths_.cend())
        return *it;
    const double w = metrics_.horizontalAdvance(word);
    widths_.insert(word, w);
    return w;
}

// Gives the longest prefix that fits both the character count and the width; 0 when even one
// character does not fit.
qsizetype AssetTextWrap::FittingLength(QStringView text) const {
    const auto fits = [&](qsizetype n) {
        return WithinPlaces(n) && metrics_.horizontalAdvance(text.left(n).toString()) <= width_;
    };
    // Lengths doubling from a few characters bound the answer first, so finding it measures
    // about a line's worth of text, however long the text: a long word is cut in time linear
    // in its length.
    qsizetype low = 0; // fits
    qsizetype high = 16;
    // low always fits (0 trivially); once the loop ends, high either does not fit or reaches past
    // the text.
    while (high < text.size() && fits(high)) {
        low = high;
        high *= 2;
    }
    if (high >= text.size()) {
        if (fits(text.size()))
            return text.size();
        high = text.size();
    }
    while (high - low > 1) { // high does not fit
        const qsizetype mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

void AssetTextWrap::Paragraph(const QString& paragraph, QStringList& out) {
    QString line;
    double lineWidth = 0;
    bool started = false; // the line holds a word (perhaps the empty one of a double blank)
    // Splitting on single spaces keeps the empty words of double blanks, so their spacing
    // survives.
    for (QString word : paragraph.split(u' ')) {
        double wordWidth = Width(word);
        if (started) {
            const double longer = lineWidth + space_ + wordWidth;
            // A word joins the line when the count allows it and the summed width stays kEdge
            // inside the width. Within the last kEdge, the joined line is measured whole before it
            // is accepted.
            if (WithinPlaces(line.size() + 1 + word.size()) &&
                (longer <= width_ - kEdge ||
                 (longer <= width_ && metrics_.horizontalAdvance(line + u' ' + word) <= width_))) {
                line += u' ' + word;
                lineWidth = longer;
                continue;
            }
            out << line;
        }
        // A word wider than a line, or longer than the count, is cut into pieces that each fill a
        // line. Its last piece starts the new line, so later words may follow it.
        if (wordWidth > width_ || !WithinPlaces(word.size())) {
            QStringView rest = word;
            for (qsizetype fit; (fit = FittingLength(rest)) < rest.size();) {
                // One character at least, so the cut moves on.
                const qsizetype cut = qMax<qsizetype>(fit, 1);
                out << rest.left(cut).toString();
                rest = rest.mid(cut);
            }
            word = rest.toString();
            wordWidth = metrics_.horizontalAdvance(word);
        }
        line = word;
        lineWidth = wordWidth;
        started = true;
    }
    // The last line is always written, so an empty paragraph gives one empty line.
    out << line;
}

QStringList AssetTextWrap::Wrap(const QString& text) {
    QString plain = text;
    // CRLF becomes one break before lone CRs are converted, so Windows line ends do not double.
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    // Trailing blanks and breaks are removed, so no empty lines end the row; an empty text still
    // wraps to one empty line.
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    QStringList lines;
    for (const QString& paragraph : plain.split(u'\n'))
        Paragraph(paragraph, lines);
    return lines;
}

QStringList AssetAmounts(const AssetRow& row, AssetKind kind) {
    QStringList amounts;
    for (const AssetValueField& field : AssetValueFields(kind))
        amounts << FormatAmountCell(row.*field.member);
    return amounts;
}

QString StatementRowText(int k) {
    return QString::number(k) + u"ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s;
}

AssetLines::AssetLines(const AssetLineLayout& layout, std::span<const AssetRow> rows)
    : layout_(layout) {
    AssetTextWrap wrap(PageFont(layout.font), layout.width, layout.textPlaces);
    entries_.reserve(qsizetype(rows.size()));
    for (const AssetRow& row : rows) {
        AssetEntry entry;
        // Wrap gives every row at least one line, so firstLine is the index of a line this row
        // adds.
        entry.firstLine = LineCount();
        entry.serial = int(entries_.size()) + 1;
        entry.eidos = row.Eidos;
        entry.kategory = AssetCategoryText(row.Kategory);
        entry.values = AssetAmounts(row, layout.kind);
        entries_ << entry;
        lines_ << wrap.Wrap(row.Details);
        // New lines are padded with -1, which marks continuation lines; the row's first line is
        // then pointed at its entry.
        entryOfLine_.resize(lines_.size(), -1);
        entryOfLine_[entry.firstLine] = int(entries_.size()) - 1;
    }
}

// When Long() holds, the statement is kept only if its assets fit one sheet: with 13 lines per
// sheet, 14 assets that chose Statement print inside the declaration.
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
    // Sheets round up: 30 lines at 13 per sheet need 3.
    return (LineCount() + layout_.rowsPerSheet - 1) / layout_.rowsPerSheet;
}

AssetPrintRow AssetLines::LineRow(int line) const {
    AssetPrintRow row;
    row.text = lines_[line];
    // Only a row's first line carries its serial, kind, category and amounts; continuation lines
    // carry text alone.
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
        // In statement mode there is one row per asset, its text a reference to the attached
        // statement instead of the details.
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
    namespace R = GonikesAssetRow;
    FillPrintRows(record, rows, GonikesLayout::AssetBlock, GonikesLayout::AssetRows,
                  GonikesLayout::AssetRow, {R::AA, R::Text, R::Eidos, R::Kategory},
                  {R::AntAxia, R::DilAxia});
}

void FillKlirAssetRows(RecordImage& record, const QList<AssetPrintRow>& rows) {
    namespace R = KlirEnergRow;
    FillPrintRows(record, rows, KlirLayout::EnergBlock, KlirLayout::EnergRows, KlirLayout::Energ,
                  {R::AA, R::Line, R::Eidos, R::Kategory}, {R::AntAxia, R::AgorAxia, R::TotalAxia});
}
