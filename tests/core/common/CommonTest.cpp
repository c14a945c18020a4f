/*
 * Checks the helpers from core/common/Common.h against tables of cases, each TEST looping over a
 * local array and tagging failures with the input. The helpers cover Greek key mapping and
 * capitalisation, thousand dots, reading and checking shares, padding, and interpolation that
 * rounds through 6-byte reals. They also cover tax-number checks, age-band factors, date swapping,
 * age arithmetic and whether a file can be written. CheckShare runs under test::ScriptedPrompts,
 * so its message is recorded and counted rather than shown. FileInUse works only inside a
 * QTemporaryDir.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/TestSupport.h"
#include "core/common/Common.h"
#include "platform/record/Real48.h"

namespace {

// One input and the text the function under test must turn it into; an empty QString on both sides
// checks that empty input stays empty.
struct TextCase {
    QString in;
    QString out;
};

} // namespace

// Each Latin letter is paired with the capital at the same index, so the third pair means 'C' and
// 'c' both give 'Ψ'.
TEST(Common, GreekKeyGivesTheCapitalOnTheKey) {
    // Both cases of every Latin letter but Q, in alphabetical order, and the capital on its key.
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWXYZ");
    const QString greek = QStringLiteral("ΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠΡΣΤΘΩΣΧΥΖ");
    // The loop reads greek[i] for every latin[i], so a letter added to one string only would shift
    // each later pair.
    ASSERT_EQ(latin.size(), greek.size());
    for (qsizetype i = 0; i < latin.size(); ++i) {
        EXPECT_EQ(GreekKey(latin[i]), greek[i]) << latin.mid(i, 1).toStdString();
        EXPECT_EQ(GreekKey(latin[i].toLower()), greek[i]) << latin.mid(i, 1).toStdString();
    }
    // Index by index: 'ς' gives 'Σ' and 'ά' gives 'Α', so GreekKey drops the tonos as well as
    // raising the case.
    const QString small = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώ");
    const QString capitals = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΣΑΕΗΙΟΥΩ");
    for (qsizetype i = 0; i < small.size(); ++i)
        EXPECT_EQ(GreekKey(small[i]), capitals[i]) << small.mid(i, 1).toStdString();
    // Everything else is typed as it is: Q, digits, blank, Enter, Backspace, Greek capitals,
    // accented capitals and the letters with diaeresis.
    for (const QChar c : QStringLiteral("qQ5 ,-\r\bΑΩΆΏϊΪΐ"))
        EXPECT_EQ(GreekKey(c), c) << int(c.unicode());
}

// Small Greek letters are raised and lose their tonos, the 'έ' of 'Καλημέρα' becoming 'Ε'. The
// capital 'Ώ', Latin text, digits and the letters with diaeresis come back unchanged.
TEST(Common, GreekUpperCapitalisesGreekOnly) {
    const TextCase cases[] = {
        {QStringLiteral("Καλημέρα κόσμε"), QStringLiteral("ΚΑΛΗΜΕΡΑ ΚΟΣΜΕ")},
        {QStringLiteral("οδός Ώρας 12"), QStringLiteral("ΟΔΟΣ ΏΡΑΣ 12")},
        {QStringLiteral("abc ϊΐ-Ά"), QStringLiteral("abc ϊΐ-Ά")},
        {QString(), QString()},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(GreekUpper(c.in), c.out);
}

// Dots go into the integer part every three digits from the right, after any minus sign, and the
// part from the comma on is kept apart: '-123456' gives '-123.456'. The cases also pin two limits.
// A 16-digit integer part comes back without dots, while 15 digits get them, and the ten decimals
// of '1234,1234567890' come back as nine.
TEST(Common, AddThousandDots) {
    const TextCase cases[] = {
        {QStringLiteral("1234"), QStringLiteral("1.234")},
        {QStringLiteral("123"), QStringLiteral("123")},
        {QStringLiteral("-123"), QStringLiteral("-123")},
        {QStringLiteral("-1234"), QStringLiteral("-1.234")},
        {QStringLiteral("-123456"), QStringLiteral("-123.456")},
        {QStringLiteral("1234567,5"), QStringLiteral("1.234.567,5")},
        {QStringLiteral("1234567890123"), QStringLiteral("1.234.567.890.123")},
        {QStringLiteral("-123456789012"), QStringLiteral("-123.456.789.012")},
        {QStringLiteral("1234,1234567890"), QStringLiteral("1.234,123456789")},
        {QStringLiteral("1234567890123456,5"), QStringLiteral("1234567890123456,5")},
        {QStringLiteral("123456789012345,5"), QStringLiteral("123.456.789.012.345,5")},
        {QStringLiteral(",5"), QStringLiteral(",5")},
        {QString(), QString()},
    };
    for (const TextCase& c : cases) {
        QString s = c.in;
        AddThousandDots(s);
        EXPECT_EQ(s, c.out) << c.in.toStdString();
    }
}

// Every dot goes wherever it stands, so '...' leaves an empty string; commas and digits stay.
TEST(Common, DotsComeOutAgain) {
    const TextCase cases[] = {
        {QStringLiteral("1.234.567,5"), QStringLiteral("1234567,5")},
        {QStringLiteral("..."), QString()},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QString(), QString()},
    };
    for (const TextCase& c : cases) {
        QString s = c.in;
        RemoveDots(s);
        EXPECT_EQ(s, c.out);
        // RemoveThousandSep returns its result instead of changing the argument, and must agree
        // with RemoveDots on every case.
        EXPECT_EQ(RemoveThousandSep(c.in), c.out);
    }
}

// The text is split at '/', and a bare number n reads as n/100. A zero or unreadable denominator
// gives 0/1 and clears the text, as with '1/0' and '1/x'. An unreadable numerator reads 0 and
// leaves the text alone.
TEST(Common, ParseShare) {
    struct Case {
        QString in;
        double numerator;
        double denominator;
        QString after;
    };
    const Case cases[] = {
        {QStringLiteral("1/3"), 1, 3, QStringLiteral("1/3")},
        {QStringLiteral("50"), 50, 100, QStringLiteral("50")},
        {QStringLiteral("1/0"), 0, 1, QString()},
        {QStringLiteral(" 2.5/ -10"), 2.5, -10, QStringLiteral(" 2.5/ -10")},
        // Each side is read from its first ten characters only.
        {QStringLiteral("123456789012/12345678901"), 1234567890, 1234567890,
         QStringLiteral("123456789012/12345678901")},
        // Not a number: read as 0.
        {QStringLiteral("x/4"), 0, 4, QStringLiteral("x/4")},
        {QStringLiteral("1/x"), 0, 1, QString()},
        {QString(), 0, 100, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        QString s = c.in;
        const Share share = ParseShare(s);
        EXPECT_DOUBLE_EQ(share.Numerator, c.numerator);
        EXPECT_DOUBLE_EQ(share.Denominator, c.denominator);
        EXPECT_EQ(s, c.after);
    }
}

// A comma turns into a point and shares up to a whole pass: '0,5' becomes '0.5'. '3/2' and
// '100,01' are refused, emptied and reported. '0/4' is accepted, yet its text is cleared.
TEST(Common, CheckShare) {
    struct Case {
        QString in;
        bool accepted;
        QString after;
    };
    const Case cases[] = {
        {QStringLiteral("0,5"), true, QStringLiteral("0.5")},
        {QStringLiteral("1/1"), true, QStringLiteral("1/1")},
        {QStringLiteral("100"), true, QStringLiteral("100")},
        {QStringLiteral("1,5/2,5"), true, QString()}, // only the first comma turns: 1.5/0
        {QStringLiteral("-1/2"), true, QStringLiteral("-1/2")},
        {QStringLiteral("0/4"), true, QString()},
        {QStringLiteral("3/2"), false, QString()},
        {QStringLiteral("100,01"), false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        // A recorder per case, so asked() lists only what this CheckShare call raised: nothing on
        // acceptance, one Information prompt with an Ok button on refusal.
        test::ScriptedPrompts prompts;
        QString s = c.in;
        EXPECT_EQ(CheckShare(s), c.accepted);
        EXPECT_EQ(s, c.after);
        if (c.accepted) {
            EXPECT_TRUE(prompts.asked().empty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].kind, PromptKind::Information);
            EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::Ok);
            EXPECT_EQ(prompts.asked()[0].text,
                      QStringLiteral("Δεν έχετε δηλώσει σωστά τα ποσοστά"));
        }
    }
}

// Blanks are added on the right up to the width. A string already that wide or wider comes back
// whole, so width 0 changes nothing and an empty string at width 3 gives three blanks.
TEST(Common, PadRightNeverCuts) {
    struct Case {
        QString in;
        int width;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("ab"), 4, QStringLiteral("ab  ")},
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcdef")},
        {QStringLiteral("ab"), 2, QStringLiteral("ab")},
        {QString(), 3, QStringLiteral("   ")},
        {QStringLiteral("ab"), 0, QStringLiteral("ab")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadRight(c.in, c.width), c.out) << c.in.toStdString() << " " << c.width;
}

// The line through the two points is evaluated at x, with flag 0 and the value on success or flag
// -1 and 0 on failure. Extrapolation is allowed, so (0,0)-(10,100) at 20 gives 200. The last cases
// bound the result: 2147483647 passes, while 2147483648 and -2147483648 both fail.
TEST(Common, Interpolate) {
    struct Case {
        double x1, y1, x2, y2, x;
        double y;
        qint32 flag;
    };
    const Case cases[] = {
        {0, 0, 10, 100, 5, 50, 0},
        {0, 0, 10, 100, 20, 200, 0}, // beyond the points
        {10, 100, 0, 0, 2.5, 25, 0}, // points in either order
        {3, 7, 3, 9, 3, 0, -1},      // a vertical line
        {3, 7, 3, 7, 3, 7, 0},       // one point, asked at it
        {3, 7, 3, 7, 4, 0, -1},      // one point, asked elsewhere
        {0, 0, 1, 2147483647, 1, 2147483647, 0},
        {0, 0, 1, 2147483648.0, 1, 0, -1}, // outside the 32-bit range
        {0, 0, 1, -2147483648.0, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << c.x);
        // Seeded with a value no case expects, so each case proves the flag was written on success
        // too.
        qint32 flag = 42;
        EXPECT_DOUBLE_EQ(Interpolate(c.x1, c.y1, c.x2, c.y2, c.x, flag), c.y);
        EXPECT_EQ(flag, c.flag);
    }
}

// The value is a 6-byte real: where T.O. x 1000 falls on a tie, its rounding decides, not the
// double's. Both lines run between TO cells (read as 6-byte reals) a quarter of the way.
TEST(Common, InterpolateRoundsThroughTheSixByteReal) {
    // Writes v as a 6-byte real and reads it back, giving the double a cell of that type holds for
    // v.
    const auto cell = [](double v) {
        uint8_t b[6];
        WriteReal48(v, b);
        return ReadReal48(b);
    };
    struct Case {
        double x1, y1, x2, y2, x;
        double thousandths; // the result x 1000, rounded half to even
    };
    // First case traced: three quarters of the way from 1.0 towards the cell near 1.01 lands near
    // 1.0075, the tie at 1007.5 thousandths. The second case reaches the same point a quarter of
    // the way along 300..400 towards a cell near 1.03.
    const Case cases[] = {
        {0, 1.0, 4, cell(1.01), 3, 1007},       // the double reads 1007,50000000016: 1008
        {300, 1.0, 400, cell(1.03), 325, 1007}, // the same tie on the zone-price axis
        {0, 1.0, 4, cell(1.05), 1, 1013},       // the double reads 1012,4999999998: 1012
        {1000, 1.0, 1200, cell(1.05), 1050, 1013},
        {0, 1.0, 4, 1.02, 2, 1010}, // no tie: the same either way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << c.x);
        qint32 flag = 42;
        const double y = Interpolate(c.x1, c.y1, c.x2, c.y2, c.x, flag);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(y, cell(y)); // exact: already a 6-byte value
        // nearbyint rounds in the default mode, to nearest with ties to even, so the expected
        // figure shows on which side of the tie the 6-byte result fell.
        EXPECT_EQ(std::nearbyint(y * 1000), c.thousandths);
    }
}

// An empty number passes. Otherwise only the last nine characters are checked, and they must all
// be digits with a valid check digit. So eight digits fail, 'EL094014201' passes like '094014201',
// and 'X000000001' fails on its digits.
TEST(Common, CheckAFM) {
    struct Case {
        const char* afm;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"12345678", false},
        {"000000000", true},
        {"000000001", false},
        {"094014201", true},
        {"094014202", false},
        {"123456760", true}, // remainder 10 wants 0
        {"123456761", false},
        {"00000000A", false},
        {"0940A4201", false},
        {" 94014201", false},
        {"EL094014201", true}, // only the last nine count
        {"X000000001", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAFM(QString::fromLatin1(c.afm)), c.valid) << c.afm;
}

// The age text is read as a number, unreadable text as 0. For kind 0, up to 20 gives 0.8, 21 to 30
// gives 0.7, and above 80 or a negative age gives 0.1. Kind 1 gives 1 minus kind 0's factor, so 21
// gives 0.3 against 0.7. Kinds 2 and 4 match kind 0 here.
TEST(Common, EpikarpiaFactorByAgeBand) {
    struct Case {
        qint16 kind;
        const char* age;
        double factor;
    };
    const Case cases[] = {
        {0, "", 0.8},   {0, "0", 0.8},  {0, "20", 0.8},  {0, "21", 0.7},  {0, "30", 0.7},
        {0, "31", 0.6}, {2, "45", 0.5}, {0, "51", 0.4},  {0, "61", 0.3},  {0, "70", 0.3},
        {0, "71", 0.2}, {0, "80", 0.2}, {0, "81", 0.1},  {0, "120", 0.1}, {0, "-1", 0.1},
        {1, "45", 0.5}, {1, "20", 0.2}, {1, "21", 0.3},  {1, "80", 0.8},  {1, "81", 0.9},
        {1, "-5", 0.9}, {4, "35", 0.6}, {0, "abc", 0.8}, // not a number: read as 0
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EpikarpiaFactor(c.kind, QString::fromLatin1(c.age)), c.factor)
            << "kind " << c.kind << " age " << c.age;
    }
}

// The first and last parts trade places around the middle one, turning year/month/day into
// day/month/year and back; blank masks move the same way.
TEST(Common, SwapDateTurnsBothWays) {
    const TextCase cases[] = {
        {QStringLiteral("2020/05/20"), QStringLiteral("20/05/2020")},
        {QStringLiteral("20/05/2020"), QStringLiteral("2020/05/20")},
        {QStringLiteral("  /  /    "), QStringLiteral("    /  /  ")},
        {QStringLiteral("    /  /  "), QStringLiteral("  /  /    ")},
        {QString(), QString()},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(SwapDate(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(SwapDate(SwapDate(c.in)), c.in) << c.in.toStdString();
    }
}

// The running year counts: a day past the birthday already adds one, so 16/03/2020 against
// 15/03/1980 gives 41. Empty, blank, part-blank or unreadable dates give 0, as does a birth after
// the reference date.
TEST(Common, CalcAgeIsTheRunningYear) {
    struct Case {
        const char* ref;
        const char* birth;
        qint32 age;
    };
    const Case cases[] = {
        {"15/03/2020", "15/03/1980", 40}, // the birthday: completed years
        {"16/03/2020", "15/03/1980", 41},
        {"14/03/2020", "15/03/1980", 40},
        {"01/04/2020", "15/03/1980", 41},
        {"31/12/2019", "15/03/1980", 40},
        {"15/03/1980", "15/03/1980", 0},
        {"16/03/1980", "15/03/1980", 1},
        {"15/03/2020", "15/03/2021", 0}, // born after the reference date
        {"15/03/2020", "  /  /    ", 0},
        {"15/03/2020", "15/03/ 980", 0},
        {"15/03/2020", "", 0},
        {"", "15/03/1980", 0},
        {"  /  /    ", "15/03/1980", 0},
        {"15/03/2020", "1x/03/1980", 0}, // not a number: 0, no failure
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcAge(QString::fromLatin1(c.ref), QString::fromLatin1(c.birth)), c.age)
            << c.ref << " " << c.birth;
    }
}

// Whole years rounded at the half year, less two, never below 0: 01/01/2000 to 02/07/2020 rounds
// to 21 and gives 19. Both exact half-year cases land on the even 20, giving 18.
TEST(Common, CalcPalaiotitaRoundsAtHalfAYearLessTwo) {
    struct Case {
        const char* ref;
        const char* from;
        qint32 years;
    };
    const Case cases[] = {
        {"01/07/2020", "01/01/2000", 18}, // 20 and a half years round down
        {"02/07/2020", "01/01/2000", 19},
        {"01/08/2020", "01/01/2000", 19},
        {"01/01/2001", "01/01/2000", 0},
        {"01/01/2002", "01/01/2000", 0},
        {"01/01/2003", "01/01/2000", 1},
        {"01/01/2020", "01/07/2000", 18}, // 19 and a half years round up
        {"01/01/2020", "02/07/2000", 17},
        {"01/01/2020", "01/08/2000", 17},
        {"01/01/2020", "01/12/2000", 17},
        {"01/01/2020", "01/04/2000", 18},
        {"01/01/2002", "01/12/2000", 0}, // never below 0
        {"01/01/2020", "01/01/2025", 0},
        {"01/01/2020", "  /  /    ", 0},
        {"01/01/2020", "", 0},
        {"", "01/01/2000", 0},
        {"01/01/2020", "01/0x/2000", 0}, // not a number: 0, no failure
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalcPalaiotita(QString::fromLatin1(c.ref), QString::fromLatin1(c.from)), c.years)
            << c.ref << " " << c.from;
    }
}

// The text before the first '*', the whole text when there is none, and an empty string when '*'
// comes first.
TEST(Common, TextBeforeStar) {
    const TextCase cases[] = {
        {QStringLiteral("ΕΡΜΟΥ*12"), QStringLiteral("ΕΡΜΟΥ")},
        {QStringLiteral("α*β*γ"), QStringLiteral("α")},
        {QStringLiteral("*α"), QString()},
        {QStringLiteral("ΕΡΜΟΥ"), QStringLiteral("ΕΡΜΟΥ")},
        {QString(), QString()},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TextBeforeStar(c.in), c.out);
}

// FileInUse gives false for a missing path, a freshly written file and a folder, and true for a
// read-only copy the user cannot open for writing.
TEST(Common, FileInUse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.pdf"));
    EXPECT_FALSE(FileInUse(missing));
    EXPECT_FALSE(QFile::exists(missing)) << "the test must not create the file";

    const QString normal = dir.filePath(QStringLiteral("FYAA1.Pdf"));
    {
        QFile f(normal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    EXPECT_FALSE(FileInUse(normal));
    EXPECT_FALSE(FileInUse(dir.path())) << "a folder is not a file";

    // Root is not bound by permission bits, so the read-only copy would open for writing and the
    // last check could not pass.
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write any file";
    const QString locked = dir.filePath(QStringLiteral("K1.Pdf"));
    ASSERT_TRUE(QFile::copy(normal, locked));
    // Owner read only, so an ordinary user's attempt to open it for writing is refused.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));
    EXPECT_TRUE(FileInUse(locked));
}
