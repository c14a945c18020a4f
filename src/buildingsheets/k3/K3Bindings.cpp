// The professional premises sheet's calculation inputs and results, bound to its boxes by name.
#include "buildingsheets/k3/K3Lines.h"

namespace {

using In = K3::Input;
using Out = K3::Result;

// The members the calculation reads, each paired with the name of the box that fills it.
// edEkkinisi and calcDate are absent because Compute fills them from the common data. The group
// cb301 to cb304 and the ticks cb308a to cb322 arrive as plain booleans.
constexpr Bound<In> kInputs[] = {
    {"ed303", &In::ed303},
    {"cb301", &In::cb301},
    {"cb302", &In::cb302},
    {"cb303", &In::cb303},
    {"cb304", &In::cb304},
    {"ed308", &In::ed308},
    {"ed312", &In::ed312},
    {"ed315", &In::ed315},
    {"edTotalSurf", &In::edTotalSurf},
    {"cb308a", &In::cb308a},
    {"cb308", &In::cb308},
    {"cb309", &In::cb309},
    {"cb310", &In::cb310},
    {"cb311", &In::cb311},
    {"cb312", &In::cb312},
    {"cb313", &In::cb313},
    {"cb314", &In::cb314},
    {"cb315", &In::cb315},
    {"cb316", &In::cb316},
    {"cb317", &In::cb317},
    {"cb318", &In::cb318},
    {"cb319", &In::cb319},
    {"cb320", &In::cb320},
    {"cb321", &In::cb321},
    {"edAdeiaDate", &In::edAdeiaDate},
    {"cb322", &In::cb322},
    {"ed337", &In::ed337},
    {"ed338", &In::ed338},
};

// The members written back to boxes. The band ticks cb305 to cb307 are here, so the calculation
// sets them and the user's ticks are overwritten. ed340, the value, is not in this list; the sheet
// names it through ValueBox.
constexpr Bound<Out> kResults[] = {
    {"ed301", &Out::ed301},   {"ed302", &Out::ed302}, {"ed304", &Out::ed304},
    {"ed305", &Out::ed305},   {"ed309", &Out::ed309}, {"ed310", &Out::ed310},
    {"ed311", &Out::ed311},   {"ed316", &Out::ed316}, {"ed317", &Out::ed317},
    {"ed318", &Out::ed318},   {"cb305", &Out::cb305}, {"cb306", &Out::cb306},
    {"cb306a", &Out::cb306a}, {"cb307", &Out::cb307}, {"ed319", &Out::ed319},
    {"ed320a", &Out::ed320a}, {"ed320", &Out::ed320}, {"ed321", &Out::ed321},
    {"ed322", &Out::ed322},   {"ed323", &Out::ed323}, {"ed324", &Out::ed324},
    {"ed325", &Out::ed325},   {"ed326", &Out::ed326}, {"ed327", &Out::ed327},
    {"ed328", &Out::ed328},   {"ed329", &Out::ed329}, {"ed330", &Out::ed330},
    {"ed331", &Out::ed331},   {"ed332", &Out::ed332}, {"ed333", &Out::ed333},
    {"ed334", &Out::ed334},   {"ed335", &Out::ed335}, {"ed336", &Out::ed336},
    {"ed339", &Out::ed339},
};

} // namespace

std::span<const Bound<In>> K3Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K3Sheet::Results() {
    return kResults;
}

// in is changed in place. Whatever the bindings left in edEkkinisi and calcDate is overwritten
// from common before K3::Calculate reads it, so the starting price and the date always come from
// the act and never from a box.
K3::Result K3Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K3::Calculate(in);
}
