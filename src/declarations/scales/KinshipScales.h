#pragma once

#include <array>

// The tax scales of the three kinship categories, and the first-residence exemption, that the
// gift and the inheritance taxes share. One table: a scale is changed here once for both.

namespace KinshipScales {

// Amounts above `from` pay `base` plus `percent` of what lies above `from`; an amount equal to
// the next band's `from` still falls in this band. Up to the first band's `from` nothing is due.
struct Band {
    double from;
    double base;
    double percent;
};
using Scale = std::array<Band, 3>;

// The first-residence exemption: the single amount, or the married one, plus perChild for each
// of the first childrenAtFirstRate children and perFurtherChild for each child after them.
struct FirstResidenceAmounts {
    double single;
    double married;
    double perChild;
    int childrenAtFirstRate;
    double perFurtherChild;
};

struct Table {
    std::array<Scale, 3> categories; // Α, Β, Γ
    // In place of category Α's scale for an heir who is a minor child of the deceased.
    Scale minorChild;
    // Off the tax of category Α for a gift's beneficiary living on a small island.
    double islandReductionPercent;
    // Off the tax of every category for a disabled heir.
    double disabledReductionPercent;
    FirstResidenceAmounts firstResidence;
};

inline constexpr Table kTable{
    .categories = {{
        {{{150000, 0, 1}, {300000, 1500, 5}, {600000, 16500, 10}}}, // Α
        {{{30000, 0, 5}, {100000, 3500, 10}, {300000, 23500, 20}}}, // Β
        {{{6000, 0, 20}, {72000, 13200, 30}, {267000, 71700, 40}}}, // Γ
    }},
    .minorChild = {{{400000, 0, 1}, {550000, 1500, 5}, {850000, 16500, 10}}},
    .islandReductionPercent = 40,
    .disabledReductionPercent = 10,
    .firstResidence = {.single = 90000,
                       .married = 138000,
                       .perChild = 28000,
                       .childrenAtFirstRate = 2,
                       .perFurtherChild = 42000},
};

// What changes a scale's tax besides the category.
struct ScaleOptions {
    bool nisia = false;      // the gift's beneficiary lives on a small island (category Α only)
    bool minorChild = false; // the heir is a minor child of the deceased (category Α only)
    bool disabled = false;   // the heir is disabled at least 67 %
};

// The tax on amount for category 1 (Α), 2 (Β) or 3 (Γ), as a 6-byte real holds it; nothing for
// any other category.
double TaxScale(int category, double amount, ScaleOptions options = {});

// The first-residence exemption of a beneficiary; no children added for a count of 0 or less.
double FirstResidenceExemption(bool married, int children);

} // namespace KinshipScales
