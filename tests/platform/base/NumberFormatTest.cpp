/*
 * Tests number texts with a comma as the decimal point and dots between thousands, the general
 * form, and parsing. Tables pin rounding half away from zero at 15 significant digits and the
 * handling of values near the largest double. A reference formatter in namespace before rounds
 * each value's 15 digits as a digit list. The last test requires the library to match it on chosen
 * edge values at 0 to 18 decimals, and on 60000 seeded random draws.
 */
#include <QString>
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "common/TestSupport.h"
#include "platform/base/NumberFormat.h"

// number is FormatNumber's text with thousands dots; fixed is FormatFixed's, without them.
TEST(NumberFormat, FormatsWithThousandsAndRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* number;
        const char* fixed;
    };
    const Case cases[] = {
        {1234.567, 2, "1.234,57", "1234,57"},
        {0.125, 2, "0,13", "0,13"},
        {-0.125, 2, "-0,13", "-0,13"},
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {1.005, 2, "1,01", "1,01"}, // 15 significant digits first: 1,00500000000000
        {0, 2, "0,00", "0,00"},
        {-0.001, 2, "0,00", "0,00"},
        {999.995, 2, "1.000,00", "1000,00"},
        {1234567890.5, 1, "1.234.567.890,5", "1234567890,5"},
        {-1234567, 0, "-1.234.567", "-1234567"},
        {123, 3, "123,000", "123,000"},
        {0.1 + 0.2, 20, "0,300000000000000", "0,300000000000000"}, // never past 15 digits
        {123456789012345678.0, 0, "123.456.789.012.346.000", "123456789012346000"},
        // Near the largest double: 15 digits rounded up would pass it, so they are cut.
        {DBL_MAX, 0, nullptr, "179769313486231"},
        {-DBL_MAX, 2, nullptr, "-179769313486231"},
        {1.797693134862315e308, 0, nullptr, "179769313486231"},
        {1.79769313486231e308, 0, nullptr, "179769313486231"},
        {1e308, 0, nullptr, "1"},
    };
    for (const Case& c : cases) {
        // The row marked 20 is checked at 15 decimals, so 0.1 + 0.2 must give 0,300000000000000.
        const int d = c.decimals == 20 ? 15 : c.decimals;
        // The full integer part of these runs to over 300 digits, so only its leading digits are
        // checked, and parsing must give back the value within a relative 1e-14.
        if (!c.number) { // the huge rows: the digits the text starts with, and it reads back
            const QString fixed = FormatFixed(c.value, d);
            EXPECT_TRUE(fixed.startsWith(QString::fromUtf8(c.fixed))) << c.value;
            double back = 0;
            EXPECT_TRUE(ParseNumber(fixed, &back)) << c.value;
            EXPECT_TRUE(ParseNumber(FormatGeneral(c.value), &back)) << c.value;
            // back holds the value parsed from FormatGeneral, the later of the two parses.
            EXPECT_NEAR(back / c.value, 1.0, 1e-14) << c.value;
            EXPECT_NEAR(RoundTo(c.value, d) / c.value, 1.0, 1e-14) << c.value;
            continue;
        }
        EXPECT_EQ(FormatNumber(c.value, d), QString::fromUtf8(c.number)) << c.value;
        EXPECT_EQ(FormatFixed(c.value, d), QString::fromUtf8(c.fixed)) << c.value;
    }
    EXPECT_EQ(RoundTo(1234.567, 2), 1234.57);
}

TEST(NumberFormat, GeneralForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},           {1234.5, "1234,5"}, {-0.1, "-0,1"},
                          {0.1 + 0.2, "0,3"}, {1e20, "1E+20"},    {0.00012, "0,00012"},
                          {100, "100"},       {1.5e-7, "1,5E-7"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), QString::fromUtf8(c.text)) << c.value;
}

// The comma is the only decimal point and dots are refused, so "1.234,5" fails; spaces around the
// number are allowed, while a lone sign, an empty text, trailing letters or a bare E fail.
TEST(NumberFormat, Parses) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1234,5", true, 1234.5}, {" -12 ", true, -12}, {"+3,25", true, 3.25},
        {"1,5E3", true, 1500},    {"5,", true, 5},      {",5", true, 0.5},
        {"", false, 0},           {"-", false, 0},      {"1.234,5", false, 0},
        {"1,2,3", false, 0},      {"12a", false, 0},    {"1E", false, 0},
    };
    for (const Case& c : cases) {
        // v starts far from every expected value, and it is checked only when the parse succeeds.
        double v = -99;
        EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    // This overload takes the decimal point as an argument, here a dot.
    EXPECT_TRUE(ParseNumber(QStringLiteral("0.5"), QLatin1Char('.'), &v));
    EXPECT_EQ(v, 0.5);
    // NumberOr gives the fallback when the text does not parse.
    EXPECT_EQ(NumberOr(QStringLiteral("x"), 7), 7);
}

namespace {

// The formatter as it was, which read its 15 digits back to catch an overflow: the reference
// the faster one must give the same texts as.
namespace before {

// d holds the significant digits, most significant first; point counts the digits before the
// decimal point and may be zero or negative, e.g. 1234.5 gives point 4.
struct Digits {
    std::vector<int> d;
    int point = 0;
};

// Takes 15 significant digits; if they read back as infinity, because rounding passed the largest
// double, it takes 17 and keeps the first 15 uncut, so 1.797693134862315e308 gives
// 179769313486231.
Digits SignificantDigits(double a) {
    Digits out;
    // Zero gives no digits and point 0.
    if (a == 0.0) // exact
        return out;
    QString s = QString::number(a, 'e', 14);
    const bool past = !std::isfinite(s.toDouble());
    if (past)
        s = QString::number(a, 'e', 16);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    const size_t keep = past ? 15 : size_t(e);
    for (qsizetype i = 0; i < e && out.d.size() < keep; ++i) {
        if (s[i].isDigit())
            out.d.push_back(s[i].digitValue());
    }
    // The exponent plus one: "1.23e+03" gives point 4.
    out.point = s.mid(e + 1).toInt() + 1;
    return out;
}

// keep is the number of digits that stay, e.g. 1.005 gives d 1,0,0,5… and point 1, so at 2
// decimals keep is 3 and the 5 rounds up to 1,0,1.
void RoundDigits(Digits& x, int decimals) {
    const int keep = x.point + decimals;
    if (keep >= int(x.d.size()))
        return;
    // A negative keep means the value lies below half a unit of the last decimal, so it rounds to
    // zero.
    if (keep < 0) {
        x.d.clear();
        return;
    }
    const bool up = x.d[keep] >= 5;
    x.d.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    // Carries through nines; all nines become a leading 1 and move the point, so 999.995 at 2
    // decimals gives 1000,00, and 0.5 at 0 decimals gives 1.
    while (i >= 0 && x.d[i] == 9) {
        x.d[i] = 0;
        --i;
    }
    if (i >= 0) {
        ++x.d[i];
    } else {
        x.d.insert(x.d.begin(), 1);
        ++x.point;
    }
}

// Decimals are clamped to 0 through 18 and a non-finite value counts as 0; digitAt pads past the
// stored digits with zeros, so 123 at 3 decimals gives 123,000.
QString Compose(double value, int decimals, bool thousands) {
    decimals = std::clamp(decimals, 0, 18);
    if (!std::isfinite(value))
        value = 0;
    Digits x = SignificantDigits(std::fabs(value));
    RoundDigits(x, decimals);
    auto digitAt = [&x](int pos) {
        return pos >= 0 && pos < int(x.d.size()) ? QChar(u'0' + x.d[pos]) : QChar(u'0');
    };
    QString intPart;
    for (int i = 0; i < x.point; ++i)
        intPart += digitAt(i);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    if (thousands) {
        // Dots go in from the right, one every three digits: 1234567 gives 1.234.567.
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char('.'));
    }
    QString out = intPart;
    if (decimals > 0) {
        out += QLatin1Char(',');
        for (int i = 0; i < decimals; ++i)
            out += digitAt(x.point + i);
    }
    // The sign is kept only if a nonzero digit survives rounding, so -0.001 at 2 decimals gives
    // 0,00.
    if (value < 0 && std::any_of(x.d.begin(), x.d.end(), [](int v) { return v != 0; }))
        out.prepend(QLatin1Char('-'));
    return out;
}

// Trailing zeros are dropped and the exponent form is used when point is over 15 or under -4; 100
// gives digits "1" and point 3, so "100", and 0.00012 gives point -3, so "0,00012".
QString General(double value) {
    if (!std::isfinite(value) || value == 0.0) // exact
        return QStringLiteral("0");
    Digits x = SignificantDigits(std::fabs(value));
    while (!x.d.empty() && x.d.back() == 0)
        x.d.pop_back();
    QString digits;
    for (int v : x.d)
        digits += QChar(u'0' + v);
    QString out;
    if (x.point > 15 || x.point < -4) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += QLatin1Char(',') + digits.mid(1);
        const int exp = x.point - 1;
        out += QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
               QString::number(std::abs(exp));
    } else if (x.point <= 0) {
        out = QStringLiteral("0,") + QString(-x.point, QLatin1Char('0')) + digits;
    } else if (x.point >= digits.size()) {
        out = digits + QString(x.point - digits.size(), QLatin1Char('0'));
    } else {
        out = digits.left(x.point) + QLatin1Char(',') + digits.mid(x.point);
    }
    if (value < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace before

::testing::AssertionResult Differs(const char* what, double value, int decimals, const QString& was,
                                   const QString& is) {
    // The value is shown with 17 significant digits, so a failing input can be typed back exactly.
    return ::testing::AssertionFailure()
           << what << " of " << QString::number(value, 'g', 17).toStdString() << " at " << decimals
           << ": " << is.toStdString() << " instead of " << was.toStdString();
}

// The number's text as the reference gives it.
::testing::AssertionResult SameNumber(double value, int decimals) {
    const QString was = before::Compose(value, decimals, true);
    const QString is = FormatNumber(value, decimals);
    return is == was ? ::testing::AssertionSuccess()
                     : Differs("FormatNumber", value, decimals, was, is);
}

// Every text of the number, and the value its box shows, as the reference gives them.
::testing::AssertionResult SameEverywhere(double value, int decimals) {
    // The reference's fixed text, parsed back, must match RoundTo bit for bit; memcmp also tells
    // -0.0 from 0.0, which == does not.
    if (auto same = SameNumber(value, decimals); !same)
        return same;
    const QString fixed = before::Compose(value, decimals, false);
    if (FormatFixed(value, decimals) != fixed)
        return Differs("FormatFixed", value, decimals, fixed, FormatFixed(value, decimals));
    if (FormatGeneral(value) != before::General(value))
        return Differs("FormatGeneral", value, decimals, before::General(value),
                       FormatGeneral(value));
    double read = 0;
    ParseNumber(fixed, &read);
    const double rounded = RoundTo(value, decimals);
    if (std::memcmp(&rounded, &read, sizeof read) != 0)
        return Differs("RoundTo", value, decimals, QString::number(read, 'g', 17),
                       QString::number(rounded, 'g', 17));
    return ::testing::AssertionSuccess();
}

} // namespace

// The texts without reading the digits back, the same as the formatter that did.
TEST(NumberFormat, SameTextsAsTheFormatterThatReadItsDigitsBack) {
    // NaN and the infinities are included; the reference turns them into 0.
    std::vector<double> values = {
        0.0, -0.0, std::nan(""), INFINITY, -INFINITY, DBL_MIN, -DBL_MIN, 5e-324, 1e-5, 4.5e-6,
        // the largest double, and values rounding to 15 digits past it or just short of it
        DBL_MAX, -DBL_MAX, 1.797693134862315e308, 1.7976931348623149e308, 1.79769313486231e308,
        -1.797693134862315e308, 9.999999999999995e307, 1e308,
        // within a unit of the 15th significant digit, either side and on it
        123456789012345.5, 123456789012344.5, 123456789012345.49, 12345678901234.25,
        12345678901234.75, 999999999999999.5, 99999999999999.95, 0.1 + 0.2, 1.005, 2.675,
        1000000000000000.5, 33110032036284.25, 7804822921111995.0, 303362761872931.5,
        9007199254740993.0, 1e23, 4503599627370495.5};
    // halves at every decimal count the boxes use, both signs, and their neighbours
    for (int d = 0; d <= 5; ++d) {
        for (double whole : {0.0, 1.0, 2.0, 999.0, 12345.0, 999999.0, 1234567890.0}) {
            // e.g. d = 2 and whole = 1 give 1.005; the nextafter neighbours on either side check
            // that each rounds its own way.
            const double half = whole + 0.5 * std::pow(10.0, -d);
            values.insert(values.end(),
                          {half, -half, std::nextafter(half, 0.0), std::nextafter(half, 2 * half)});
            // Odd k gives halves one digit further down, e.g. d = 0 gives whole + 0.15, 0.35 …
            // 0.95.
            for (int k = 1; k < 10; k += 2)
                values.push_back(whole + (k + 0.5) * std::pow(10.0, -d - 1));
        }
    }
    for (double v : values) {
        for (int d = 0; d <= 18; ++d)
            ASSERT_TRUE(SameEverywhere(v, d));
    }
    // A large sample: any double, amounts of the sheets' size, amounts of two or three decimals
    // and halves of them, and numbers of 16 digits ending in 5 scaled anywhere.
    std::mt19937_64 random(45);
    std::uniform_real_distribution<double> amount(-1e7, 1e7);
    for (int i = 0; i < 60000; ++i) {
        const int d = i % 6;
        const std::uint64_t bits = random();
        // any bit pattern now and then (the far ones make texts of hundreds of digits), else
        // any double of up to 20 digits either side of the point
        ASSERT_TRUE(SameNumber(i % 16 == 0 ? std::bit_cast<double>(bits)
                                           : std::ldexp(double(bits >> 11), int(bits % 133) - 119),
                               d));
        const double a = amount(random);
        ASSERT_TRUE(SameNumber(a, d));
        ASSERT_TRUE(SameNumber(std::round(a * 1000) / 1000, d));
        // A two-decimal amount plus 0.005 lands on or next to a half at 2 decimals.
        ASSERT_TRUE(SameNumber(std::round(a * 100) / 100 + 0.005, 2));
        // Gives 16-digit integers ending in 5, from 1000000000000005 to 9999999999999995, then
        // scaled by a power of ten from -20 to 20.
        const auto sixteen = std::int64_t(random() % 900000000000000) * 10 + 1000000000000005;
        ASSERT_TRUE(SameNumber(double(sixteen) * std::pow(10.0, int(random() % 41) - 20), d));
    }
}
