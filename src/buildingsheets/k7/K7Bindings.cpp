// The school buildings' sheet: its calculation's inputs and results, bound to its boxes by name.
#include "buildingsheets/k7/K7Lines.h"

namespace {

using In = K7::Input;
using Out = K7::Result;

// Each entry binds a box name to the Input member it fills. edEkkinisi and calcDate have no entry
// because Compute sets them from the common values.
constexpr Bound<In> kInputs[] = {
    {"ed703", &In::ed703}, {"ed704", &In::ed704}, {"ed706", &In::ed706},
    {"ed708", &In::ed708}, {"cb701", &In::cb701}, {"cb702", &In::cb702},
    {"cb703", &In::cb703}, {"cb704", &In::cb704}, {"cb705", &In::cb705},
    {"cb706", &In::cb706}, {"cb707", &In::cb707}, {"edAdeiaDate", &In::edAdeiaDate},
    {"cb708", &In::cb708}, {"ed722", &In::ed722}, {"ed723", &In::ed723},
};

// Each entry writes a result back into the box with that name. ed725, the value, has no entry
// here; K7Sheet exposes it through Value and ValueBox instead.
constexpr Bound<Out> kResults[] = {
    {"ed701", &Out::ed701}, {"ed702", &Out::ed702}, {"ed705", &Out::ed705}, {"ed707", &Out::ed707},
    {"ed709", &Out::ed709}, {"ed710", &Out::ed710}, {"ed711", &Out::ed711}, {"ed712", &Out::ed712},
    {"ed713", &Out::ed713}, {"ed714", &Out::ed714}, {"ed715", &Out::ed715}, {"ed716", &Out::ed716},
    {"ed717", &Out::ed717}, {"ed718", &Out::ed718}, {"ed719", &Out::ed719}, {"ed720", &Out::ed720},
    {"ed721", &Out::ed721}, {"ed724", &Out::ed724},
};

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Bound<In>> K7Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K7Sheet::Results() {
    return kResults;
}

// Compute writes the two common fields into the caller's Input before it calculates. The Input
// passed in therefore still holds them afterwards.
K7::Result K7Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K7::Calculate(in);
}
