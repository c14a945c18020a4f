/*
 * Checks the kinship scales shared by the gift and inheritance taxes. The scales are tested three
 * ways: that the band table is consistent, the tax at chosen amounts for each category under the
 * island, minor-child and disabled options, and the first-residence exemption by marriage and
 * children. The expected amounts double as worked examples of these rules.
 */
#include <gtest/gtest.h>

#include "declarations/scales/KinshipScales.h"

// The kinship categories' scales and the first-residence exemption that the gift and the
// inheritance taxes share.

using KinshipScales::kTable;

TEST(KinshipScales, EachBandStartsWhereTheOneBelowEnds) {
    const struct {
        const char* name;
        const KinshipScales::Scale& scale;
    } scales[] = {{"Α", kTable.categories[0]},
                  {"Β", kTable.categories[1]},
                  {"Γ", kTable.categories[2]},
                  {"Α, minor child", kTable.minorChild}};
    // Categories Α, Β, Γ and the minor-child scale for category Α, each a list of bands with from,
    // base and percent.
    for (const auto& [name, scale] : scales) {
        EXPECT_EQ(scale[0].base, 0) << name;
        for (size_t b = 1; b < scale.size(); ++b) {
            const auto& below = scale[b - 1];
            EXPECT_GT(scale[b].from, below.from) << name << ", band " << b;
            // A band's base must equal the tax reached at its start: the band below's base plus
            // its percent of the width between the two starts. The tax is therefore continuous,
            // and a lookup needs only one band. Category 1, for example, goes from 0 at 150000 to
            // 500 at 200000, an average of 1% over those 50000.
            EXPECT_DOUBLE_EQ(scale[b].base,
                             below.base + (scale[b].from - below.from) * below.percent / 100)
                << name << ", band " << b;
        }
    }
}

TEST(KinshipScales, TaxOfEachCategoryAtItsBandLimits) {
    using Options = KinshipScales::ScaleOptions;
    const Options none, island{.nisia = true}, minor{.minorChild = true},
        disabled{.disabled = true};
    const struct {
        const char* what;
        int category;
        double amount;
        Options options;
        double tax;
    } cases[] = {
        {"", 1, 150000, none, 0},
        {"", 1, 200000, none, 500},
        {"", 1, 300000, none, 1500},
        {"", 1, 600000, none, 16500},
        {"", 1, 700000, none, 26500},
        {"island", 1, 700000, island, 15900},
        {"island", 1, 150000, island, 0},
        {"", 2, 30000, none, 0},
        {"", 2, 100000, none, 3500},
        {"", 2, 300000, none, 23500},
        {"", 2, 400000, none, 43500},
        {"island", 2, 400000, island, 43500},
        {"", 3, 6000, none, 0},
        {"", 3, 72000, none, 13200},
        {"", 3, 267000, none, 71700},
        {"", 3, 300000, none, 84900},
        {"island", 3, 300000, island, 84900},
        {"minor child", 1, 400000, minor, 0},
        {"minor child", 1, 500000, minor, 1000},
        {"minor child", 1, 550000, minor, 1500},
        {"minor child", 1, 600000, minor, 4000},
        {"minor child", 1, 850000, minor, 16500},
        {"minor child", 1, 950000, minor, 26500},
        {"minor child", 2, 100000, minor, 3500},
        {"minor child", 3, 72000, minor, 13200},
        {"minor child", 3, 267000, minor, 71700},
        {"disabled", 1, 700000, disabled, 23850},
        {"disabled", 2, 150000, disabled, 7650},
        {"disabled", 3, 72000, disabled, 11880},
        {"disabled", 1, 150000, disabled, 0},
        {"minor child, disabled", 1, 950000, {.minorChild = true, .disabled = true}, 23850},
        {"", 1, -5000, none, 0},
        {"", 0, 700000, none, 0},
        {"", 4, 700000, none, 0},
    };
    // The island option lowers category 1 at 700000 from 26500 to 15900 but leaves categories 2
    // and 3 unchanged. Disabled gives 90% of the plain tax: 26500 becomes 23850, and 13200 becomes
    // 11880. With minor child as well, 26500 is still cut to 23850. A negative amount or a
    // category outside 1 to 3 gives 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(KinshipScales::TaxScale(c.category, c.amount, c.options), c.tax)
            << "category " << c.category << ", " << c.amount << " " << c.what;
}

TEST(KinshipScales, FirstResidenceExemption) {
    const struct {
        bool married;
        int children;
        double amount;
    } cases[] = {
        {false, 0, 90000}, {true, 0, 138000}, {true, 1, 166000},  {true, 2, 194000},
        {true, 3, 236000}, {true, 4, 278000}, {false, 3, 188000}, {true, -1, 138000},
    };
    // Unmarried gives 90000 and married 138000. Each of the first two children adds 28000 (166000,
    // 194000), and the third and fourth add 42000 each (236000, 278000). Unmarried with three
    // children gives 90000+28000+28000+42000 = 188000. Children -1 counts as none.
    for (const auto& c : cases)
        EXPECT_EQ(KinshipScales::FirstResidenceExemption(c.married, c.children), c.amount)
            << (c.married ? "married, " : "unmarried, ") << c.children << " children";
}
