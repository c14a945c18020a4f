// The sports facility sheet's calculation inputs and results, bound to its boxes by name.
#include "buildingsheets/k8/K8Lines.h"

namespace {

using In = K8::Input;
using Out = K8::Result;

// edTotalSurf is an input so that the band can follow the whole facility's area. The band ticks
// cb801 to cb805 are not inputs.
constexpr Bound<In> kInputs[] = {
    {"ed803", &In::ed803}, {"ed804", &In::ed804},
    {"ed806", &In::ed806}, {"edTotalSurf", &In::edTotalSurf},
    {"cb806", &In::cb806}, {"cb807", &In::cb807},
    {"cb808", &In::cb808}, {"cb809", &In::cb809},
    {"cb810", &In::cb810}, {"cb811", &In::cb811},
    {"cb812", &In::cb812}, {"edAdeiaDate", &In::edAdeiaDate},
    {"cb813", &In::cb813}, {"ed821", &In::ed821},
    {"ed822", &In::ed822},
};

// The band ticks cb801 to cb805 are results, so each calculation replaces whatever tick the user
// set. ed824, the value, has no entry here.
constexpr Bound<Out> kResults[] = {
    {"ed801", &Out::ed801}, {"ed802", &Out::ed802}, {"ed805", &Out::ed805}, {"ed807", &Out::ed807},
    {"ed808", &Out::ed808}, {"ed809", &Out::ed809}, {"cb801", &Out::cb801}, {"cb802", &Out::cb802},
    {"cb803", &Out::cb803}, {"cb804", &Out::cb804}, {"cb805", &Out::cb805}, {"ed810", &Out::ed810},
    {"ed811", &Out::ed811}, {"ed812", &Out::ed812}, {"ed813", &Out::ed813}, {"ed814", &Out::ed814},
    {"ed815", &Out::ed815}, {"ed816", &Out::ed816}, {"ed817", &Out::ed817}, {"ed818", &Out::ed818},
    {"ed819", &Out::ed819}, {"ed820", &Out::ed820}, {"ed823", &Out::ed823},
};

} // namespace

std::span<const Bound<In>> K8Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K8Sheet::Results() {
    return kResults;
}

// As with the other sheets, the starting price and the valuation date are written into the
// caller's Input before the calculation runs.
K8::Result K8Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K8::Calculate(in);
}
