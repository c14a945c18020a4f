#include <gtest/gtest.h>

#include "declarations/scales/KinshipScales.h"

// The kinship categories' scales and the first-residence exemption that the gift and the
// inheritance taxes share.

using KinshipScales::kTable;

TEST(KinshipScales, EachBandStartsWhereTheOneBelowEnds) {
    for (int c = 0; c < int(kTable.categories.size()); ++c) {
        const KinshipScales::Scale& scale = kTable.categories[c];
        EXPECT_EQ(scale[0].base, 0) << "category " << c + 1;
        for (size_t b = 1; b < scale.size(); ++b) {
            const auto& below = scale[b - 1];
            EXPECT_GT(scale[b].from, below.from) << "category " << c + 1 << ", band " << b;
            EXPECT_DOUBLE_EQ(scale[b].base,
                             below.base + (scale[b].from - below.from) * below.percent / 100)
                << "category " << c + 1 << ", band " << b;
        }
    }
}

TEST(KinshipScales, TaxOfEachCategoryAtItsBandLimits) {
    const struct {
        int category;
        double amount;
        bool nisia;
        double tax;
    } cases[] = {
        {1, 150000, false, 0},     {1, 200000, false, 500},   {1, 300000, false, 1500},
        {1, 600000, false, 16500}, {1, 700000, false, 26500}, {1, 700000, true, 15900},
        {1, 150000, true, 0},      {2, 30000, false, 0},      {2, 100000, false, 3500},
        {2, 300000, false, 23500}, {2, 400000, false, 43500}, {2, 400000, true, 43500},
        {3, 6000, false, 0},       {3, 72000, false, 13200},  {3, 267000, false, 71700},
        {3, 300000, false, 84900}, {3, 300000, true, 84900},  {1, -5000, false, 0},
        {0, 700000, false, 0},     {4, 700000, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(KinshipScales::TaxScale(c.category, c.amount, {.nisia = c.nisia}), c.tax)
            << "category " << c.category << ", " << c.amount << (c.nisia ? ", island" : "");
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
    for (const auto& c : cases)
        EXPECT_EQ(KinshipScales::FirstResidenceExemption(c.married, c.children), c.amount)
            << (c.married ? "married, " : "unmarried, ") << c.children << " children";
}
