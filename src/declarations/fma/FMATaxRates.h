#pragma once

#include <array>

// The transfer tax's rates and amounts, all in one table.

namespace FmaTax {

// The first-residence exemption for one kind of property. Children always bring the married
// amount; one or two children add perChild each, three or more add threeOrMoreBase plus
// perChildFromThird for each child after the second.
struct FirstResidenceAmounts {
    double single;
    double married;
    double perChild;
    double threeOrMoreBase;
    double perChildFromThird;
};

struct TaxTable {
    // Per cent, indexed by the fire-brigade flag p: entry p up to the step, entry p + 1 above.
    std::array<double, 3> rates;
    std::array<double, 3> smallIslandRates;
    double step;
    double municipalPercent; // on the transfer tax

    FirstResidenceAmounts dwelling;
    FirstResidenceAmounts plot;

    // Agricultural land, not a young farmer: no exemption from this value per stremma on; the
    // area counts up to areaCap, the value per stremma up to valueCap.
    double farmValueLimit;
    double farmAreaCap;
    double farmValueCap;
    // A young farmer: the area up to youngAreaCap less the earlier area; youngShare of the
    // land's value, at most youngLimit less the earlier value.
    double youngAreaCap;
    double youngShare;
    double youngLimit;
};

inline constexpr TaxTable kTaxTable{
    .rates = {3, 3, 3},
    .smallIslandRates = {1.8, 1.8, 1.8},
    .step = 20000,
    .municipalPercent = 3,
    .dwelling = {.single = 200000,
                 .married = 250000,
                 .perChild = 25000,
                 .threeOrMoreBase = 50000,
                 .perChildFromThird = 30000},
    .plot = {.single = 50000,
             .married = 100000,
             .perChild = 10000,
             .threeOrMoreBase = 20000,
             .perChildFromThird = 15000},
    .farmValueLimit = 3601,
    .farmAreaCap = 50,
    .farmValueCap = 1800,
    .youngAreaCap = 120,
    .youngShare = 0.75,
    .youngLimit = 528500,
};

} // namespace FmaTax
