/*
 * Builds the grid for the gift and inheritance tax tabs. Assess adds the earlier gifts to the
 * value and taxes the sum with TaxScale. It then takes off the earlier gifts' tax and fills rows 1
 * to 7 of a Grid. ShowGrid formats each row for display. ReadAmount reads a box with
 * DeclAmountRules and rounds the result to a 6-byte real, so that typed amounts match the
 * precision of the computed ones.
 */
#include "KinshipGrid.h"

#include <algorithm>

#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"

using namespace Qt::StringLiterals;

namespace KinshipScales {

const std::array<QString, RowCount> kRowTitles = {
    u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ"_s,        u"ΠΡΟΓΕΝΕΣΤΕΡΕΣ ΔΩΡΕΕΣ"_s, QString(),
    u"ΦΟΡΟΛΟΓΗΤΕΑ ΑΞΙΑ"_s,     u"ΚΥΡΙΟΣ ΦΟΡΟΣ"_s,         u"ΦΟΡΟΣ ΠΡΟΓΕΝΕΣΤΕΡΩΝ ΔΩΡΕΩΝ"_s,
    u"ΤΕΛΙΚΟ ΠΟΣΟ ΠΛΗΡΩΜΗΣ"_s,
};

Grid Assess(int category, double value, double earlier, double earlierTax, ScaleOptions options) {
    const double taxable = AsReal48(value + earlier);
    const double tax = TaxScale(category, taxable, options);
    // Example in category Γ: value 50000, earlier 10000, earlierTax 5000 gives taxable 60000, tax
    // (60000−6000)×20% = 10800 and due 5800. Because there are earlier gifts, due is raised to the
    // tax of the value alone, (50000−6000)×20% = 8800.
    double due = AsReal48(std::max(0.0, tax - earlierTax));
    if (earlier > 0 || earlierTax > 0)
        due = std::max(due, TaxScale(category, value, options));

    Grid g;
    // Maps the 1-based Row onto the 0-based array. Row3 is never assigned, so it keeps the zero
    // from rows{}.
    auto cell = [&g](Row row) -> double& { return g.rows[row - 1]; };
    cell(Value) = value;
    cell(Earlier) = earlier;
    cell(Taxable) = taxable;
    cell(Tax) = tax;
    cell(EarlierTax) = earlierTax;
    cell(Due) = due;
    return g;
}

std::optional<double> ReadAmount(const QString& text) {
    const std::optional<double> v = DeclAmountRules::ReadAmount(text);
    return v ? std::optional<double>(AsReal48(*v)) : std::nullopt;
}

std::array<QString, RowCount> ShowGrid(const Grid& g) {
    std::array<QString, RowCount> shown;
    for (int row = 0; row < RowCount; ++row)
        shown[row] = FormatAmountCell(g.rows[row]);
    return shown;
}

} // namespace KinshipScales
