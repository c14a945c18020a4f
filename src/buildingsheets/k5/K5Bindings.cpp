// The farm building and warehouse sheet's calculation inputs and results, bound to its boxes by
// name.
#include "buildingsheets/k5/K5Lines.h"

namespace {

using In = K5::Input;
using Out = K5::Result;

// cbPleist chooses the size table. The band ticks cb501 to cb506a are results, not inputs. Only
// two area boxes feed the calculation: ed503 and ed505.
constexpr Bound<In> kInputs[] = {
    {"ed503", &In::ed503},
    {"ed505", &In::ed505},
    {"cbPleist", &In::cbPleist},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb507", &In::cb507},
    {"cb508", &In::cb508},
    {"cb509", &In::cb509},
    {"cb510", &In::cb510},
    {"cb511", &In::cb511},
    {"cb512", &In::cb512},
    {"cb513", &In::cb513},
    {"cb514", &In::cb514},
    {"cb515", &In::cb515},
    {"cb516", &In::cb516},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb517", &In::cb517},
    {"ed523", &In::ed523},
    {"ed524", &In::ed524},
};

// The seven band ticks, up to cb506a, come back from the calculation. ed520 is the age in whole
// years. ed526 is the value.
constexpr Bound<Out> kResults[] = {
    {"ed501", &Out::ed501},   {"ed502", &Out::ed502}, {"ed504", &Out::ed504},
    {"ed506", &Out::ed506},   {"ed507", &Out::ed507}, {"ed508", &Out::ed508},
    {"cb501", &Out::cb501},   {"cb502", &Out::cb502}, {"cb503", &Out::cb503},
    {"cb504", &Out::cb504},   {"cb505", &Out::cb505}, {"cb506", &Out::cb506},
    {"cb506a", &Out::cb506a}, {"ed509", &Out::ed509}, {"ed510", &Out::ed510},
    {"ed511", &Out::ed511},   {"ed512", &Out::ed512}, {"ed513", &Out::ed513},
    {"ed514", &Out::ed514},   {"ed515", &Out::ed515}, {"ed516", &Out::ed516},
    {"ed517", &Out::ed517},   {"ed518", &Out::ed518}, {"ed519", &Out::ed519},
    {"ed520", &Out::ed520},   {"ed521", &Out::ed521}, {"ed522", &Out::ed522},
    {"ed525", &Out::ed525},   {"ed526", &Out::ed526},
};

} // namespace

std::span<const Bound<In>> K5Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K5Sheet::Results() {
    return kResults;
}

// The starting price and the valuation date always come from common and overwrite what the
// bindings set.
K5::Result K5Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K5::Calculate(in);
}
