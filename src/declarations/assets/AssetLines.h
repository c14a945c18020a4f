#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

#include "declarations/assets/AssetTable.h"
#include "platform/pages/PageDef.h"

class RecordImage;

// How a declaration prints its assets: not chosen yet, on a separate statement (page 2 then
// holds one row per asset), or every line on page 2 and its continuation sheets.
enum class AssetPrintMode { NotChosen = 0, Statement = 1, InsideDeclaration = 2 };

// Page 2's table of assets: the font and width its texts are wrapped to, the rows a sheet
// holds, and the places of a printed row's serial, category and each of its amounts as shown.
struct AssetLineLayout {
    AssetKind kind = AssetKind::Gift;
    TextStyle font; // Arial, 9 pixels high
    double width = 0;
    int rowsPerSheet = 0;
    int serialPlaces = 0;
    int kategoryPlaces = 0;
    int amountPlaces = 0;
    int textPlaces = 0; // a line of text: narrow letters can fit the width with more
};
// 420 pixels, 13 rows a sheet, amounts of 30 places.
const AssetLineLayout& GiftAssetLines();
// 275 pixels, 19 rows a sheet, amounts of 15 places.
const AssetLineLayout& KlirAssetLines();
const AssetLineLayout& AssetLinesOf(AssetKind kind);

// The largest amount page 2 prints whole, as shown ("999.999.999,99" in 15 places).
QString LargestPrintedAmount(const AssetLineLayout& layout);
// Why page 2 cannot print the amount of a box captioned caption (its text, rounded to the cent
// as the box keeps it): shown, it is longer than the row's field, which would cut it. Empty when
// it fits, and for a text that is no number (the box's own rule tells that).
QString NotPrintedText(const AssetLineLayout& layout, const QString& caption, const QString& text);
// Why the declaration's page 2 cannot print the rows whole: more rows than the serial's places
// number, or the first row holding an amount, or a category (a damaged row's), too long for the
// page's field, named with its serial. Empty when every row prints whole. The statement prints
// them whole all the same.
QString UnprintedAssetsText(const AssetLineLayout& layout, std::span<const AssetRow> rows);

// Breaks texts into the lines that fit a width in a font's metrics: at their own line breaks,
// then between words; a word wider than the width is cut at it. Blanks and line breaks at a
// text's end print nothing; an empty text is one empty line. Words measured are remembered,
// since the texts of one declaration repeat theirs.
class AssetTextWrap {
public:
    // A line also holds no more than places characters, where they are given: the field that
    // keeps it is no wider.
    AssetTextWrap(const QFont& font, double width, int places = 0);
    QStringList Wrap(const QString& text);

private:
    double Width(const QString& word);
    // The length of the longest start of text that fits the width and the places (0 when its
    // first character does not).
    qsizetype FittingLength(QStringView text) const;
    bool WithinPlaces(qsizetype length) const { return places_ <= 0 || length <= places_; }
    void Paragraph(const QString& paragraph, QStringList& out);

    QFontMetricsF metrics_;
    double width_;
    int places_;
    double space_;
    QHash<QString, double> widths_;
};

// The row's values as page 2 and the statement show them, in the kind's field order (the gift's
// AntAxia, DilAxia; the inheritance's AntAxia, AgorAxia, TotalAxia): two decimals with thousands
// dots, empty when not above 0.
QStringList AssetAmounts(const AssetRow& row, AssetKind kind);

// One asset as page 2 shows it: the index of its first line among all the lines and what that
// line carries (its position in the list as serial, kind, category, values as shown, empty
// when not above 0; the values in the kind's field order).
struct AssetEntry {
    int firstLine = 0;
    int serial = 0;
    QString eidos;
    QString kategory;
    QStringList values;
};

// One printed row of page 2.
struct AssetPrintRow {
    QString aa;
    QString text;
    QString eidos;
    QString kategory;
    QStringList values;

    bool operator==(const AssetPrintRow&) const = default;
};

// The text of page 2's row for asset k when the assets go to the separate statement.
QString StatementRowText(int k);

// The asset texts of one declaration wrapped into page 2's lines, and how they spread over
// the sheets of page 2. Every asset prints, however many there are.
class AssetLines {
public:
    AssetLines(const AssetLineLayout& layout, std::span<const AssetRow> rows);

    AssetKind Kind() const { return layout_.kind; }
    const QStringList& Lines() const { return lines_; }
    const QList<AssetEntry>& Entries() const { return entries_; }
    int LineCount() const { return int(lines_.size()); }
    int AssetCount() const { return int(entries_.size()); }
    // More lines than one sheet holds: the print asks how to print them.
    bool Long() const { return LineCount() > layout_.rowsPerSheet; }

    // The mode a long list prints in: the statement only while every asset fits a row of one
    // sheet, every line inside the declaration otherwise (also when nothing was chosen).
    AssetPrintMode Mode(AssetPrintMode chosen) const;
    // The sheets of page 2: the lines over the rows a sheet holds, rounded up; 1 with no lines,
    // and 1 when the statement holds the list.
    int Page2SheetCount(AssetPrintMode chosen) const;
    // The separate statement follows the declaration's pages.
    bool PrintsStatement(AssetPrintMode chosen) const {
        return Long() && Mode(chosen) == AssetPrintMode::Statement;
    }
    // The rows of page-2 sheet `sheet` (from 1), as many as it prints (at most a sheet's rows).
    QList<AssetPrintRow> SheetRows(AssetPrintMode chosen, int sheet) const;

private:
    AssetPrintRow LineRow(int line) const;

    AssetLineLayout layout_;
    QStringList lines_;
    QList<AssetEntry> entries_;
    QList<int> entryOfLine_; // per line: the entry it starts, or -1
};

// Writes the rows of one page-2 sheet into the record's printed asset rows (the gift's 13, the
// inheritance's 20), all of them zeroed first, so nothing of another sheet or declaration stays.
// Page 3 prints the values of these rows: fill them for the sheet before laying out both the
// sheet's page 2 and its facing page 3.
void FillGonikesAssetRows(RecordImage& record, const QList<AssetPrintRow>& rows);
void FillKlirAssetRows(RecordImage& record, const QList<AssetPrintRow>& rows);
