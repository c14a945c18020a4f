// The plot sheet's calculation inputs and results, bound to its boxes by name.
#include "valuesheets/fyaa3/FYAA3Lines.h"

#include "core/records/FyaaLayout.h"
#include "core/sheets/RecordBoxes.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/record/RecordImage.h"

namespace {

using In = Fyaa3::Input;
using Out = Fyaa3::Result;

// Maps each box name to an Input member. The zone's coefficients (edTZ to edK) are not here,
// because Compute sets them from the zone. edSAO3 and cb315 are also results, so the boxes get
// back the SAO the calculation used (the typed one, or the working one when it is 0) and a 315
// tick cleared by a 314 tick.
constexpr Bound<In> kInputs[] = {
    {"cb303", &In::cb303},   {"cb304", &In::cb304},
    {"cb305", &In::cb305},   {"cb306", &In::cb306},
    {"edKB", &In::edKB},     {"edEpifania", &In::edEpifania},
    {"cb309", &In::cb309},   {"cb310", &In::cb310},
    {"cb311", &In::cb311},   {"cb312", &In::cb312},
    {"cb313", &In::cb313},   {"edTEp", &In::edTEp},
    {"edIsog", &In::edIsog}, {"edTE", &In::edTE},
    {"edSAO3", &In::edSAO3}, {"edK3", &In::edK3},
    {"cb314", &In::cb314},   {"cb315", &In::cb315},
    {"cb316", &In::cb316},   {"edEpifVertIdiokt", &In::edEpifVertIdiokt},
    {"cb318", &In::cb318},   {"ed319", &In::ed319},
};

// Each box the calculation fills is written from the Result member beside it.
constexpr Bound<Out> kResults[] = {
    {"edEpifania6", &Out::edEpifania6},
    {"edSE3", &Out::edSE3},
    {"edSE4", &Out::edSE4},
    {"edSEMeionEna1", &Out::edSEMeionEna1},
    {"edSEMeionEna2", &Out::edSEMeionEna2},
    {"edSAO3", &Out::edSAO3},
    {"edSAO4", &Out::edSAO4},
    {"edEpifania4", &Out::edEpifania4},
    {"edEpifania5", &Out::edEpifania5},
    {"edTZ1", &Out::edTZ1},
    {"edSAO1", &Out::edSAO1},
    {"edTO1", &Out::edTO1},
    {"edSE1", &Out::edSE1},
    {"edK1", &Out::edK1},
    {"ed301", &Out::ed301},
    {"edTO2", &Out::edTO2},
    {"edTO3", &Out::edTO3},
    {"edTO4", &Out::edTO4},
    {"edSAO2", &Out::edSAO2},
    {"edK2", &Out::edK2},
    {"edSEMeionEna", &Out::edSEMeionEna},
    {"edTO5", &Out::edTO5},
    {"edDTO", &Out::edDTO},
    {"ed302", &Out::ed302},
    {"ed303", &Out::ed303},
    {"ed304", &Out::ed304},
    {"ed305", &Out::ed305},
    {"ed306", &Out::ed306},
    {"edKB1", &Out::edKB1},
    {"edTotalKB", &Out::edTotalKB},
    {"edEpifania1", &Out::edEpifania1},
    {"ed307", &Out::ed307},
    {"edKB2", &Out::edKB2},
    {"edKB3", &Out::edKB3},
    {"edEpifania2", &Out::edEpifania2},
    {"edEpifania3", &Out::edEpifania3},
    {"ed308", &Out::ed308},
    {"ed309", &Out::ed309},
    {"ed310", &Out::ed310},
    {"ed311", &Out::ed311},
    {"ed312", &Out::ed312},
    {"ed313", &Out::ed313},
    {"ed314", &Out::ed314},
    {"ed315", &Out::ed315},
    {"cb315", &Out::cb315},
    {"ed316", &Out::ed316},
    {"ed317", &Out::ed317},
    {"ed318", &Out::ed318},
    {"ed320", &Out::ed320},
};

// The working SAO of the valuation date, as the record keeps it (edTSAO).
constexpr NumberTextField kWorkingTsao = FyaaLayout::Working(4);

// Text the number rules cannot read, an empty box included, counts as 0.
double StoredNumber(const RecordImage& image, NumberTextField field) {
    return KVEditsRules::RealValue(image.Get(field)).value_or(0);
}

} // namespace

std::span<const Bound<In>> Fyaa3Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> Fyaa3Sheet::Results() {
    return kResults;
}

// On every call the zone's working values replace whatever the inputs held, before the calculation
// runs.
Fyaa3::Result Fyaa3Sheet::Compute(Input& in, const FyaaCommon& common) {
    in.edTZ = common.zone.TZ;
    in.edSE = common.zone.SE;
    in.edTSAO = common.zone.TSAO;
    in.edSO = common.zone.SO;
    in.edTO = common.zone.TO;
    in.edK = common.zone.K;
    return Fyaa3::Calculate(in);
}

double Fyaa3Sheet::ReloadedSao3(const RecordImage& image) {
    return Fyaa3::ReloadedSao3(StoredNumber(image, FyaaLayout::Fyaa3::edSAO3),
                               StoredNumber(image, kWorkingTsao));
}

// An edSAO3 taken as not typed is written empty, so the record's recalculation uses the working
// SAO of its date instead of the copy stored with it.
void Fyaa3Sheet::Reloaded(RecordImage& image) {
    if (ReloadedSao3(image) == 0.0) // exact: the rule's "not typed"
        RecordBoxes::WriteClean(image, FyaaLayout::Fyaa3::edSAO3, QString());
}
