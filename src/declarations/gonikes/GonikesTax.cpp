#include "GonikesTax.h"

#include <algorithm>

#include "declarations/scales/DeclAmountRules.h"
#include "platform/record/Real48.h"

namespace GonikesTax {

namespace {

// A disabled beneficiary's exemption, when larger than the ordinary one: this share of the
// value, at most the cap.
constexpr double kDisabledShare = 0.5;
constexpr double kDisabledCap = 71000;

} // namespace

Result CalcTax(const Input& in) {
    Result r;
    if (in.axia.trimmed().isEmpty())
        return r;
    const bool exempt = in.apalFirstYes && in.type == ParentalGift;
    const std::optional<double> axia = KinshipScales::ReadAmount(in.axia);
    const std::optional<double> proAxia = KinshipScales::ReadAmount(in.proAxia);
    const std::optional<double> proForos = KinshipScales::ReadAmount(in.proForos);
    const std::optional<int> tekna =
        exempt ? DeclAmountRules::ReadWhole(in.tekna) : std::optional<int>(0);
    if (!axia || !proAxia || !proForos || !tekna)
        return r; // a text that is no number: no amount
    double value = *axia;
    if (exempt) {
        double exemption = KinshipScales::FirstResidenceExemption(in.eggamos, *tekna);
        if (in.anapiros)
            exemption = std::max(exemption, std::min(value * kDisabledShare, kDisabledCap));
        value = AsReal48(std::max(0.0, value - exemption));
    }
    static_cast<KinshipScales::Grid&>(r) =
        KinshipScales::Assess(in.katigoria + 1, value, *proAxia, *proForos, {.nisia = in.nisia});
    r.computed = true;
    return r;
}

} // namespace GonikesTax
