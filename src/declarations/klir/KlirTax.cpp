/*
 * Computes one heir's tax from the tax tab's texts in a single pass. An empty taxable value gives
 * a result that is not computed. If a text is not a number, the result names the first such box
 * instead. Otherwise the value, less the first-residence exemption when that is asked, goes with
 * the earlier gifts to the kinship scale.
 */
#include "KlirTax.h"

#include <algorithm>
#include <optional>

#include "declarations/scales/DeclAmountRules.h"
#include "platform/record/Real48.h"

using namespace Qt::StringLiterals;

namespace KlirTax {

Result CalcTax(const Input& in) {
    Result r;
    if (in.axia.trimmed().isEmpty())
        return r;
    const std::optional<double> axia = KinshipScales::ReadAmount(in.axia);
    const std::optional<double> proAxia = KinshipScales::ReadAmount(in.proAxia);
    const std::optional<double> proForos = KinshipScales::ReadAmount(in.proForos);
    const std::optional<int> tekna =
        in.apalFirstYes ? DeclAmountRules::ReadWhole(in.tekna) : std::optional<int>(0);
    if (!axia)
        r.notANumber = u"edAxia"_s;
    else if (!proAxia)
        r.notANumber = u"edProAxia"_s;
    else if (!proForos)
        r.notANumber = u"edProForos"_s;
    else if (!tekna)
        r.notANumber = u"edTekna"_s;
    if (!r.notANumber.isEmpty())
        return r;

    double value = *axia;
    if (in.apalFirstYes) {
        const double exemption = KinshipScales::FirstResidenceExemption(in.eggamos, *tekna);
        value = AsReal48(std::max(0.0, value - exemption));
    }
    const KinshipScales::ScaleOptions options{.minorChild = in.anilikos, .disabled = in.anapiros};
    // katigoria runs 0 to 2, so the scale receives category 1 to 3. The sliced assignment fills
    // only the Grid part of the result, leaving computed and notANumber as they were.
    static_cast<KinshipScales::Grid&>(r) =
        KinshipScales::Assess(in.katigoria + 1, value, *proAxia, *proForos, options);
    r.computed = true;
    return r;
}

} // namespace KlirTax
