/*
 * Declares the K8 sheet's boxes in screen order as one constexpr table over three tabs. The first
 * tab holds the starting cost and the equivalent area, the second the total surface, the size
 * bands and the two equipment factors, and the third the completion factors, the age, the
 * conditions block and the value. Number boxes are entered by the user, Result boxes are filled by
 * the calculation through the bindings' names, and Tab, Heading and Row entries only carry text.
 */
#include "K8Lines.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaLines.h"
#include "core/records/KapaLayout.h"

namespace {

namespace F = KapaLayout::K8;
namespace C = KapaFactors;
namespace L = KapaLines;
using K8::kEquipment;
using L::Factor;
using L::Join;

// Join keeps argument order, so the table reads top to bottom as on screen. L::kTotalSurf comes
// right before the bands it can decide. PlainBands pairs the five tick names with their fields in
// the same order, matching band indexes 0 to 4 in the calculation. ed810 asks the user to carry
// the factor over, but it is a Result box filled from the chosen band. The age caption is spelled
// out here and has to agree with the scale the calculation applies.
constexpr auto kLines = Join(
    std::to_array<SheetBox>({
        {.caption = u"Υ&πολογισμός (Σελ.1)", .kind = BoxKind::Tab},
        {.caption = u"ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΑΝΑ Μ2 ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.caption = u"Τίθεται η ισχύουσα τιμή εκκίνησης (ΕΚ) ελάχιστου κόστους οικοδομής της "
                    u"σχετικής Υπουργικής Απόφασης",
         .kind = BoxKind::Row},
        {.name = "ed801",
         .caption = u"Κόστος εκκίνησης (ΕΚ)",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed801},
        {.name = "ed802",
         .caption = u"Χ 0,80  Χ  1,40 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed802,
         .join = true},
        {.caption = u"ΙΣΟΔΥΝΑΜΗ (ΑΝΗΓΜΕΝΗ) ΕΠΙΦΑΝΕΙΑ", .kind = BoxKind::Heading},
        {.name = "ed803",
         .caption = u"Αναγράψτε το σύνολο των επιφανειών όλων των κτιρίων κυρίων και βοηθητικών "
                    u"καθώς και παρακολουθημάτων αυτών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed803,
         .load = true},
        {.name = "ed804",
         .caption = u"Αναγράψτε τη συνολική επιφάνεια των κολυμβητικών δεξαμενών (*)",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed804,
         .load = true},
        {.name = "ed805",
         .caption = u"Χ  0,80 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed805,
         .join = true},
        {.name = "ed806",
         .caption = u"Αναγράψτε τη συνολική επιφάνεια των γηπέδων τέννις, καλαθοσφαίρισης και "
                    u"πετοσφαίρισης",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed806,
         .load = true},
        {.name = "ed807",
         .caption = u"Χ  0,20 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed807,
         .join = true},
        {.name = "ed808",
         .caption = u"Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed808},
        {.name = "ed809", .kind = BoxKind::Result, .decimals = 2, .field = F::ed809, .join = true},
        {.caption = u"(*) για τις κολυμβητικές δεξαμενές που βρίσκονται σε κλειστό χώρο πέραν της "
                    u"επιφάνειάς τους υπολογίζεται χωριστά και η αξία του κτίσματος",
         .kind = BoxKind::Row},

        {.caption = u"Υπολογισμός (Σελ. 2)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ (ΣΜ)", .kind = BoxKind::Heading},
        L::kTotalSurf,
    }),
    L::PlainBands({"cb801", "cb802", "cb803", "cb804", "cb805"},
                  {F::cb801, F::cb802, F::cb803, F::cb804, F::cb805}),
    std::to_array<SheetBox>({
        {.name = "ed810",
         .caption = u"Μεταφέρετε τον κατά περίπτωση συντελεστή",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed810},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΕΣ ΤΡΟΠΟΥ ΚΑΤΑΣΚΕΥΗΣ ΚΑΙ ΕΞΟΠΛΙΣΜΟΥ (ΣΚΕ)",
         .kind = BoxKind::Heading},
    }),
    Factor("cb806", u"α. Διαθέτει εγκατάσταση κεντρικού κλιματισμού", F::cb806, "ed811S",
           kEquipment[0], "ed811", F::ed811),
    Factor("cb807",
           u"γ. Δεν έχει εγκατάσταση κεντρικής θέρμανσης (καλοριφέρ, θερμοσυσσωρευτές, "
           u"ενδοδαπέδιο σύστημα)",
           F::cb807, "ed812S", kEquipment[1], "ed812", F::ed812),
    std::to_array<SheetBox>({
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ)", .kind = BoxKind::Heading},
    }),
    Factor("cb808", L::kCompletion[0], F::cb808, "ed813S", C::kCompletion[0], "ed813", F::ed813),
    Factor("cb809", L::kCompletion[1], F::cb809, "ed814S", C::kCompletion[1], "ed814", F::ed814),
    Factor("cb810", L::kCompletion[2], F::cb810, "ed815S", C::kCompletion[2], "ed815", F::ed815),
    Factor("cb811", L::kCompletion[3], F::cb811, "ed816S", C::kCompletion[3], "ed816", F::ed816),
    Factor("cb812", L::kCompletion[4], F::cb812, "ed817S", C::kCompletion[4], "ed817", F::ed817),
    L::Age({.years = "ed818",
            .yearsField = F::ed818,
            .factor = "ed819",
            .factorField = F::ed819,
            .scale = u"Συντελεστές ανάλογα με τα χρόνια παλαιότητας:   1 - 5 χρόνια: 0,90    "
                     u"6 - 10 χρόνια: 0,80    11 - 20 χρόνια: 0,70    21 - 30 χρόνια: 0,60    "
                     u"31 - 40 χρόνια: 0,50    41 χρόνια και άνω: 0,40"}),
    L::Conditions({.check = "cb813",
                   .checkField = F::cb813,
                   .coefficient = "ed820S",
                   .result = "ed820",
                   .resultField = F::ed820,
                   .repair = "ed821",
                   .repairField = F::ed821,
                   .areaCost = "ed822",
                   .areaCostField = F::ed822,
                   .factor = "ed823",
                   .factorField = F::ed823}),
    std::to_array<SheetBox>({
        {.caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.name = "ed824",
         .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed824},
    }));

} // namespace

// Returns a view of the static table, which stays valid for the lifetime of the program.
std::span<const SheetBox> K8Sheet::Boxes() {
    return kLines;
}
