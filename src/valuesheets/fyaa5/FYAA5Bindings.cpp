// The parking-space sheet's calculation inputs and results, bound to its boxes by name.
#include "valuesheets/fyaa5/FYAA5Lines.h"

namespace {

using In = Fyaa5::Input;
using Out = Fyaa5::Result;

// Each entry pairs a box name with the Input member it fills; a box left out here never reaches
// Fyaa5::Calculate. TZ, SE and the valuation date are absent because Compute sets them.
constexpr Bound<In> kInputs[] = {
    {"cbYpogeio", &In::cbYpogeio},
    {"cbIsogeio", &In::cbIsogeio},
    {"cbOrofos", &In::cbOrofos},
    {"cb503", &In::cb503},
    {"cb504", &In::cb504},
    {"ed505", &In::ed505},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb507", &In::cb507},
    {"cb508", &In::cb508},
    {"cb509", &In::cb509},
    {"ed509", &In::ed509},
    {"cb510", &In::cb510},
    {"cb511", &In::cb511},
    {"cb512", &In::cb512},
    {"cb513", &In::cb513},
    {"cb514", &In::cb514},
    {"cb515", &In::cb515},
    {"cb516", &In::cb516},
    {"cb517", &In::cb517},
    {"cb518", &In::cb518},
};

// cb503 and cb504 are in both tables: the calculation clears them when a floor is ticked, and the
// cleared ticks are written back to their boxes. ed505 is absent because the area is only read.
constexpr Bound<Out> kResults[] = {
    {"ed501", &Out::ed501}, {"edSE1", &Out::edSE1},
    {"ed502", &Out::ed502}, {"cb503", &Out::cb503},
    {"ed503", &Out::ed503}, {"cb504", &Out::cb504},
    {"ed504", &Out::ed504}, {"edPalaiotita", &Out::edPalaiotita},
    {"ed506", &Out::ed506}, {"ed507", &Out::ed507},
    {"ed508", &Out::ed508}, {"ed509", &Out::ed509},
    {"ed510", &Out::ed510}, {"ed511", &Out::ed511},
    {"ed512", &Out::ed512}, {"ed513", &Out::ed513},
    {"ed514", &Out::ed514}, {"ed515", &Out::ed515},
    {"ed516", &Out::ed516}, {"ed517", &Out::ed517},
    {"ed518", &Out::ed518},
};

} // namespace

// Both arrays have static storage, so the spans they return stay valid.
std::span<const Bound<In>> Fyaa5Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> Fyaa5Sheet::Results() {
    return kResults;
}

// The zone's TZ and SE and the valuation date overwrite whatever the caller's Input held in those
// fields; the other fields stay as the boxes gave them.
Fyaa5::Result Fyaa5Sheet::Compute(Input& in, const FyaaCommon& common) {
    in.edTZ = common.zone.TZ;
    in.edSE = common.zone.SE;
    in.calcDate = common.calcDate;
    return Fyaa5::Calculate(in);
}
