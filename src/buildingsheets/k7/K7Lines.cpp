/*
 * Declares the K7 sheet's boxes in screen order as one constexpr table over three tabs. The table
 * holds the starting cost line, the area block, the two equipment factors, and then the five
 * completion factors, the age, the conditions block and the value. Each box gives its name on
 * screen, its record field in KapaLayout::K7, its kind and its decimals. Number boxes are entered
 * by the user, Result boxes show the calculation, and Tab, Heading and Row entries only carry
 * text. Inputs and results are bound by name, so each name must match the bindings.
 */
#include "K7Lines.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaLines.h"
#include "core/records/KapaLayout.h"

namespace {

namespace F = KapaLayout::K7;
namespace C = KapaFactors;
namespace L = KapaLines;
using L::Factor;
using L::Join;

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

// Join puts the pieces together in argument order, which is also the order on screen. Each Factor
// line makes three boxes: a tick, a box named with an "S" that shows its coefficient and has no
// record field, and the result box. The coefficients come from K7Calc and KapaFactors, so the box
// shows the same number the calculation multiplies by.
constexpr auto kLines = Join(
    L::StartCost("ed701", F::ed701, "ed702", F::ed702), std::to_array(kAreas),
    Factor("cb701", L::kAirConditioning, F::cb701, "ed712S", K7::kEquipment[0], "ed712", F::ed712),
    Factor("cb702", L::kNoCentralHeating, F::cb702, "ed713S", K7::kEquipment[1], "ed713", F::ed713),
    std::to_array<SheetBox>({
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ): τα κτίσματα είναι", .kind = BoxKind::Heading},
    }),
    Factor("cb703", L::kCompletion[0], F::cb703, "ed714S", C::kCompletion[0], "ed714", F::ed714),
    Factor("cb704", L::kCompletion[1], F::cb704, "ed715S", C::kCompletion[1], "ed715", F::ed715),
    Factor("cb705", L::kCompletion[2], F::cb705, "ed716S", C::kCompletion[2], "ed716", F::ed716),
    Factor("cb706", L::kCompletion[3], F::cb706, "ed717S", C::kCompletion[3], "ed717", F::ed717),
    Factor("cb707", L::kCompletion[4], F::cb707, "ed718S", C::kCompletion[4], "ed718", F::ed718),
    L::Age({.years = "ed719",
            .yearsField = F::ed719,
            .factor = "ed720",
            .factorField = F::ed720,
            .scale = L::kAgeScaleTo40}),
    L::Conditions({.check = "cb708",
                   .checkField = F::cb708,
                   .coefficient = "ed721S",
                   .result = "ed721",
                   .resultField = F::ed721,
                   .repair = "ed722",
                   .repairField = F::ed722,
                   .areaCost = "ed723",
                   .areaCostField = F::ed723,
                   .factor = "ed724",
                   .factorField = F::ed724}),
    L::TotalValue("ed725", F::ed725));

} // namespace

// Returns a view of the static table; the frame's SheetBoxes reads it for the lifetime of the
// program.
std::span<const SheetBox> K7Sheet::Boxes() {
    return kLines;
}
