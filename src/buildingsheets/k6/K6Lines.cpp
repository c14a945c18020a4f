/*
 * Builds the Κ6 box table at compile time and joins the start cost, the areas, the categories, the
 * equipment, the size bands, completion, age, conditions and the total into one array in display
 * order. Categories go through a local wrapper around Factor that also stores the auction's
 * factor, so SheetBoxes can swap the coefficient shown when cbPleist changes. The size ticks are
 * optionOnly and are set only by the calculation. The factors shown come from K6Calc.h and
 * KapaFactors, the same constants the calculation multiplies.
 */
#include "K6Lines.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaLines.h"
#include "core/records/KapaLayout.h"

namespace {

namespace F = KapaLayout::K6;
namespace C = KapaFactors;
namespace L = KapaLines;
using Rows3 = L::Rows<3>;
using L::Factor;
using L::Join;

// The equivalent area, then the second tab up to the categories.
constexpr SheetBox kAreas[] = {
    {.caption = u"ΙΣΟΔΥΝΑΜΗ (ΑΝΗΓΜΕΝΗ) ΕΠΙΦΑΝΕΙΑ", .kind = BoxKind::Heading},
    {.name = "ed603",
     .caption = u"Αναγράψτε το σύνολο των επιφανειών των ανεξάρτητων οικίσκων κύριας χρήσης "
                u"(Μπανγκαλόους)",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed603,
     .load = true},
    {.name = "ed604",
     .caption = u"× 1,10 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed604},
    {.name = "ed605",
     .caption = u"Αναγράψτε το σύνολο των επιφανειών του ισογείου και των ορόφων καθώς και κυρίων "
                u"χώρων του υπογείου όλων των κατηγοριών των κτιρίων εκτός των επιφανειών των "
                u"ανεξάρτητων οικίσκων κύριας χρήσης (Μπανγκαλόους)",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed605,
     .load = true},
    {.name = "ed606",
     .caption = u"× 1,00 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed606},
    {.name = "ed607",
     .caption =
         u"Αναγράψτε το σύνολο των επιφανειών των παρακολουθημάτων και βοηθητικών χώρων (αποθηκών "
         u"στο υπόγειο και στον ακάλυπτο χώρο του οικοπέδου, μηχανοστασίων, λεβητοστασίων, "
         u"στεγασμένων χώρων στάθμευσης αυτοκινήτων, υπογείων διαδρόμων κυκλοφορίας, απολήξεων "
         u"κλιμακοστασίων στο δώμα, δεξαμενών βιολογικών καθαρισμών) και πυλωτής",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed607,
     .load = true},
    {.name = "ed608",
     .caption = u"× 0,40 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed608},
    {.name = "ed609",
     .caption = L::kPools,
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed609,
     .load = true},
    {.name = "ed610",
     .caption = u"× 0,40 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed610},
    {.name = "ed611",
     .caption = L::kCourts,
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = F::ed611,
     .load = true},
    {.name = "ed612",
     .caption = u"× 0,10 =",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed612},
    {.name = "ed613",
     .caption = L::kTotalArea,
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = F::ed613},
    {.name = "ed614", .kind = BoxKind::Result, .decimals = 2, .field = F::ed614},
    {.caption = L::kPoolsNote, .kind = BoxKind::Row},
    {.caption = u"Υπολογισμός (Σελ. 2)", .kind = BoxKind::Tab},
    {.caption = L::kEquipmentHeading, .kind = BoxKind::Heading},
    {.name = "cbPleist", .caption = L::kAuction, .kind = BoxKind::Check, .field = F::cbPleist},
    {.caption = u"Α. ΕΙΔΙΚΑ ΓΙΑ ΞΕΝΟΔΟΧΕΙΑ ΜΠΑΝΓΚΑΛΟΟΥΣ ΚΑΙ ΚΑΜΠΙΝΓΚ", .kind = BoxKind::Heading},
};

// The categories' coefficients show the auction's factors while the option holds.
constexpr Rows3 Category(const char* check, const char16_t* caption, int i, BoolField checkField,
                         const char* coefficient, const char* result, NumberTextField resultField) {
    // Factor gives three rows: the check, its coefficient and its result. The coefficient starts
    // with the ordinary category factor at index i.
    Rows3 rows =
        Factor(check, caption, checkField, coefficient, K6::kCategories[i], result, resultField);
    // The middle row, the coefficient box, takes the auction's factor as its alternative. For i =
    // 3, Γ' shows 0,80, or 0,70 with the option.
    rows[1].altConstant = K6::kAuctionCategories[i];
    return rows;
}

// This heading and intro open the equipment factors that apply to every category.
constexpr SheetBox kForAll[] = {
    {.caption = u"Β. ΓΙΑ ΤΟ ΣΥΝΟΛΟ ΤΩΝ ΚΑΤΗΓΟΡΙΩΝ ΤΟΥ ΕΝΤΥΠΟΥ", .kind = BoxKind::Heading},
    {.caption = L::kEquipmentIntro, .kind = BoxKind::Row},
};

// The size bands, which only the calculation ticks, two to a line, and the factor they give.
constexpr SheetBox kSize[] = {
    {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ (ΣΜ)", .kind = BoxKind::Heading},
    L::kTotalSurf,
    {.name = "cb608a",
     .caption = u"μέχρι 500 τ.μ. τότε: 1,00",
     .kind = BoxKind::Check,
     .field = F::cb608a,
     .optionOnly = true},
    {.name = "cb608b",
     .caption = u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε: 0,90",
     .kind = BoxKind::Check,
     .field = F::cb608b,
     .join = true,
     .optionOnly = true},
    {.name = "cb608c",
     .caption = u"πάνω από 1000 τ.μ. και μέχρι 1500 τ.μ. τότε: 0,80",
     .kind = BoxKind::Check,
     .field = F::cb608c,
     .optionOnly = true},
    {.name = "cb608d",
     .caption = u"πάνω από 1500 τ.μ. και μέχρι 2000 τ.μ. τότε: 0,70",
     .kind = BoxKind::Check,
     .field = F::cb608d,
     .join = true,
     .optionOnly = true},
    {.name = "cb608e",
     .caption = u"πάνω από 2000 τ.μ. και μέχρι 3000 τ.μ. τότε: 0,60",
     .kind = BoxKind::Check,
     .field = F::cb608e,
     .optionOnly = true},
    {.name = "cb608f",
     .caption = u"πάνω από 3000 τ.μ. τότε: 0,50",
     .kind = BoxKind::Check,
     .field = F::cb608f,
     .join = true,
     .optionOnly = true},
    {.name = "ed622a",
     .caption = u"Μεταφέρετε τον κατά περίπτωση συντελεστή",
     .kind = BoxKind::Result,
     .decimals = 2},
};

// The order of the runs is the display order. The index given to Category must match the position
// of its check in kCategories and kAuctionCategories, and the equipment and completion constants
// are the ones K6Calc multiplies, so the boxes show what is computed. Age uses the scale captioned
// up to 40 years, matching kAges. ed622a in kSize has no record field, unlike the other results
// here. The coefficient names ending in S must match the bound Result members for their values to
// appear.
constexpr auto kLines = Join(
    L::StartCost("ed601", F::ed601, "ed602", F::ed602), std::to_array(kAreas),
    Category("cb601", u"α. Ανήκουν στην κατηγορία ΠΟΛΥΤΕΛΕΙΑΣ", 0, F::cb601, "ed615S", "ed615",
             F::ed615),
    Category("cb602", u"β. Ανήκουν στην κατηγορία Α'", 1, F::cb602, "ed616S", "ed616", F::ed616),
    Category("cb603", u"γ. Ανήκουν στην κατηγορία Β'", 2, F::cb603, "ed617S", "ed617", F::ed617),
    Category("cb604", u"δ. Ανήκουν στην κατηγορία Γ'", 3, F::cb604, "ed618S", "ed618", F::ed618),
    Category("cb605", u"ε. Ανήκουν στην κατηγορία Δ' και χαμηλότερη", 4, F::cb605, "ed619S",
             "ed619", F::ed619),
    std::to_array(kForAll),
    Factor("cb606", L::kAirConditioning, F::cb606, "ed620S", K6::kEquipment[0], "ed620", F::ed620),
    Factor("cb607", u"β. Έχει περισσότερους από δύο ορόφους και δεν διαθέτει ανελκυστήρα", F::cb607,
           "ed621S", K6::kEquipment[1], "ed621", F::ed621),
    Factor("cb608", L::kNoCentralHeating, F::cb608, "ed622S", K6::kEquipment[2], "ed622", F::ed622),
    std::to_array(kSize),
    std::to_array<SheetBox>({
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ): τα κτίσματα είναι", .kind = BoxKind::Heading},
    }),
    Factor("cb609", L::kCompletion[0], F::cb609, "ed623S", C::kCompletion[0], "ed623", F::ed623),
    Factor("cb610", L::kCompletion[1], F::cb610, "ed624S", C::kCompletion[1], "ed624", F::ed624),
    Factor("cb611", L::kCompletion[2], F::cb611, "ed625S", C::kCompletion[2], "ed625", F::ed625),
    Factor("cb612", L::kCompletion[3], F::cb612, "ed626S", C::kCompletion[3], "ed626", F::ed626),
    Factor("cb613", L::kCompletion[4], F::cb613, "ed627S", C::kCompletion[4], "ed627", F::ed627),
    L::Age({.years = "ed628",
            .yearsField = F::ed628,
            .factor = "ed629",
            .factorField = F::ed629,
            .scale = L::kAgeScaleTo40}),
    L::Conditions({.check = "cb614",
                   .checkField = F::cb614,
                   .coefficient = "ed630S",
                   .result = "ed630",
                   .resultField = F::ed630,
                   .repair = "ed631",
                   .repairField = F::ed631,
                   .areaCost = "ed632",
                   .areaCostField = F::ed632,
                   .factor = "ed633",
                   .factorField = F::ed633}),
    L::TotalValue("ed634", F::ed634));

} // namespace

// The span views a namespace-scope constexpr array, so the boxes outlive every SheetBoxes built
// from them.
std::span<const SheetBox> K6Sheet::Boxes() {
    return kLines;
}
