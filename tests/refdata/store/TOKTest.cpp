/*
 * Tests the TO/K file reader and its interpolation on synthetic files. PositionFile writes 100 x
 * row + column into every cell, so a wrong row, column or bracket shows in the result; single
 * cells can be replaced to plant faults. The fixture writes the text to TOK2002.TXT in a temporary
 * folder and opens it with one TOKFile. The tests cover axis bracketing, cell parsing, section
 * markers, interpolation, and failure on a missing file or a pipe.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "common/TestSupport.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/store/TOKFile.h"

namespace {

using Cells = std::map<std::pair<int, int>, QByteArray>; // (column, row) -> cell text

// A TO/K file whose cells tell where they are: cell = 100 x row + column, so a bracket or index
// error shows in the value. Cells can be overridden.
QByteArray PositionFile(const Cells& to = {}, const Cells& k = {}) {
    QByteArray text = "A comment line before the sections\r\n{BEGIN TO}\r\n";
    for (int r = 1; r <= 111; ++r) {
        for (int c = 1; c <= 29; ++c) {
            const auto o = to.find({c, r});
            // For example, row 5, column 1 is written as 501, right-justified to eight characters.
            text += o != to.end() ? o->second : QByteArray::number(100 * r + c).rightJustified(8);
        }
        text += "\r\n";
    }
    text += "{END TO}\r\n{BEGIN K}\r\n";
    for (int r = 1; r <= 43; ++r) {
        for (int c = 1; c <= 29; ++c) {
            const auto o = k.find({c, r});
            text += (o != k.end() ? o->second : QByteArray::number(100 * r + c).rightJustified(4)) +
                    ' ';
        }
        text += "\r\n";
    }
    return text + "{END K}\r\n";
}

class TOK : public ::testing::Test {
protected:
    // The file is closed before TOKFile opens it, so all the text is on disk; each test checks the
    // outcome through Ready or Problem.
    TOKFile& Open(const QByteArray& text) {
        QFile f(dir.filePath(QStringLiteral("TOK2002.TXT")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        file.Open(f.fileName());
        return file;
    }

    QTemporaryDir dir;
    TOKFile file;
};

struct BracketCase {
    qint32 key;
    AxisBracket expected;
};

// Each field is compared on its own, so a failure shows which value or index is wrong for the key.
void ExpectBrackets(AxisBracket (*bracket)(qint32), std::initializer_list<BracketCase> cases) {
    for (const BracketCase& c : cases) {
        const AxisBracket b = bracket(c.key);
        EXPECT_EQ(b.LowValue, c.expected.LowValue) << c.key;
        EXPECT_EQ(b.HighValue, c.expected.HighValue) << c.key;
        EXPECT_EQ(b.LowIndex, c.expected.LowIndex) << c.key;
        EXPECT_EQ(b.HighIndex, c.expected.HighIndex) << c.key;
    }
}

} // namespace

TEST(TOKAxes, BracketKeysBetweenTheirBreakpoints) {
    EXPECT_EQ(SAOAxis().size(), 29u);
    EXPECT_EQ(SEAxis().size(), 43u);
    EXPECT_EQ(ZonePriceAxis().size(), 111u);
    // A key on a breakpoint gives equal low and high values. A key between breakpoints gives its
    // neighbours, with 1-based indices. Below the first breakpoint, a zero value at index 0 pairs
    // with the first. Above the last, the last two are used for extension.
    ExpectBrackets(&BracketSAO, {{800, {800, 800, 10, 10}},
                                 {850, {800, 1000, 10, 11}},
                                 {2200, {2100, 2300, 18, 19}}, // no 2.2 on the axis
                                 {20, {20, 20, 1, 1}},
                                 {10, {0, 20, 0, 1}},
                                 {5400, {5400, 5400, 29, 29}},
                                 {6000, {4800, 5400, 28, 29}}});
    ExpectBrackets(&BracketSE, {{95, {0, 100, 0, 1}},
                                {120, {120, 120, 3, 3}},
                                {405, {400, 420, 31, 32}},
                                {520, {500, 550, 36, 37}},
                                {950, {800, 900, 42, 43}}});
    ExpectBrackets(&BracketZonePrice, {{250, {0, 300, 0, 1}},
                                       {1000, {1000, 1000, 8, 8}},
                                       {7500, {7400, 7800, 72, 73}},
                                       {7550, {7400, 7800, 72, 73}},
                                       {7800, {7800, 7800, 73, 73}},
                                       {12000, {11500, 11600, 110, 111}}});
}

TEST(TOKCells, ReadAsNumbersOrGiveThePositionOfTheFault) {
    struct Case {
        const char* text;
        qint32 err;
        double value;
    };
    // A number returns 0. Any other text returns the 1-based position of the first character that
    // cannot belong, or one past the end when nothing usable came, and the value is set to 0. For
    // example, '  12x.00' fails at 5, and '   ' fails at 4.
    const Case cases[] = {{"    1.50", 0, 1.5}, {"  -2.25", 0, -2.25}, {"+3", 0, 3},
                          {"1.05", 0, 1.05},    {"12.", 0, 12},        {"", 1, 0},
                          {"   ", 4, 0},        {"1.5 ", 4, 0},        {"  12x.00", 5, 0},
                          {"1e3", 2, 0},        {"1.2.3", 4, 0},       {"{BEGIN T", 1, 0}};
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(ReadCellNumber(QByteArray(c.text), v), c.err) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST_F(TOK, FindsTheSectionsAndReadsCellsByPosition) {
    Open(PositionFile({{{2, 2}, "  12x.00"}}, {{{1, 1}, "1.05"}}));
    ASSERT_TRUE(file.Ready()) << file.Problem().toStdString();
    EXPECT_EQ(file.BeginTO(), 2);
    EXPECT_EQ(file.EndTO(), 114);
    EXPECT_EQ(file.BeginK(), 115);
    EXPECT_EQ(file.EndK(), 159);

    double to = -1;
    EXPECT_EQ(file.ReadTOCell(29, 111, to), 0);
    EXPECT_DOUBLE_EQ(to, 11129);
    // Column 0 reads as column 1. Row 0 lands on the marker line and fails at its first character.
    EXPECT_EQ(file.ReadTOCell(0, 5, to), 0); // before the first column: the first cell
    EXPECT_DOUBLE_EQ(to, 501);
    EXPECT_EQ(file.ReadTOCell(1, 0, to), 1); // row 0 is the marker line
    EXPECT_EQ(file.ReadTOCell(1, 112, to), kTOKOutOfSection);
    // The planted '  12x.00' fails at position 5 and leaves the value 0.
    EXPECT_EQ(file.ReadTOCell(2, 2, to), 5);
    EXPECT_EQ(to, 0);

    qint32 k = -1;
    EXPECT_EQ(file.ReadKCell(1, 1, k), 0);
    // K cells are read in hundredths, so '1.05' gives 105 and the default cell 4329 gives 432900.
    EXPECT_EQ(k, 105); // "1.05"
    EXPECT_EQ(file.ReadKCell(29, 43, k), 0);
    EXPECT_EQ(k, 432900);
    EXPECT_EQ(file.ReadKCell(1, 44, k), kTOKOutOfSection);
}

TEST_F(TOK, InterpolatesTOBetweenColumnsAndRows) {
    Open(PositionFile({{{2, 2}, "  12x.00"}}));
    struct Case {
        qint32 sao, price, expected;
    };
    // Values are the TO scaled by 1000. Row 8, column 10 holds 810, which gives 810000. SAO 850
    // lies a quarter of the way from 800 to 1000, so it gives 810.25, kept as 810250.
    const Case cases[] = {
        {800, 1000, 810000},    // both on breakpoints: row 8, column 10
        {850, 1000, 810250},    // between columns 10 and 11, kept unrounded
        {800, 7550, 7247500},   // between rows 72 (7400) and 73 (7800)
        {850, 1050, 860250},    // between both
        {800, 12000, 11510000}, // beyond the last row: rows 110 and 111 extended
        {6000, 1000, 830000},   // beyond the last column: columns 28 and 29 extended
        {10, 1000, 801000},     // below the first column: the first column's value
    };
    for (const Case& c : cases) {
        qint32 value = -1;
        EXPECT_EQ(InterpolateTO(file, c.sao, c.price, value), 0) << c.sao << " " << c.price;
        EXPECT_EQ(value, c.expected) << c.sao << " " << c.price;
    }
    qint32 value = 7;
    // Price 250 brackets with row 0, the marker line, so the read fails.
    EXPECT_NE(InterpolateTO(file, 800, 250, value), 0); // below the first row
    // The bracket reaches cell (2,2), whose position code 5 is passed through while the output
    // value stays unchanged.
    EXPECT_EQ(InterpolateTO(file, 50, 350, value), 5);  // reaches the unreadable cell
    EXPECT_EQ(value, 7);
}

TEST_F(TOK, InterpolatesKRoundingEveryStep) {
    // Columns 10 and 11 (TSAO 0,8 and 1,0), rows 1 and 2 (SE 1,00 and 1,10). At TSAO 0,92 the
    // first row gives 100,6, rounded 101; at SE 1,05 the rows give 101,5, rounded 102.
    // Without the first rounding it would be 101,3.
    Open(PositionFile(
        {}, {{{10, 1}, "1.00"}, {{11, 1}, "1.01"}, {{10, 2}, "1.02"}, {{11, 2}, "1.02"}}));
    qint32 value = -1;
    EXPECT_EQ(InterpolateK(file, 920, 105, value), 0);
    EXPECT_EQ(value, 102);

    // Row 3, column 10 holds 310, read in hundredths as 31000.
    EXPECT_EQ(InterpolateK(file, 800, 120, value), 0);
    EXPECT_EQ(value, 31000); // row 3, column 10
    EXPECT_EQ(InterpolateK(file, 850, 950, value), 0);
    // At SAO 850, row 42 gives 421025 and row 43 gives 431025. SE 950 lies half a step past 900,
    // so the result is 431025 + 5000 = 436025.
    EXPECT_EQ(value, 436025); // rows 42 and 43 extended to SE 9,50

    value = 7;
    // SE 95 brackets row 0, the marker line, so the read fails and the value is left as it was.
    EXPECT_NE(InterpolateK(file, 800, 95, value), 0); // SE 0,95 has no row
    EXPECT_EQ(value, 7);
}

TEST_F(TOK, MarkersKeepTheirLastLineAndAMissingSectionFailsItsReads) {
    QByteArray text = "{BEGIN TO}\r\n{BEGIN TO}\r\n     1.5\r\n{END TO}\r\n";
    Open(text);
    EXPECT_FALSE(file.Ready());
    EXPECT_FALSE(file.Problem().isEmpty());
    EXPECT_EQ(file.BeginTO(), 2);
    EXPECT_EQ(file.EndTO(), 4);
    double to = 0;
    EXPECT_EQ(file.ReadTOCell(1, 1, to), 0);
    EXPECT_DOUBLE_EQ(to, 1.5);
    qint32 k = 0;
    EXPECT_EQ(file.ReadKCell(1, 1, k), kTOKOutOfSection);
}

TEST_F(TOK, WithoutAFileEveryLookUpSaysSo) {
    // Opening a missing file fails and names the file in Problem. Later interpolations return
    // kTOKNoFile without touching the output.
    EXPECT_FALSE(file.Open(dir.filePath(QStringLiteral("missing.TXT"))));
    EXPECT_TRUE(file.Problem().contains(QStringLiteral("missing.TXT")));
    qint32 value = 7;
    EXPECT_EQ(InterpolateTO(file, 800, 1000, value), kTOKNoFile);
    EXPECT_EQ(InterpolateK(file, 800, 120, value), kTOKNoFile);
    EXPECT_EQ(value, 7);
}

TEST_F(TOK, APipeInsteadOfTheFileIsNamedNotWaitedOn) {
    const QString fifo = dir.filePath(QStringLiteral("TOK2002.TXT"));
    // A named pipe at the file's path would block a plain open. Open must return at once, fail,
    // and name both the path and FIFO.
    test::MakeFifo(fifo);
    bool opened = true;
    EXPECT_TRUE(test::ReturnsWithoutWaiting(fifo, [&] { opened = file.Open(fifo); }));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(file.Problem().contains(fifo)) << file.Problem().toStdString();
    EXPECT_TRUE(file.Problem().contains(QStringLiteral("FIFO"))) << file.Problem().toStdString();
}
