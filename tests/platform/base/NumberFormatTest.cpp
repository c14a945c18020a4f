#include <cfloat>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/NumberFormat.h"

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
        const int d = c.decimals == 20 ? 15 : c.decimals;
        if (!c.number) { // the huge rows: the digits the text starts with, and it reads back
            const QString fixed = FormatFixed(c.value, d);
            EXPECT_TRUE(fixed.startsWith(QString::fromUtf8(c.fixed))) << c.value;
            double back = 0;
            EXPECT_TRUE(ParseNumber(fixed, &back)) << c.value;
            EXPECT_TRUE(ParseNumber(FormatGeneral(c.value), &back)) << c.value;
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
        double v = -99;
        EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    double v = 0;
    EXPECT_TRUE(ParseNumber(QStringLiteral("0.5"), QLatin1Char('.'), &v));
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(NumberOr(QStringLiteral("x"), 7), 7);
}
