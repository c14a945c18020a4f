#include "GonikesTax.h"

#include <algorithm>

#include "core/widgets/KVEditsRules.h"
#include "platform/record/Real48.h"

namespace GonikesTax {

namespace {

// A disabled beneficiary's exemption, when larger than the ordinary one: this share of the
// value, at most the cap.
constexpr double kDisabledShare = 0.5;
constexpr double kDisabledCap = 71000;

// An amount box's text; no number counts as 0.
double Amount(const QString& text) {
    return KinshipScales::ReadAmount(text).value_or(0);
}

int Children(const QString& text) {
    return KVEditsRules::IntValue(text.trimmed()).value_or(0);
}

} // namespace

Result CalcTax(const Input& in) {
    Result r;
    if (in.axia.trimmed().isEmpty())
        return r;
    double value = Amount(in.axia);
    if (in.apalFirstYes && in.type == ParentalGift) {
        double exemption = KinshipScales::FirstResidenceExemption(in.eggamos, Children(in.tekna));
        if (in.anapiros)
            exemption = std::max(exemption, std::min(value * kDisabledShare, kDisabledCap));
        value = AsReal48(std::max(0.0, value - exemption));
    }
    static_cast<KinshipScales::Grid&>(r) = KinshipScales::Assess(
        in.katigoria + 1, value, Amount(in.proAxia), Amount(in.proForos), {.nisia = in.nisia});
    r.computed = true;
    return r;
}

} // namespace GonikesTax
