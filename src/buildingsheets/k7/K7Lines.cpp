#include "K7Lines.h"

#include "buildingsheets/frame/KapaLines.h"

namespace {

namespace F = KapaLayout::K7;
namespace L = KapaLines;

// The equivalent area, then the second tab up to its equipment.
constexpr SheetBox kAreas[] = {
    {.caption = u"ΙΣΟΔΥΝΑΜΗ (ΑΝΗΓΜΕΝΗ) ΕΠΙΦΑΝΕΙΑ", .kind = BoxKind::Heading},
    {.name = "ed703",
     .caption = u"Αναγράψτε το σύνολο των επιφανειών του ισογείου και των ορόφων καθώς και τυχόν "
                u"κυρίων χώρων του υπογείου",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed703,
     .load = true},
    {.name = "ed704",
     .caption = u"Αναγράψτε το σύνολο των επιφανειών των παρακολουθημάτων και βοηθητικών χώρων "
                u"(αποθηκών στο υπόγειο και στον ακάλυπτο χώρο του οικοπέδου, μηχανοστασίων, "
                u"λεβητοστασίων, στεγασμένων χώρων στάθμευσης αυτοκινήτων, υπογείων διαδρόμων "
                u"κυκλοφορίας, απολήξεων κλιμακοστασίων στο δώμα) και πυλωτής",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed704,
     .load = true},
    {.name = "ed705",
     .caption = u"× 0,40 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed705},
    {.name = "ed706",
     .caption = L::kPools,
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed706,
     .load = true},
    {.name = "ed707",
     .caption = u"× 0,60 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed707},
    {.name = "ed708",
     .caption = L::kCourts,
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed708,
     .load = true},
    {.name = "ed709",
     .caption = u"× 0,16 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed709},
    {.name = "ed710",
     .caption = L::kTotalArea,
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed710},
    {.name = "ed711", .kind = BoxKind::Result, .decimals = 2, .field = F::ed711},
    {.caption = L::kPoolsNote, .kind = BoxKind::Row},
    {.caption = u"Υπολογισμός (Σελ. 2)", .kind = BoxKind::Tab},
    {.caption = L::kEquipmentHeading, .kind = BoxKind::Heading},
    {.caption = L::kEquipmentIntro, .kind = BoxKind::Row},
};

constexpr std::array<L::FactorBoxes, K7::EquipmentCount> kEquipment = {{
    {"cb701", F::cb701, "ed712S", {"ed712", F::ed712}},
    {"cb702", F::cb702, "ed713S", {"ed713", F::ed713}},
}};

constexpr auto kLines =
    JoinRows(L::StartCost({"ed701", F::ed701}, {"ed702", F::ed702}), std::to_array(kAreas),
             L::Factors(kEquipment, {L::kAirConditioning, L::kNoCentralHeating}, K7::kEquipment),
             std::to_array<SheetBox>({{.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab}}),
             L::Completion({{
                               {"cb703", F::cb703, "ed714S", {"ed714", F::ed714}},
                               {"cb704", F::cb704, "ed715S", {"ed715", F::ed715}},
                               {"cb705", F::cb705, "ed716S", {"ed716", F::ed716}},
                               {"cb706", F::cb706, "ed717S", {"ed717", F::ed717}},
                               {"cb707", F::cb707, "ed718S", {"ed718", F::ed718}},
                           }},
                           KapaFactors::kBuildingCompletion),
             L::Age({"ed719", F::ed719}, {"ed720", F::ed720}, KapaFactors::kAgeTo40),
             L::Conditions({.expropriation = {"cb708", F::cb708, "ed721S", {"ed721", F::ed721}},
                            .repair = {"ed722", F::ed722},
                            .areaCost = {"ed723", F::ed723},
                            .factor = {"ed724", F::ed724}}),
             L::TotalValue({"ed725", F::ed725}));

} // namespace

std::span<const SheetBox> K7Sheet::Boxes() {
    return kLines;
}
