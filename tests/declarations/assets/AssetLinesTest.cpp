/*
 * Tests how asset texts are wrapped, paged and written for page 2 of a declaration, under both the
 * gift layout and the Klir layout. AssetTextWrap splits a text at its own breaks and at blanks,
 * and it cuts only a word too wide for the width. AssetLines joins the wrapped lines of every
 * asset, says whether the list is long, counts the page-2 sheets and hands out each sheet's rows.
 * FillGonikesAssetRows and FillKlirAssetRows write those rows into a record image, and
 * UnprintedAssetsText reports what the page's fields cannot hold.
 */
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "declarations/assets/AssetLines.h"
#include "platform/pages/PageDrawing.h"

using namespace Qt::StringLiterals;

namespace {

// Uses the same font the wrapper is given, so each width check measures lines the way the wrapper
// did.
QFontMetricsF MemoMetrics() {
    return QFontMetricsF(PageFont(GiftAssetLines().font));
}

// An asset whose text is `lines` short lines.
AssetRow Asset(int lines, double antAxia = 0) {
    // Each "γραμμή i" is short enough to stay one line, so the asset adds exactly `lines` lines.
    // They are joined with CRLF, which the wrapper treats as a break. With 0 lines the text is
    // empty, which still wraps to one empty line.
    AssetRow row;
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << u"γραμμή %1"_s.arg(i);
    row.Details = text.join(u"\r\n"_s);
    row.AntAxia = antAxia;
    return row;
}

// Assets of one line each, then one asset holding the rest of the lines.
std::vector<AssetRow> Assets(int assets, int lines) {
    // For assets = 3 and lines = 13 this gives two one-line assets and then one of 11 lines, 13
    // lines in all.
    std::vector<AssetRow> rows;
    for (int a = 1; a < assets; ++a)
        rows.push_back(Asset(1));
    // Keeps zero assets an empty list, with `lines` ignored, rather than one asset that holds
    // every line.
    if (assets > 0)
        rows.push_back(Asset(lines - (assets - 1)));
    return rows;
}

} // namespace

TEST(AssetLines, WrapsAtBreaksAndWordsCuttingOnlyAWordTooLongForTheWidth) {
    const QFontMetricsF metrics = MemoMetrics();
    const QString longWord = QString(120, u'Ω');
    const struct {
        const char* why;
        QString text;
        QStringList lines; // empty: checked by the rules below only
    } cases[] = {
        {"an empty text is one empty line", u""_s, {u""_s}},
        {"own breaks of every kind", u"α\r\nβ\nγ\rδ"_s, {u"α"_s, u"β"_s, u"γ"_s, u"δ"_s}},
        {"an empty line inside stays", u"α\r\n\r\nβ"_s, {u"α"_s, u""_s, u"β"_s}},
        {"trailing breaks and blanks print nothing", u"α β\r\n\r\n  "_s, {u"α β"_s}},
        {"a short text is one line", u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s, {u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s}},
        {"long text", QString(u"ΔΙΑΜΕΡΙΣΜΑ ΤΟΥ ΠΡΩΤΟΥ ΟΡΟΦΟΥ "_s).repeated(12).trimmed(), {}},
        {"a word wider than the line", u"ΑΡΧΗ "_s + longWord + u" ΤΕΛΟΣ"_s, {}},
    };
    // Cases with an empty expected list are checked only against the width.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case uses a width of 420, and each line it returns must measure no more than that.
        const QStringList lines = AssetTextWrap(PageFont(GiftAssetLines().font), 420).Wrap(c.text);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        }
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), 420) << line.toStdString();
    }

    // Words stay whole where they fit, and nothing is lost but the blanks at the breaks.
    const QString text = QString(u"ΔΙΑΜΕΡΙΣΜΑ ΤΟΥ ΠΡΩΤΟΥ ΟΡΟΦΟΥ "_s).repeated(12).trimmed();
    const QStringList lines = AssetTextWrap(PageFont(GiftAssetLines().font), 420).Wrap(text);
    EXPECT_GT(lines.size(), 2);
    // The phrase has single blanks and is trimmed, so joining with one blank rebuilds the text
    // only if nothing but the blanks at breaks was dropped.
    EXPECT_EQ(lines.join(u' '), text);
    // Checks greedy filling: for every line but the last, adding a blank and the next line's first
    // word goes past 420, so no break came earlier than it had to.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString next = lines[i + 1].section(u' ', 0, 0);
        EXPECT_GT(metrics.horizontalAdvance(lines[i] + u' ' + next), 420)
            << "the next word would have fitted: " << i;
    }
    // A word too long for any line is cut at the width, its pieces in order.
    const QStringList cut = AssetTextWrap(PageFont(GiftAssetLines().font), 420)
                                .Wrap(u"ΑΡΧΗ "_s + longWord + u" ΤΕΛΟΣ"_s);
    // Needs at least "ΑΡΧΗ", one piece of the long word, and a further line, so the 120 letters
    // cannot share the first line.
    ASSERT_GE(cut.size(), 3);
    EXPECT_EQ(cut.first(), u"ΑΡΧΗ"_s);
    // Blanks are removed because "ΤΕΛΟΣ" may or may not share a line with the last piece; the
    // pieces must still come back in order.
    EXPECT_EQ(cut.mid(1).join(QString()).remove(u' '), longWord + u"ΤΕΛΟΣ"_s);
    // One more Ω on the first piece passes the width, so the cut took as many letters as fit.
    EXPECT_GT(metrics.horizontalAdvance(cut[1] + u'Ω'), 420) << "the cut fills the line";
}

TEST(AssetLines, AWordLongerThanManyLinesIsCutWhereEachLineIsFull) {
    // Each line takes the longest start of the rest that fits, found here one letter at a time.
    const auto cutByHand = [](const QString& word, const QFontMetricsF& metrics, double width) {
        // Reference cutter: it adds letters while the piece still fits. A piece is never empty, so
        // a single letter wider than the width still forms a piece of its own.
        QStringList pieces;
        QString piece;
        for (const QChar c : word) {
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
                pieces << piece;
                piece.clear();
            }
            piece += c;
        }
        return pieces << piece;
    };
    const QString letters = u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω0123456789.,/-"_s;
    QString mixed;
    // The step of 7 is coprime with the 62 letters, so every run of 62 characters holds each of
    // them once and mixes wide and narrow widths.
    while (mixed.size() < 2000)
        mixed += letters.at((mixed.size() * 7) % letters.size());
    // Each layout brings its own font and width. Ω and ι give a uniformly wide word and a
    // uniformly narrow one.
    for (const AssetLineLayout* layout : {&GiftAssetLines(), &KlirAssetLines()}) {
        const QFontMetricsF metrics(PageFont(layout->font));
        for (const QString& word : {mixed, QString(2000, u'Ω'), QString(2000, u'ι')}) {
            SCOPED_TRACE(testing::Message() << layout->width << " " << word.left(3).toStdString());
            const QStringList lines =
                AssetTextWrap(PageFont(layout->font), layout->width).Wrap(u"ΑΡΧΗ "_s + word);
            // "ΑΡΧΗ" stays alone because the long word can never share its line, and the rest must
            // match the hand cut exactly.
            EXPECT_EQ(lines, QStringList{u"ΑΡΧΗ"_s} + cutByHand(word, metrics, layout->width));
        }
    }
}

// Narrow letters fit the width with more characters than a printed line's field keeps: a line
// also ends where its field does, so page 2 prints every character.
TEST(AssetLines, ALineOfNarrowLettersEndsWhereItsFieldEnds) {
    // Two texts are tried: one 300-letter word with no blanks, and 100 "ll" words. The second must
    // break only at blanks, which are dropped, so its lines are joined with a blank.
    const QString word(300, u'l');
    QStringList words;
    for (int i = 0; i < 100; ++i)
        words << u"ll"_s;
    for (const AssetLineLayout* layout : {&GiftAssetLines(), &KlirAssetLines()}) {
        SCOPED_TRACE(layout->textPlaces);
        // The case needs letters narrow enough to pass the field within the width.
        ASSERT_LT(QFontMetricsF(PageFont(layout->font))
                      .horizontalAdvance(QString(layout->textPlaces + 1, u'l')),
                  layout->width);
        for (const auto& [text, joint] : {std::pair{word, QString()}, {words.join(u' '), u" "_s}}) {
            AssetRow row;
            row.Details = text;
            const AssetLines lines(*layout, std::vector<AssetRow>{row});
            QStringList printed;
            // Only sheet 1 is read, so the whole text must land on it, broken into more than one
            // row.
            for (const AssetPrintRow& r : lines.SheetRows(AssetPrintMode::InsideDeclaration, 1)) {
                EXPECT_LE(r.text.size(), layout->textPlaces) << r.text.toStdString();
                printed << r.text;
            }
            EXPECT_GT(printed.size(), 1);
            EXPECT_EQ(printed.join(joint), text);
        }
    }
}

// In this table the gift list turns long past 13 lines and the Klir list at 20. "Separate
// statement" stays a statement up to 13 gift assets or 19 Klir assets; with more assets it prints
// the lines inside the declaration, with that mode's sheet count.
TEST(AssetLines, SheetCountsLongListsAndTheStatementsSwitch) {
    using M = AssetPrintMode;
    const struct {
        const AssetLineLayout& layout;
        int assets;
        int lines;
        bool isLong;
        int sheetsInside;
        M statementMode; // what "separate statement" prints as
        int sheetsStatement;
    } cases[] = {
        {GiftAssetLines(), 0, 0, false, 1, M::Statement, 1},
        {GiftAssetLines(), 3, 13, false, 1, M::Statement, 1},
        {GiftAssetLines(), 3, 14, true, 2, M::Statement, 1},
        {GiftAssetLines(), 13, 26, true, 2, M::Statement, 1},
        {GiftAssetLines(), 14, 26, true, 2, M::InsideDeclaration, 2},
        {GiftAssetLines(), 20, 27, true, 3, M::InsideDeclaration, 3},
        {GiftAssetLines(), 60, 75, true, 6, M::InsideDeclaration, 6},
        {KlirAssetLines(), 5, 19, false, 1, M::Statement, 1},
        {KlirAssetLines(), 5, 20, true, 2, M::Statement, 1},
        {KlirAssetLines(), 20, 20, true, 2, M::InsideDeclaration, 2},
        {KlirAssetLines(), 19, 39, true, 3, M::Statement, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout.rowsPerSheet << " rows, " << c.assets
                                        << " assets, " << c.lines << " lines");
        // Assets(c.assets, c.lines) fixes the exact line count, so the ASSERT catches helper drift
        // before the other checks run.
        const std::vector<AssetRow> rows = Assets(c.assets, c.lines);
        const AssetLines lines(c.layout, rows);
        ASSERT_EQ(lines.LineCount(), c.lines);
        EXPECT_EQ(lines.Long(), c.isLong);
        EXPECT_EQ(lines.Page2SheetCount(M::InsideDeclaration), c.sheetsInside);
        // NotChosen is expected to count sheets the same way as InsideDeclaration.
        EXPECT_EQ(lines.Page2SheetCount(M::NotChosen), c.sheetsInside);
        EXPECT_EQ(lines.Mode(M::Statement), c.statementMode);
        EXPECT_EQ(lines.Page2SheetCount(M::Statement), c.sheetsStatement);
        // The statement prints only when the list is long and the statement request was not
        // switched to inside printing.
        EXPECT_EQ(lines.PrintsStatement(M::Statement), c.isLong && c.statementMode == M::Statement);

        // Every line prints exactly once over the sheets, unless the statement holds them.
        if (lines.Mode(M::Statement) == M::InsideDeclaration) {
            // When switched, the sheets asked for as Statement must give back every line once, in
            // order, and no sheet may exceed rowsPerSheet.
            QStringList printed;
            for (int s = 1; s <= c.sheetsStatement; ++s) {
                const QList<AssetPrintRow> sheet = lines.SheetRows(M::Statement, s);
                EXPECT_LE(sheet.size(), c.layout.rowsPerSheet);
                for (const AssetPrintRow& row : sheet)
                    printed << row.text;
            }
            EXPECT_EQ(printed, lines.Lines());
        }
    }
}

TEST(AssetLines, TheStatementChosenPrintsOneRowPerAssetOnPage2) {
    // 8 + 9 = 17 lines is long for the gift layout, yet the statement needs only one row per
    // asset, so it all fits on sheet 1.
    std::vector<AssetRow> rows = {Asset(8, 1000), Asset(9)};
    rows[1].Eidos = u"Α"_s;
    rows[1].Kategory = 4;
    rows[1].DilAxia = 2500.5;
    const AssetLines lines(GiftAssetLines(), rows);
    ASSERT_TRUE(lines.Long());
    // Each row holds the serial, a fixed text naming the asset's ordinal, the kind, the category
    // and two amounts. An amount of 0 prints empty, and amounts print with dot thousands and comma
    // decimals, so 2500.5 becomes "2.500,50".
    const QList<AssetPrintRow> expected = {
        {u"1"_s,
         u"1ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s,
         {},
         {},
         {u"1.000,00"_s, {}}},
        {u"2"_s,
         u"2ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s,
         u"Α"_s,
         u"4"_s,
         {{}, u"2.500,50"_s}}};
    EXPECT_EQ(lines.SheetRows(AssetPrintMode::Statement, 1), expected);
    EXPECT_TRUE(lines.SheetRows(AssetPrintMode::Statement, 2).isEmpty());
}

TEST(AssetLines, FillsTheRecordsRowsOfSheet2) {
    // Offsets typed in apart: where the block starts, a row's size, and within a row the serial,
    // text, kind, category and values as {offset, capacity}.
    struct Kind {
        const AssetLineLayout& layout;
        RecordImage image;
        void (*fill)(RecordImage&, const QList<AssetPrintRow>&);
        int block, rowSize, rows;
        QList<TextField> fields;
    };
    Kind kinds[] = {
        {GiftAssetLines(),
         GonikesRecord().image,
         FillGonikesAssetRows,
         1585,
         173,
         13,
         {{0, 3}, {4, 100}, {105, 2}, {108, 2}, {111, 30}, {142, 30}}},
        {KlirAssetLines(),
         KlirRecord().image,
         FillKlirAssetRows,
         2994,
         140,
         20,
         {{0, 5}, {6, 80}, {87, 1}, {89, 2}, {92, 15}, {108, 15}, {124, 15}}},
    };
    for (Kind& kind : kinds) {
        const int perSheet = kind.layout.rowsPerSheet;
        SCOPED_TRACE(perSheet);
        // The first asset's lines fill the first sheet but 3; sheet 2 starts with the second
        // asset's 4th line and holds the third asset's serial and values on its first line.
        std::vector<AssetRow> rows = {Asset(perSheet - 3, 100), Asset(5, 200),
                                      Asset(2, 1234567.891)};
        rows[2].Eidos = u"Α"_s;
        rows[2].Kategory = 12;
        rows[2].DilAxia = rows[2].AgorAxia = -5; // not above 0: empty
        rows[2].TotalAxia = 7;
        const AssetLines lines(kind.layout, rows);
        ASSERT_EQ(lines.LineCount(), perSheet + 4);

        const int blockSize = kind.rowSize * kind.rows;
        RecordImage& image = kind.image;
        // The block is pre-filled with 0x7f so the test can tell whether the fill clears rows it
        // does not use.
        image.Set(BytesField{kind.block, blockSize}, QByteArray(blockSize, '\x7f'));
        // Sheet 1 is written first and sheet 2 over it, so what sheet 2 leaves unwritten must end
        // up empty.
        kind.fill(image, lines.SheetRows(AssetPrintMode::InsideDeclaration, 1));
        kind.fill(image, lines.SheetRows(AssetPrintMode::InsideDeclaration, 2));

        // 1234567.891 prints rounded to "1.234.567,89". The gift rows take only the first 6 of
        // these fields, the Klir rows all 7.
        const QStringList third = {u"3"_s,    u"γραμμή 1"_s, u"Α"_s, u"12"_s, u"1.234.567,89"_s,
                                   QString(), u"7,00"_s};
        const QList<QStringList> expected = {{{}, u"γραμμή 4"_s},
                                             {{}, u"γραμμή 5"_s},
                                             third.mid(0, kind.fields.size()),
                                             {{}, u"γραμμή 2"_s}};
        for (int r = 1; r <= 4; ++r) {
            for (qsizetype f = 0; f < kind.fields.size(); ++f) {
                const TextField field = kind.fields[f];
                EXPECT_EQ(image.Get(TextField{kind.block + kind.rowSize * (r - 1) + field.offset,
                                              field.capacity}),
                          expected[r - 1].value(f))
                    << "row " << r << ", field " << f;
            }
        }
        // Rows 5 onward must be zero rather than 0x7f or sheet 1's text. The bytes just outside
        // the block stay zero, so the fill writes only inside it.
        EXPECT_EQ(image.bytes().mid(kind.block + kind.rowSize * 4, kind.rowSize * (kind.rows - 4)),
                  QByteArray(kind.rowSize * (kind.rows - 4), '\0'))
            << "the other rows hold nothing of sheet 1 or of what was there before";
        EXPECT_EQ(image.bytes().at(kind.block - 1), '\0');
        EXPECT_EQ(image.bytes().at(kind.block + blockSize), '\0');
    }
}

// Page 2 prints a row only as its fields hold it: the inheritance's amounts in 15 places as shown,
// the gift's in 30; serials of 3 places (the gift) or 5, categories of 2. What does not fit stops
// the print, naming it.
TEST(AssetLines, PageTwoHoldsWhatItsFieldsHoldWhole) {
    // Only the last of `count` default assets gets the amount and category, so `count` is the
    // serial its message names.
    const auto rows = [](int count, double amount, qint32 kategory = 1) {
        std::vector<AssetRow> made(size_t(count), AssetRow{});
        made.back().AntAxia = amount;
        made.back().Kategory = kategory;
        return made;
    };
    const struct {
        const char* what;
        const AssetLineLayout& layout;
        std::vector<AssetRow> rows;
        const char* starts; // the message's start; null: prints whole
    } cases[] = {
        {"the largest", KlirAssetLines(), rows(2, 999999999.99), nullptr},
        {"a cent more", KlirAssetLines(), rows(2, 1000000000.0),
         "Το 2ο περιουσιακό στοιχείο έχει στο πεδίο «Αντικειμενική Αξία» το ποσό "
         "«1.000.000.000,00», που δεν χωράει στη σελίδα 2 της δήλωσης: η σελίδα τυπώνει ποσά έως "
         "999.999.999,99."},
        {"rounded up to it", KlirAssetLines(), rows(1, 999999999.995), "Το 1ο"},
        {"not above 0 prints nothing", KlirAssetLines(), rows(1, -5000000000.0), nullptr},
        {"the gift's", GiftAssetLines(), rows(1, 999999999999.99), nullptr},
        {"a damaged category", KlirAssetLines(), rows(3, 1000, 123),
         "Το 3ο περιουσιακό στοιχείο έχει την κατηγορία 123, που δεν υπάρχει"},
        {"999 serials", GiftAssetLines(), rows(999, 1000), nullptr},
        {"1000 serials", GiftAssetLines(), rows(1000, 1000),
         "Η δήλωση έχει 1000 περιουσιακά στοιχεία, ενώ η σελίδα 2 τα αριθμεί έως το 999."},
    };
    for (const auto& c : cases) {
        // An empty result means every asset prints whole. Otherwise only the start of the message
        // is compared.
        const QString said = UnprintedAssetsText(c.layout, c.rows);
        if (!c.starts)
            EXPECT_EQ(said, QString()) << c.what;
        else
            EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.starts)))
                << c.what << ": " << said.toStdString();
    }
    // The Klir layout's largest amount is the one the "a cent more" message quotes, and
    // 999999999.995 rounds up past it.
    EXPECT_EQ(LargestPrintedAmount(KlirAssetLines()), u"999.999.999,99"_s);
}
