/*
 * Computes the kinship tax and the first-residence exemption from the single kTable. TaxScale
 * picks a scale by category, or the minor-child scale, and applies it through BandTax. It rounds
 * to a 6-byte real after each step, including after each reduction.
 */
#include "KinshipScales.h"

#include "platform/record/Real48.h"

namespace KinshipScales {

namespace {

double BandTax(const Scale& scale, double amount) {
    // Walks the bands from the highest down, and the first band whose from lies below the amount
    // decides. Example in category Β: 100000 is not above 100000, so it uses the 30000 band and
    // pays 70000×5% = 3500.
    for (auto band = scale.rbegin(); band != scale.rend(); ++band)
        if (amount > band->from)
            return band->base + (amount - band->from) * band->percent / 100;
    return 0;
}

} // namespace

double TaxScale(int category, double amount, ScaleOptions options) {
    // Out-of-range categories give 0 rather than indexing past the table.
    if (category < 1 || category > int(kTable.categories.size()))
        return 0;
    const bool minorChild = category == 1 && options.minorChild;
    const Scale& scale = minorChild ? kTable.minorChild : kTable.categories[category - 1];
    double tax = AsReal48(BandTax(scale, amount));
    if (category == 1 && options.nisia)
        tax = AsReal48(tax - tax * kTable.islandReductionPercent / 100);
    // a tenth taken off as tax x 0.1, one rounding
    if (options.disabled)
        tax = AsReal48(tax - tax * (kTable.disabledReductionPercent / 100));
    return tax;
}

double FirstResidenceExemption(bool married, int children) {
    const FirstResidenceAmounts& a = kTable.firstResidence;
    double e = married ? a.married : a.single;
    if (children > 0) {
        const int first = children < a.childrenAtFirstRate ? children : a.childrenAtFirstRate;
        // Example: married with 3 children gives 138000 + 2×28000 + 1×42000 = 236000.
        e += a.perChild * first + a.perFurtherChild * (children - first);
    }
    return e;
}

} // namespace KinshipScales
