// The detached house sheet's calculation inputs and results, bound to its boxes by name.
#include "buildingsheets/k2/K2Lines.h"

namespace {

using In = K2::Input;
using Out = K2::Result;

// Binds box names to K2::Input members. It adds edTotalSurf and edAdeiaDate from the common boxes.
// The particular-conditions inputs ed229 and ed230 are read only. Compute sets edEkkinisi and
// calcDate, so they have no entry here. The size checks cb201 to cb206 are absent because the
// calculation sets them itself.
constexpr Bound<In> kInputs[] = {
    {"ed203", &In::ed203},
    {"ed204", &In::ed204},
    {"ed206", &In::ed206},
    {"ed208", &In::ed208},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb207", &In::cb207},
    {"cb208", &In::cb208},
    {"cb209", &In::cb209},
    {"cb210", &In::cb210},
    {"cb211", &In::cb211},
    {"cb212", &In::cb212},
    {"cb213", &In::cb213},
    {"cb214", &In::cb214},
    {"cb215", &In::cb215},
    {"cb216", &In::cb216},
    {"cb217", &In::cb217},
    {"cb218", &In::cb218},
    {"cb219", &In::cb219},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb220", &In::cb220},
    {"ed229", &In::ed229},
    {"ed230", &In::ed230},
};

// Binds result members to the boxes they are written to. cb201 to cb206 are written from the size
// band, and ed226 carries the age in years.
constexpr Bound<Out> kResults[] = {
    {"ed201", &Out::ed201}, {"ed202", &Out::ed202}, {"ed205", &Out::ed205}, {"ed207", &Out::ed207},
    {"ed209", &Out::ed209}, {"ed210", &Out::ed210}, {"ed211", &Out::ed211}, {"cb201", &Out::cb201},
    {"cb202", &Out::cb202}, {"cb203", &Out::cb203}, {"cb204", &Out::cb204}, {"cb205", &Out::cb205},
    {"cb206", &Out::cb206}, {"ed212", &Out::ed212}, {"ed213", &Out::ed213}, {"ed214", &Out::ed214},
    {"ed215", &Out::ed215}, {"ed216", &Out::ed216}, {"ed217", &Out::ed217}, {"ed218", &Out::ed218},
    {"ed219", &Out::ed219}, {"ed220", &Out::ed220}, {"ed221", &Out::ed221}, {"ed222", &Out::ed222},
    {"ed223", &Out::ed223}, {"ed224", &Out::ed224}, {"ed225", &Out::ed225}, {"ed226", &Out::ed226},
    {"ed227", &Out::ed227}, {"ed228", &Out::ed228}, {"ed231", &Out::ed231},
};

} // namespace

// A view over the static table; it stays valid for the whole program.
std::span<const Bound<In>> K2Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K2Sheet::Results() {
    return kResults;
}

// Writes the starting price and valuation date into the caller's Input before K2::Calculate reads
// them.
K2::Result K2Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K2::Calculate(in);
}
