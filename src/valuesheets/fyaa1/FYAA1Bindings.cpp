// The dwelling sheet's calculation inputs and results, bound to its boxes by name.
#include "valuesheets/fyaa1/FYAA1Lines.h"

namespace {

using In = Fyaa1::Input;
using Out = Fyaa1::Result;

// Each entry maps a box name to an Input member. At<> entries bind a box to one element of an
// array member, for example cbC to floors[Third].
constexpr Bound<In> kInputs[] = {
    {"cb102", &In::cb102},
    {"cb103", &In::cb103},
    {"cb104", &In::cb104},
    {"cb105", &In::cb105},
    Bound<In>::At<&In::floors>("cbYpogeio", Fyaa1::Basement),
    Bound<In>::At<&In::floors>("cbIsogeio", Fyaa1::Ground),
    Bound<In>::At<&In::floors>("cbA", Fyaa1::First),
    Bound<In>::At<&In::floors>("cbB", Fyaa1::Second),
    Bound<In>::At<&In::floors>("cbC", Fyaa1::Third),
    Bound<In>::At<&In::floors>("cbD", Fyaa1::Fourth),
    Bound<In>::At<&In::floors>("cbE", Fyaa1::Fifth),
    Bound<In>::At<&In::floors>("cbST", Fyaa1::SixthUp),
    {"ed107", &In::ed107},
    {"edMikti", &In::edMikti},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb108", &In::cb108},
    {"edAdeiaDate", &In::adeiaDate},
    {"cb116", &In::cb116},
    {"cb117", &In::cb117},
    {"cb118", &In::cb118},
    {"ed118", &In::ed118},
    {"cb119", &In::cb119},
    Bound<In>::At<&In::stages>("cbApop1", 0),
    Bound<In>::At<&In::stages>("cbApop2", 1),
    Bound<In>::At<&In::stages>("cbApop3", 2),
    Bound<In>::At<&In::stages>("cbApop4", 3),
    Bound<In>::At<&In::stages>("cbApop5", 4),
    {"cb121", &In::cb121},
    {"cb122", &In::cb122},
    {"cb123", &In::cb123},
    {"cb124", &In::cb124},
    {"cb125", &In::cb125},
    {"cb126", &In::cb126},
    {"cb127", &In::cb127},
};

// These are written back to the boxes after each calculation. cb109 to cb114 and cbApop1 to
// cbApop5 are results too, so the calculation ticks the area band and rewrites the stage boxes.
// ed107 and ed118 are both read and written: ed107 is replaced by 0.9 × the gross area when one is
// given, and ed118 is dropped to 0 when cb118 is unticked.
constexpr Bound<Out> kResults[] = {
    {"ed101", &Out::ed101},
    {"ed102", &Out::ed102},
    {"ed103", &Out::ed103},
    {"ed104", &Out::ed104},
    {"ed105", &Out::ed105},
    {"edSE1", &Out::edSE1},
    {"ed106", &Out::ed106},
    {"ed107", &Out::ed107},
    {"ed108", &Out::ed108},
    Bound<Out>::At<&Out::bands>("cb109", 0),
    Bound<Out>::At<&Out::bands>("cb110", 1),
    Bound<Out>::At<&Out::bands>("cb111", 2),
    Bound<Out>::At<&Out::bands>("cb112", 3),
    Bound<Out>::At<&Out::bands>("cb113", 4),
    Bound<Out>::At<&Out::bands>("cb114", 5),
    Bound<Out>::At<&Out::bandValues>("ed109", 0),
    Bound<Out>::At<&Out::bandValues>("ed110", 1),
    Bound<Out>::At<&Out::bandValues>("ed111", 2),
    Bound<Out>::At<&Out::bandValues>("ed112", 3),
    Bound<Out>::At<&Out::bandValues>("ed113", 4),
    Bound<Out>::At<&Out::bandValues>("ed114", 5),
    {"edPalaiotita", &Out::palaiotita},
    {"ed115", &Out::ed115},
    {"ed116", &Out::ed116},
    {"ed117", &Out::ed117},
    {"ed118", &Out::ed118},
    {"ed119", &Out::ed119},
    {"ed120", &Out::ed120},
    Bound<Out>::At<&Out::stages>("cbApop1", 0),
    Bound<Out>::At<&Out::stages>("cbApop2", 1),
    Bound<Out>::At<&Out::stages>("cbApop3", 2),
    Bound<Out>::At<&Out::stages>("cbApop4", 3),
    Bound<Out>::At<&Out::stages>("cbApop5", 4),
    {"ed121", &Out::ed121},
    {"ed122", &Out::ed122},
    {"ed123", &Out::ed123},
    {"ed124", &Out::ed124},
    {"ed125", &Out::ed125},
    {"ed126", &Out::ed126},
    {"ed127", &Out::ed127},
};

} // namespace

std::span<const Bound<In>> Fyaa1Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> Fyaa1Sheet::Results() {
    return kResults;
}

// The zone coefficients and the valuation date, which no box binds, come from the common data
// before the calculation runs.
Fyaa1::Result Fyaa1Sheet::Compute(Input& in, const FyaaCommon& common) {
    in.TZ = common.zone.TZ;
    in.SE = common.zone.SE;
    in.TSAO = common.zone.TSAO;
    in.calcDate = common.calcDate;
    return Fyaa1::Calculate(in);
}
