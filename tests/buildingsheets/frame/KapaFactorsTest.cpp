#include "buildingsheets/frame/KapaFactors.h"
#include <gtest/gtest.h>

// The factors the building sheets share, without a sheet.

using namespace Qt::StringLiterals;

// Both scales read one table: to 30 years the last band runs on (0,50), to 40 it stops at 40
// and 0,40 follows.
TEST(KapaFactors, AgeByBandsUnlessUnfinished) {
    const struct {
        const char* permit;
        int years;
        double to30, to40;
    } cases[] = {
        {"", 0, 0, 0},
        {"  /  /    ", 0, 0, 0},
        {"01/03/2020", 0, 0, 0},
        {"01/03/2018", 1, 0.90, 0.90},
        {"01/03/2014", 5, 0.90, 0.90},
        {"01/03/2013", 6, 0.80, 0.80},
        {"01/03/2009", 10, 0.80, 0.80},
        {"01/03/2008", 11, 0.70, 0.70},
        {"01/03/1999", 20, 0.70, 0.70},
        {"01/03/1998", 21, 0.60, 0.60},
        {"01/03/1989", 30, 0.60, 0.60},
        {"01/03/1988", 31, 0.50, 0.50},
        {"01/03/1979", 40, 0.50, 0.50},
        {"01/03/1978", 41, 0.50, 0.40},
        {"15/09/1930", 88, 0.50, 0.40},
    };
    constexpr KapaFactors::AgeScale to30{5}, to40{6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permit);
        const QString permit = QString::fromLatin1(c.permit);
        for (const auto& [scale, factor] : {std::pair{to30, c.to30}, std::pair{to40, c.to40}}) {
            SCOPED_TRACE(scale.bands);
            const KapaFactors::Age age = scale.Of(u"2021/03/01"_s, permit, false);
            EXPECT_EQ(age.years, c.years);
            EXPECT_EQ(age.factor, factor);
            const KapaFactors::Age unfinished = scale.Of(u"2021/03/01"_s, permit, true);
            EXPECT_EQ(unfinished.years, 0);
            EXPECT_EQ(unfinished.factor, 0);
        }
    }
}

TEST(KapaFactors, ParticularConditions) {
    const struct {
        double repair, cost, factor;
    } cases[] = {
        {100, 1000, 0.90}, {0, 1000, 1.00}, {2000, 1000, -1.00},   {100, 0, 0},
        {100, -5, 0},      {1, 3, 0.67},    {333.333, 1000, 0.67}, // the repair as its box shows it
    };
    for (const auto& c : cases)
        EXPECT_EQ(KapaFactors::ParticularConditions(c.repair, c.cost), c.factor)
            << c.repair << " / " << c.cost;
}

// The product skips lines of 0 and below, counts nothing entered as 0, and is held as a 6-byte
// real after each product: 11,90 held so is a little below it, so 11,90 × 1,05 = 12,495 shows
// 12,49 where a double would show 12,50.
TEST(KapaFactors, TheValueIsHeldAsASixByteReal) {
    const struct {
        const char* what;
        std::vector<double> lines;
        double value;
    } cases[] = {
        {"nothing", {}, 0},
        {"a product of exactly 1", {1.00, 0, -3}, 0},
        {"zero and negative lines skipped", {1190, 0, -0.5, 2}, 2380},
        {"the tie", {1190, 0.01, 1.05}, 12.49},
        {"another tie: 107,10 × 0,95 = 101,745", {1190, 0.09, 0.95}, 101.74},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KapaFactors::Value(c.lines), c.value) << c.what;
}
