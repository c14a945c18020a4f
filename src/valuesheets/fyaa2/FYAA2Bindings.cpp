// The professional-premises sheet's calculation inputs and results, bound to its boxes by name.
#include "valuesheets/fyaa2/FYAA2Lines.h"

namespace {

using In = Fyaa2::Input;
using Out = Fyaa2::Result;

// Each entry ties a box name to the Input member its value is read into. The zone's coefficients
// and the valuation date have no entry, because Compute fills them from FyaaCommon instead.
constexpr Bound<In> kInputs[] = {
    {"cb202", &In::cb202},
    {"cb203", &In::cb203},
    {"cb204", &In::cb204},
    {"cb205", &In::cb205},
    {"cb206", &In::cb206},
    {"cb207", &In::cb207},
    {"cb208", &In::cb208},
    {"cbIsogeio", &In::cbIsogeio},
    {"cbYpogeio", &In::cbYpogeio},
    {"cbOrofos", &In::cbOrofos},
    {"cbAOr", &In::cbAOr},
    {"cbBOr", &In::cbBOr},
    {"cbCOr", &In::cbCOr},
    {"cbDOr", &In::cbDOr},
    {"cbEOr", &In::cbEOr},
    {"cb210", &In::cb210},
    {"cbStatmKato", &In::cbStatmKato},
    {"cbStatmPano", &In::cbStatmPano},
    {"cb212", &In::cb212},
    {"edKB", &In::edKB},
    {"edEpifania", &In::edEpifania},
    {"edPatari", &In::edPatari},
    {"edMikti", &In::edMikti},
    {"cb215", &In::cb215},
    {"edTotalSurf", &In::edTotalSurf},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb223", &In::cb223},
    {"cb224", &In::cb224},
    {"cb225", &In::cb225},
    {"ed225", &In::ed225},
    {"cb226", &In::cb226},
    {"cbApop1", &In::cbApop1},
    {"cbApop2", &In::cbApop2},
    {"cbApop3", &In::cbApop3},
    {"cbApop4", &In::cbApop4},
    {"cbApop5", &In::cbApop5},
    {"cb228", &In::cb228},
    {"cb229", &In::cb229},
    {"cb230", &In::cb230},
    {"cb231", &In::cb231},
    {"cb232", &In::cb232},
    {"cb233", &In::cb233},
    {"cb234", &In::cb234},
    {"cb235", &In::cb235},
};

// Each entry ties a box name to the Result member written back into it. Several names are in both
// tables, so the calculation can overwrite what the user entered. cb210 and cb212 come back ticked
// only on their own floor. The stage boxes come back only for an unfinished building with a Σ.Α.Ο.
// ed225 comes back 0 when cb225 is off. edEpifania is replaced by 0,9 of a gross area, so edMikti
// 100 makes it 90. The value ed236 has no entry here; Value reads it.
constexpr Bound<Out> kResults[] = {
    {"ed201", &Out::ed201},
    {"ed202", &Out::ed202},
    {"ed203", &Out::ed203},
    {"ed204", &Out::ed204},
    {"ed205", &Out::ed205},
    {"ed206", &Out::ed206},
    {"ed207", &Out::ed207},
    {"ed208", &Out::ed208},
    {"edSE1", &Out::edSE1},
    {"ed209", &Out::ed209},
    {"cb210", &Out::cb210},
    {"ed210", &Out::ed210},
    {"edSE2", &Out::edSE2},
    {"edSE3", &Out::edSE3},
    {"edSE4", &Out::edSE4},
    {"ed211", &Out::ed211},
    {"cbStatmKato", &Out::cbStatmKato},
    {"cbStatmPano", &Out::cbStatmPano},
    {"cb212", &Out::cb212},
    {"ed212", &Out::ed212},
    {"edSE5", &Out::edSE5},
    {"cbAOr", &Out::cbAOr},
    {"cbBOr", &Out::cbBOr},
    {"cbCOr", &Out::cbCOr},
    {"cbDOr", &Out::cbDOr},
    {"cbEOr", &Out::cbEOr},
    {"ed213", &Out::ed213},
    {"edEpifania", &Out::edEpifania},
    {"edKB1", &Out::edKB1},
    {"edTotalKB", &Out::edTotalKB},
    {"edEpifania1", &Out::edEpifania1},
    {"edEpifania2", &Out::edEpifania2},
    {"edKB2", &Out::edKB2},
    {"edKB3", &Out::edKB3},
    {"edEpifania3", &Out::edEpifania3},
    {"edEpifania4", &Out::edEpifania4},
    {"edEpifania5", &Out::edEpifania5},
    {"edPatari1", &Out::edPatari1},
    {"ed214", &Out::ed214},
    {"ed215", &Out::ed215},
    {"cb216", &Out::cb216},
    {"cb217", &Out::cb217},
    {"cb218", &Out::cb218},
    {"cb219", &Out::cb219},
    {"cb220", &Out::cb220},
    {"cb221", &Out::cb221},
    {"ed216", &Out::ed216},
    {"ed217", &Out::ed217},
    {"ed218", &Out::ed218},
    {"ed219", &Out::ed219},
    {"ed220", &Out::ed220},
    {"ed221", &Out::ed221},
    {"edPalaiotita", &Out::edPalaiotita},
    {"ed222", &Out::ed222},
    {"ed223", &Out::ed223},
    {"ed224", &Out::ed224},
    {"ed225", &Out::ed225},
    {"ed226", &Out::ed226},
    {"cbApop1", &Out::cbApop1},
    {"cbApop2", &Out::cbApop2},
    {"cbApop3", &Out::cbApop3},
    {"cbApop4", &Out::cbApop4},
    {"cbApop5", &Out::cbApop5},
    {"ed227", &Out::ed227},
    {"ed228", &Out::ed228},
    {"ed229", &Out::ed229},
    {"ed230", &Out::ed230},
    {"ed231", &Out::ed231},
    {"ed232", &Out::ed232},
    {"ed233", &Out::ed233},
    {"ed234", &Out::ed234},
    {"ed235", &Out::ed235},
};

} // namespace

// Returns a view over the static table, so the span stays valid for the program's life.
std::span<const Bound<In>> Fyaa2Sheet::Inputs() {
    return kInputs;
}

// As with Inputs, a view of the static table that stays valid for the program's life.
std::span<const Bound<Out>> Fyaa2Sheet::Results() {
    return kResults;
}

Fyaa2::Result Fyaa2Sheet::Compute(Input& in, const FyaaCommon& common) {
    in.edTZ = common.zone.TZ;
    in.edSE = common.zone.SE;
    in.edTSAO = common.zone.TSAO;
    in.calcDate = common.calcDate;
    return Fyaa2::Calculate(in);
}
