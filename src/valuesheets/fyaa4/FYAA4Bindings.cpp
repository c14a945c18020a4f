// The storage room sheet's calculation inputs and results, bound to its boxes by name.
#include "valuesheets/fyaa4/FYAA4Lines.h"

namespace {

using In = Fyaa4::Input;
using Out = Fyaa4::Result;

constexpr Bound<In> kInputs[] = {
    {"cbIsogeio", &In::cbIsogeio}, {"cbYpogeio", &In::cbYpogeio}, {"cbEis1", &In::cbEis1},
    {"cbEis2", &In::cbEis2},       {"cbEis3", &In::cbEis3},       {"cb406", &In::cb406},
    {"ed407", &In::ed407},         {"cb408", &In::cb408},         {"edAdeiaDate", &In::edAdeiaDate},
    {"cb410", &In::cb410},         {"cb411", &In::cb411},         {"cb412", &In::cb412},
    {"ed412", &In::ed412},         {"cb413", &In::cb413},         {"cb414", &In::cb414},
    {"cb415", &In::cb415},         {"cb416", &In::cb416},         {"cb418", &In::cb418},
    {"cb419", &In::cb419},         {"cb420", &In::cb420},         {"cb421", &In::cb421},
    {"cb422", &In::cb422},
};

constexpr Bound<Out> kResults[] = {
    {"ed401", &Out::ed401},   {"edSE1", &Out::edSE1},
    {"edSE2", &Out::edSE2},   {"edSE3", &Out::edSE3},
    {"ed402", &Out::ed402},   {"cbEis1", &Out::cbEis1},
    {"cbEis2", &Out::cbEis2}, {"cbEis3", &Out::cbEis3},
    {"ed403", &Out::ed403},   {"ed404", &Out::ed404},
    {"ed405", &Out::ed405},   {"ed406", &Out::ed406},
    {"ed408", &Out::ed408},   {"edPalaiotita", &Out::edPalaiotita},
    {"ed409", &Out::ed409},   {"ed410", &Out::ed410},
    {"ed411", &Out::ed411},   {"ed412", &Out::ed412},
    {"ed413", &Out::ed413},   {"ed414", &Out::ed414},
    {"ed415", &Out::ed415},   {"ed416", &Out::ed416},
    {"ed418", &Out::ed418},   {"ed419", &Out::ed419},
    {"ed420", &Out::ed420},   {"ed421", &Out::ed421},
    {"ed422", &Out::ed422},
};

} // namespace

std::span<const Bound<In>> Fyaa4Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> Fyaa4Sheet::Results() {
    return kResults;
}

Fyaa4::Result Fyaa4Sheet::Compute(Input& in, const FyaaCommon& common) {
    in.edTZ = common.zone.TZ;
    in.edSE = common.zone.SE;
    in.calcDate = common.calcDate;
    return Fyaa4::Calculate(in);
}
