// The calculation inputs and results of the sheet for a building of no other category, bound
// to its boxes by name.
#include "buildingsheets/k9/K9Lines.h"

namespace {

using In = K9::Input;
using Out = K9::Result;

// Each entry ties a box name to an Input member, and the names must match those in K9Lines.cpp.
// edEkkinisi and calcDate have no box here because Compute fills them from the common data.
constexpr Bound<In> kInputs[] = {
    {"ed903", &In::ed903},
    {"ed904", &In::ed904},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb906", &In::cb906},
    {"cb907", &In::cb907},
    {"cb908", &In::cb908},
    {"cb909", &In::cb909},
    {"cb910", &In::cb910},
    {"cb911", &In::cb911},
    {"cb912", &In::cb912},
    {"cb913", &In::cb913},
    {"cb914", &In::cb914},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb915", &In::cb915},
    {"ed921", &In::ed921},
    {"ed922", &In::ed922},
};

// These are written back to their boxes. ed924 is not among them: K9Sheet exposes it through Value
// and ValueBox instead. ed921 and ed922 are inputs only.
constexpr Bound<Out> kResults[] = {
    {"ed901", &Out::ed901}, {"ed902", &Out::ed902}, {"ed905", &Out::ed905}, {"ed906", &Out::ed906},
    {"ed907", &Out::ed907}, {"cb901", &Out::cb901}, {"cb902", &Out::cb902}, {"cb903", &Out::cb903},
    {"cb904", &Out::cb904}, {"cb905", &Out::cb905}, {"ed908", &Out::ed908}, {"ed909", &Out::ed909},
    {"ed910", &Out::ed910}, {"ed911", &Out::ed911}, {"ed912", &Out::ed912}, {"ed913", &Out::ed913},
    {"ed914", &Out::ed914}, {"ed915", &Out::ed915}, {"ed916", &Out::ed916}, {"ed917", &Out::ed917},
    {"ed918", &Out::ed918}, {"ed919", &Out::ed919}, {"ed920", &Out::ed920}, {"ed923", &Out::ed923},
};

} // namespace

std::span<const Bound<In>> K9Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K9Sheet::Results() {
    return kResults;
}

// Any starting price or date already in the input is overwritten on every call, so these two
// fields always come from common and never from a box.
K9::Result K9Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K9::Calculate(in);
}
