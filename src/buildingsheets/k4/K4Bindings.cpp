// The car park and industrial building sheet's calculation inputs and results, bound to its
// boxes by name.
#include "buildingsheets/k4/K4Lines.h"

namespace {

using In = K4::Input;
using Out = K4::Result;

// cbPleist is an input because it chooses which size table applies. The band ticks cb401 to cb405a
// are results instead. ed433, the machinery value, is read here and added only after the product.
constexpr Bound<In> kInputs[] = {
    {"ed403", &In::ed403},
    {"ed404", &In::ed404},
    {"ed408", &In::ed408},
    {"ed409", &In::ed409},
    {"cbPleist", &In::cbPleist},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb406", &In::cb406},
    {"cb407", &In::cb407},
    {"cb408", &In::cb408},
    {"cb409", &In::cb409},
    {"cb410", &In::cb410},
    {"cb411", &In::cb411},
    {"cb412", &In::cb412},
    {"cb413", &In::cb413},
    {"cb414", &In::cb414},
    {"cb415", &In::cb415},
    {"cb416", &In::cb416},
    {"cb417", &In::cb417},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb418", &In::cb418},
    {"ed429", &In::ed429},
    {"ed430", &In::ed430},
    {"ed433", &In::ed433},
};

// Both ed432, the building's value, and ed434, the value with machinery, go back to boxes. ed426
// is the age in whole years, taken from an int member.
constexpr Bound<Out> kResults[] = {
    {"ed401", &Out::ed401}, {"ed402", &Out::ed402},   {"ed405", &Out::ed405},
    {"ed406", &Out::ed406}, {"ed407", &Out::ed407},   {"ed410", &Out::ed410},
    {"ed411", &Out::ed411}, {"ed412", &Out::ed412},   {"cb401", &Out::cb401},
    {"cb402", &Out::cb402}, {"cb403", &Out::cb403},   {"cb404", &Out::cb404},
    {"cb405", &Out::cb405}, {"cb405a", &Out::cb405a}, {"ed413", &Out::ed413},
    {"ed414", &Out::ed414}, {"ed415", &Out::ed415},   {"ed416", &Out::ed416},
    {"ed417", &Out::ed417}, {"ed418", &Out::ed418},   {"ed419", &Out::ed419},
    {"ed420", &Out::ed420}, {"ed421", &Out::ed421},   {"ed422", &Out::ed422},
    {"ed423", &Out::ed423}, {"ed424", &Out::ed424},   {"ed425", &Out::ed425},
    {"ed426", &Out::ed426}, {"ed427", &Out::ed427},   {"ed428", &Out::ed428},
    {"ed431", &Out::ed431}, {"ed432", &Out::ed432},   {"ed434", &Out::ed434},
};

} // namespace

std::span<const Bound<In>> K4Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K4Sheet::Results() {
    return kResults;
}

// Overwrites the starting price and the valuation date from common before calculating, so boxes
// never supply them.
K4::Result K4Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K4::Calculate(in);
}
