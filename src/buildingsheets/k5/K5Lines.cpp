/*
 * Builds the farm building and warehouse sheet's box table as one compile-time array, in the order
 * the boxes appear over its three calculation tabs. The table is joined from literal runs and the
 * shared row builders of KapaLines: Factor for each check with its coefficient and result,
 * UpperBands for the upper size bands, and Age and Conditions for the closing groups. Each box
 * carries a name, a caption, a kind, its decimals and its record field. The calculation's inputs
 * and results are bound to these same names, so a name changed here must change with them.
 */
#include "K5Lines.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaLines.h"
#include "core/records/KapaLayout.h"

namespace {

namespace F = KapaLayout::K5;
namespace C = KapaFactors;
namespace L = KapaLines;
using L::Factor;
using L::Join;

// Join concatenates the runs in the order written, and that order is the display order. An empty
// Row starts a line, and the boxes after it with join set sit on that line: ed503 with ed504, then
// ed505 with ed506. Only ed503 and ed505 are Number boxes with load set; the rest are Results.
// cb501 and cb502 are written out here, while cb503 to cb506a come from UpperBands, whose name
// list and field list pair up by position and must stay the same length and order. Construction
// takes kConstruction[0] to [4] and completion takes kWorksCompletion[0] to [4], matching the
// checks cb507 to cb511 and cb512 to cb516 in turn.
constexpr auto kLines = Join(
    std::to_array<SheetBox>({
        {.caption = u"Υ&πολογισμός (Σελ.1)", .kind = BoxKind::Tab},
        {.caption = u"ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΑΝΑ Μ2 ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.name = "ed501",
         .caption =
             u"Τίθεται η ισχύουσα τιμή εκκίνησης (ΕΚ) ελάχιστου κόστους οικοδομής της σχετικής "
             u"Υπουργικής Απόφασης",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed501,
         .tabStop = true},
        {.name = "ed502",
         .caption = u"ΕΚ × 1,30 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed502},
        {.caption = u"ΙΣΟΔΥΝΑΜΗ (ΑΝΗΓΜΕΝΗ) ΕΠΙΦΑΝΕΙΑ", .kind = BoxKind::Heading},
        {.caption =
             u"Αναγράψτε την επιφάνεια όλων των κτισμάτων, κυρίων και βοηθητικών, καθώς και των "
             u"παραρτημάτων τους:",
         .kind = BoxKind::Row},
        // Each area typed, times its factor, on one line as on the form.
        {.kind = BoxKind::Row},
        {.name = "ed503",
         .caption = u"α. κλειστών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed503,
         .load = true,
         .join = true},
        {.name = "ed504",
         .caption = u"× 1,00 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed504,
         .join = true},
        {.kind = BoxKind::Row},
        {.name = "ed505",
         .caption = u"β. ανοικτών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed505,
         .load = true,
         .join = true},
        {.name = "ed506",
         .caption = u"× 0,60 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed506,
         .join = true},
        {.name = "ed507",
         .caption = u"Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed507},
        {.name = "cbPleist", .caption = L::kAuction, .kind = BoxKind::Check, .field = F::cbPleist},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ (ΣΜ)", .kind = BoxKind::Heading},
        L::kTotalSurf,
        {.name = "ed508",
         .caption = u"Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed508},
        {.caption = u"Εάν η ισοδύναμη (ανηγμένη) επιφάνεια του κτίσματος είναι:",
         .kind = BoxKind::Row},
        {.name = "cb501",
         .caption = u"μέχρι 60 τ.μ. τότε : 0,70",
         .kind = BoxKind::Check,
         .field = F::cb501},
        {.name = "cb502",
         .caption = u"πάνω από 60 τ.μ. και μέχρι 500 τ.μ. τότε : 1,00",
         .kind = BoxKind::Check,
         .field = F::cb502},
    }),
    L::UpperBands({"cb503", "cb504", "cb505", "cb506", "cb506a"},
                  {F::cb503, F::cb504, F::cb505, F::cb506, F::cb506a}),
    std::to_array<SheetBox>({
        {.name = "ed509",
         .caption = u"Μεταφέρετε τον κατά περίπτωση συντελεστή",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed509},
        {.caption = u"Υπολογισμός (Σελ. 2)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΕΣ ΤΡΟΠΟΥ ΚΑΤΑΣΚΕΥΗΣ ΚΑΙ ΕΞΟΠΛΙΣΜΟΥ (ΣΚΕ)",
         .kind = BoxKind::Heading},
    }),
    Factor("cb507",
           u"α. Είναι κατασκευασμένο από σκελετό (υποστυλώματα και πλάκες) από οπλισμένο σκυρόδεμα",
           F::cb507, "ed510S", C::kConstruction[0], "ed510", F::ed510),
    Factor("cb508", u"β. Είναι προκατασκευασμένο από οποιοδήποτε υλικό", F::cb508, "ed511S",
           C::kConstruction[1], "ed511", F::ed511),
    Factor("cb509",
           u"γ. Είναι κατασκευασμένο με τοίχους φέροντες από οπτόπλινθους (τούβλα), πέτρα με "
           u"συνδετικό κονίαμα ή τσιμεντόλιθους",
           F::cb509, "ed512S", C::kConstruction[2], "ed512", F::ed512),
    Factor("cb510",
           u"δ. Είναι κατασκευασμένο με τοίχους φέροντες από πέτρα χωρίς συνδετικό κονίαμα "
           u"(ξερολιθιές ή λιθοδομές με σκέτη λάσπη) ή ωμόπλινθους",
           F::cb510, "ed513S", C::kConstruction[3], "ed513", F::ed513),
    Factor("cb511",
           u"ε. Έχει στέγη πρόχειρη, δηλ. από σκέτη λαμαρίνα, αμιαντοτσιμέντο, σανίδες ή καλάμια "
           u"(δεν υπάγεται στην περίπτωση αυτή η στέγη που έχει τελική επικάλυψη από φύλλα "
           u"λαμαρίνας ή αμιαντοτσιμέντου πάνω σε μεταλλικό ή ξύλινο ζευκτό)",
           F::cb511, "ed514S", C::kConstruction[4], "ed514", F::ed514),
    std::to_array<SheetBox>({
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ)", .kind = BoxKind::Heading},
    }),
    Factor("cb512", L::kCompletion[0], F::cb512, "ed515S", C::kWorksCompletion[0], "ed515",
           F::ed515),
    Factor("cb513", L::kCompletion[1], F::cb513, "ed516S", C::kWorksCompletion[1], "ed516",
           F::ed516),
    Factor("cb514", L::kCompletion[2], F::cb514, "ed517S", C::kWorksCompletion[2], "ed517",
           F::ed517),
    Factor("cb515", L::kCompletion[3], F::cb515, "ed518S", C::kWorksCompletion[3], "ed518",
           F::ed518),
    Factor("cb516", L::kCompletion[4], F::cb516, "ed519S", C::kWorksCompletion[4], "ed519",
           F::ed519),
    L::Age({.years = "ed520", .yearsField = F::ed520, .factor = "ed521", .factorField = F::ed521}),
    L::Conditions({.check = "cb517",
                   .checkField = F::cb517,
                   .coefficient = "ed522S",
                   .result = "ed522",
                   .resultField = F::ed522,
                   .repair = "ed523",
                   .repairField = F::ed523,
                   .areaCost = "ed524",
                   .areaCostField = F::ed524,
                   .factor = "ed525",
                   .factorField = F::ed525}),
    std::to_array<SheetBox>({
        {.name = "ed526",
         .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed526},
    }));

} // namespace

// The span views a namespace-scope constexpr array, so it never outlives its data and every call
// gives the same boxes in the same order. Callers build the sheet's widgets from it, as TfiK6 does
// with SheetBoxes for its own table.
std::span<const SheetBox> K5Sheet::Boxes() {
    return kLines;
}
