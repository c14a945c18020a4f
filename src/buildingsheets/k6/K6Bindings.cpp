// The calculation inputs and results of the sheet for hotels, hospitals and charitable
// institutions, bound to its boxes by name.
#include "buildingsheets/k6/K6Lines.h"

namespace {

using In = K6::Input;
using Out = K6::Result;

// Each entry pairs a box name in K6Sheet's table with the Input member it fills, so a misspelt
// name binds nothing. edEkkinisi and calcDate have no box here, because Compute takes them from
// the act. cbPleist and edTotalSurf are bound like the rest even though they only steer the
// calculation.
constexpr Bound<In> kInputs[] = {
    {"ed603", &In::ed603}, {"ed605", &In::ed605},       {"ed607", &In::ed607},
    {"ed609", &In::ed609}, {"ed611", &In::ed611},       {"cb601", &In::cb601},
    {"cb602", &In::cb602}, {"cb603", &In::cb603},       {"cb604", &In::cb604},
    {"cb605", &In::cb605}, {"cb606", &In::cb606},       {"cb607", &In::cb607},
    {"cb608", &In::cb608}, {"cbPleist", &In::cbPleist}, {"edTotalSurf", &In::edTotalSurf},
    {"cb609", &In::cb609}, {"cb610", &In::cb610},       {"cb611", &In::cb611},
    {"cb612", &In::cb612}, {"cb613", &In::cb613},       {"edAdeiaDate", &In::edAdeiaDate},
    {"cb614", &In::cb614}, {"ed631", &In::ed631},       {"ed632", &In::ed632},
};

// The results include the coefficient boxes ed615S to ed619S, which show the auction's factors
// when the option is set, and the size ticks cb608a to cb608f, which only the calculation sets.
constexpr Bound<Out> kResults[] = {
    {"ed601", &Out::ed601},   {"ed602", &Out::ed602},   {"ed604", &Out::ed604},
    {"ed606", &Out::ed606},   {"ed608", &Out::ed608},   {"ed610", &Out::ed610},
    {"ed612", &Out::ed612},   {"ed613", &Out::ed613},   {"ed614", &Out::ed614},
    {"ed615S", &Out::ed615S}, {"ed616S", &Out::ed616S}, {"ed617S", &Out::ed617S},
    {"ed618S", &Out::ed618S}, {"ed619S", &Out::ed619S}, {"ed615", &Out::ed615},
    {"ed616", &Out::ed616},   {"ed617", &Out::ed617},   {"ed618", &Out::ed618},
    {"ed619", &Out::ed619},   {"ed620", &Out::ed620},   {"ed621", &Out::ed621},
    {"ed622", &Out::ed622},   {"cb608a", &Out::cb608a}, {"cb608b", &Out::cb608b},
    {"cb608c", &Out::cb608c}, {"cb608d", &Out::cb608d}, {"cb608e", &Out::cb608e},
    {"cb608f", &Out::cb608f}, {"ed622a", &Out::ed622a}, {"ed623", &Out::ed623},
    {"ed624", &Out::ed624},   {"ed625", &Out::ed625},   {"ed626", &Out::ed626},
    {"ed627", &Out::ed627},   {"ed628", &Out::ed628},   {"ed629", &Out::ed629},
    {"ed630", &Out::ed630},   {"ed633", &Out::ed633},
};

} // namespace

std::span<const Bound<In>> K6Sheet::Inputs() {
    return kInputs;
}

std::span<const Bound<Out>> K6Sheet::Results() {
    return kResults;
}

// The input is taken by non-const reference because the act's starting price and valuation date
// are written into it first. The caller therefore sees them in `in` afterwards.
K6::Result K6Sheet::Compute(Input& in, const KapaCommon& common) {
    in.edEkkinisi = common.ekkinisi;
    in.calcDate = common.calcDate;
    return K6::Calculate(in);
}
