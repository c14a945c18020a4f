/*
 * Turns the detail rows of one area into what the land picker shows and computes its values from
 * the chosen items. ReadAreaCases reads the rows of an area, BuildArea sorts them by RecType into
 * three lists with their prices, shrink flags and preset items, and ComputeValues looks up the
 * chosen prices. An index out of range, including -1, counts as a price of zero.
 */
#include "DimList_GRules.h"

#include <algorithm>

#include "platform/base/NumberFormat.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

std::vector<AghsCase> ReadAreaCases(Table& ghsd, qint32 area) {
    std::vector<AghsCase> out;
    // The filter is set and cleared inside the lambda, so the table is unfiltered again once the
    // rows are read.
    const auto rows = [&] {
        ghsd.SetFilter(TableFilter({{u"DimCode"_s, FilterOp::Equal, area}}));
        auto r = ghsd.ReadColumns({u"RecType"_s, u"Lektiko1"_s, u"Lektiko2"_s, u"Timi1"_s,
                                   u"Timi2"_s, u"Timi3"_s, u"Timi4"_s});
        ghsd.ClearFilter();
        return r;
    }();
    for (const QVariantList& r : rows) {
        // Columns come in the order requested: RecType, the two text parts joined, then Timi1 to
        // Timi4 at indexes 3 to 6.
        AghsCase c{r[0].toInt(), r[1].toString() + r[2].toString(), {}};
        for (int i = 0; i < 4; ++i)
            c.prices[size_t(i)] = r[3 + i].toDouble();
        out.push_back(c);
    }
    return out;
}

AghsArea BuildArea(const std::vector<AghsCase>& cases) {
    AghsArea a;
    for (const AghsCase& c : cases) {
        // Only RecType 3 keeps all four prices, one per sea distance; types 1 and 2 keep Timi1,
        // and any other type is dropped.
        switch (c.recType) {
        case 1:
            a.aba << c.text;
            a.abaPrices.push_back(c.prices[0]);
            break;
        case 2:
            a.eba1 << c.text;
            a.eba1Prices.push_back(c.prices[0]);
            break;
        case 3:
            a.eba2 << c.text;
            a.eba2Prices.push_back(c.prices);
            break;
        default:
            break;
        }
    }
    // With no starting case the group shrinks and nothing is preset; with exactly one, that case
    // is also preset as item 0.
    if (a.aba.size() <= 1) {
        a.abaShrunk = true;
        if (!a.aba.isEmpty())
            a.preset.aba = 0;
    }
    // With one sea case, only a blank text shrinks the group and presets it; one with text stays a
    // normal group with no preset.
    if (a.eba2.isEmpty()) {
        a.eba2Shrunk = true;
        a.seaShown = false;
    } else if (a.eba2.size() == 1) {
        if (a.eba2[0].trimmed().isEmpty()) {
            a.eba2Shrunk = true;
            a.preset.eba2 = 0;
        }
    } else {
        for (int i = 0; i < a.eba2.size(); ++i) {
            if (a.eba2[i].trimmed().isEmpty()) {
                a.eba2[i] = u"Για το υπόλοιπο του Δ.Δ."_s;
                a.preset.eba2 = i; // the last such case stays chosen
            }
        }
    }
    return a;
}

QStringList SeaDistances() {
    return {u"100 μ."_s, u"101 - 200 μ."_s, u"201 - 500 μ."_s, u"501 - 800 μ."_s};
}

AghsValues ComputeValues(const AghsArea& area, const AghsChoice& choice) {
    // A choice of -1 or one past the list gives 0.0 rather than reading out of range.
    const auto at = [](const std::vector<double>& prices, int i) {
        return i >= 0 && i < int(prices.size()) ? prices[size_t(i)] : 0.0;
    };
    AghsValues v;
    v.aba = at(area.abaPrices, choice.aba);
    const double eba1 = at(area.eba1Prices, choice.eba1);
    double eba2 = 0;
    // The sea index picks one of the four prices of the chosen case; for example eba2 1 and sea 2
    // read eba2Prices[1][2].
    if (choice.eba2 >= 0 && choice.eba2 < int(area.eba2Prices.size()) && choice.sea >= 0 &&
        choice.sea < 4)
        eba2 = area.eba2Prices[size_t(choice.eba2)][size_t(choice.sea)];
    // For example, a road price of 12.5 and a sea price of 9 give 12.5; with neither chosen, both
    // are 0.
    v.eba = std::max(eba1, eba2);
    return v;
}
