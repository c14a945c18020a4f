// The residence sheet's calculation inputs and results, bound to its boxes by name.
#include "buildingsheets/k1/K1Lines.h"

namespace {

using In = K1::Input;
using Out = K1::Result;

// Each entry names a box and the Input member loaded from it. Besides its own block, the list
// holds edTotalSurf and edAdeiaDate from the common boxes. edEkkinisi and calcDate are not loaded
// from boxes; Compute fills them from KapaCommon. ed137 and ed138 are only read, so they appear
// here and not among the results.
constexpr Bound<In> kInputs[] = {
    {"ed103", &In::ed103},
    {"cb101", &In::cb101},
    {"cb102", &In::cb102},
    {"cb103", &In::cb103},
    {"cb104", &In::cb104},
    {"ed106", &In::ed106},
    {"ed108", &In::ed108},
    {"ed112", &In::ed112},
    {"ed113", &In::ed113},
    {"ed115", &In::ed115},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb108", &In::cb108},
    {"cb109", &In::cb109},
    {"cb110", &In::cb110},
    {"cb111", &In::cb111},
    {"cb112", &In::cb112},
    {"cb113", &In::cb113},
    {"cb114", &In::cb114},
    {"cb115", &In::cb115},
    {"cb116", &In::cb116},
    {"cb117", &In::cb117},
    {"cb118", &In::cb118},
    {"cb119", &In::cb119},
    {"cb120", &In::cb120},
    {"cb121", &In::cb121},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb122", &In::cb122},
    {"ed137", &In::ed137},
    {"ed138", &In::ed138},
};

// Each entry names the box a Result member is written back to. cb101 to cb104 are both inputs and
// results, because AreaKind may untick all but the focused box and the boxes must show that.
// ed134, the age in years, is written too. The notice has no box here.
constexpr Bound<Out> kResults[] = {
    {"ed101", &Out::ed101}, {"ed102", &Out::ed102}, {"cb101", &Out::cb101}, {"cb102", &Out::cb102},
    {"cb103", &Out::cb103}, {"cb104", &Out::cb104}, {"ed104", &Out::ed104}, {"ed105", &Out::ed105},
    {"ed107", &Out::ed107}, {"ed109", &Out::ed109}, {"ed110", &Out::ed110}, {"ed111", &Out::ed111},
    {"ed114", &Out::ed114}, {"ed116", &Out::ed116}, {"ed117", &Out::ed117}, {"ed118", &Out::ed118},
    {"cb105", &Out::cb105}, {"cb106", &Out::cb106}, {"cb107", &Out::cb107}, {"ed119", &Out::ed119},
    {"ed120", &Out::ed120}, {"ed121", &Out::ed121}, {"ed122", &Out::ed122}, {"ed123", &Out::ed123},
    {"ed124", &Out::ed124}, {"ed125", &Out::ed125}, {"ed126", &Out::ed126}, {"ed127", &Out::ed127},
    {"ed128", &Out::ed128}, {"ed129", &Out::ed129}, {"ed130", &Out::ed130}, {"ed131", &Out::ed131},
    {"ed132", &Out::ed132}, {"ed133", &Out::ed133}, {"ed134", &Out::ed134}, {"ed135", &Out::ed135},
    {"ed136", &Out::ed136}, {"ed139", &Out::ed139}, {"ed140", &Out::ed140},
};

} // namespace

// Returns a view over the static table, so no copy is made and the view stays valid for the whole
// program.
std::span<const Bound<In>> K1Sheet::Inputs() {
    return kInputs;
}

// Returns a view over the static result table, which lives for the whole program.
std::span<const Bound<Out>> K1Sheet::Results() {
    return kResults;
}

// in is taken by non-const reference, so the caller's Input keeps the starting price and valuation
// date written here before K1::Calculate reads them.
K1::Result K1Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K1::Calculate(in);
}
