/*
 * Builds Κ9's box table as a single compile-time array joined from literal rows and
 * helper-generated groups. The order here is the on-screen order, and each Tab row starts a new
 * calculation tab, three in all. Every named box carries its record field from KapaLayout::K9 and
 * its decimals, which is what lets the printed pages read the stored texts. Box names must match
 * those bound in K9Bindings.cpp, or an input never reaches the calculation and a result never
 * reaches its box.
 */
#include "K9Lines.h"

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaLines.h"
#include "core/records/KapaLayout.h"

namespace {

namespace F = KapaLayout::K9;
namespace C = KapaFactors;
namespace L = KapaLines;
using K9::kEquipment;
using L::Factor;
using L::Join;

// Join concatenates the groups in order. Each Factor call takes the check box, its caption, its
// record field, the name of the box beside it that shows the coefficient (e.g. "ed909S"), the
// coefficient itself, then the result box and its field. The coefficients come from kEquipment and
// KapaFactors::kCompletion, the same constants K9Calc multiplies, so the screen and the
// calculation read the same numbers. cb901 to cb905 come from PlainBands, but they are bound as
// results, so the calculation sets them whatever the user ticks. L::kTotalSurf supplies the
// edTotalSurf box that the size band also reads.
constexpr auto kLines = Join(
    std::to_array<SheetBox>({
        {.caption = u"Υ&πολογισμός (Σελ.1)", .kind = BoxKind::Tab},
        {.caption = u"ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΑΝΑ Μ2 ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.caption = u"Τίθεται η ισχύουσα τιμή εκκίνησης (ΕΚ) ελάχιστου κόστους οικοδομής της "
                    u"σχετικής Υπουργικής Απόφασης",
         .kind = BoxKind::Row},
        {.name = "ed901",
         .caption = u"Κόστος εκκίνησης (ΕΚ)",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed901},
        {.name = "ed902",
         .caption = u"Χ  1,40 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed902,
         .join = true},
        {.caption = u"ΙΣΟΔΥΝΑΜΗ (ΑΝΗΓΜΕΝΗ) ΕΠΙΦΑΝΕΙΑ", .kind = BoxKind::Heading},
        {.name = "ed903",
         .caption = u"Αναγράψτε το σύνολο των επιφανειών του ισογείου και των ορόφων καθώς και των "
                    u"κυρίων χώρων του υπογείου",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed903,
         .load = true},
        {.name = "ed904",
         .caption = u"Αναγράψτε το σύνολο των επιφανειών των παρακολουθημάτων και βοηθητικών χώρων "
                    u"(αποθηκών στο υπόγειο και στον ακάλυπτο χώρο του οικοπέδου, μηχανοστασίων "
                    u"λεβητοστασίων, στεγασμένων χώρων στάθμευσης αυτοκινήτων, υπογείων διαδρόμων "
                    u"κυκλοφορίας, απολήξεων κλιμακοστασίων στο δώμα) και πυλωτής",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = F::ed904,
         .load = true},
        {.name = "ed905",
         .caption = u"Χ  0,40 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed905,
         .join = true},
        {.name = "ed906",
         .caption = u"Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed906},
        {.name = "ed907", .kind = BoxKind::Result, .decimals = 2, .field = F::ed907, .join = true},

        {.caption = u"Υπολογισμός (Σελ. 2)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΜΕΓΕΘΟΥΣ (ΣΜ)", .kind = BoxKind::Heading},
        L::kTotalSurf,
    }),
    L::PlainBands({"cb901", "cb902", "cb903", "cb904", "cb905"},
                  {F::cb901, F::cb902, F::cb903, F::cb904, F::cb905}),
    std::to_array<SheetBox>({
        {.name = "ed908",
         .caption = u"Μεταφέρετε τον κατά περίπτωση συντελεστή",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed908},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΕΣ ΤΡΟΠΟΥ ΚΑΤΑΣΚΕΥΗΣ ΚΑΙ ΕΞΟΠΛΙΣΜΟΥ (ΣΚΕ)",
         .kind = BoxKind::Heading},
    }),
    Factor("cb906", u"α. Έχει κυλιόμενες κλίμακες ή κυλιόμενες ράμπες", F::cb906, "ed909S",
           kEquipment[0], "ed909", F::ed909),
    Factor("cb907", u"β. Διαθέτει κεντρικό κλιματισμό", F::cb907, "ed910S", kEquipment[1], "ed910",
           F::ed910),
    Factor("cb908", u"γ. Δεν έχει εγκατάσταση κεντρικής θέρμανσης (καλοριφέρ, ενδοδαπέδιο σύστημα)",
           F::cb908, "ed911S", kEquipment[2], "ed911", F::ed911),
    Factor("cb909",
           u"δ. Το εκτιμώμενο συνολικά κτίριο που έχει περισσότερους από δύο ορόφους δεν έχει "
           u"ανελκυστήρα",
           F::cb909, "ed912S", kEquipment[3], "ed912", F::ed912),
    std::to_array<SheetBox>({
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ)", .kind = BoxKind::Heading},
    }),
    Factor("cb910", L::kCompletion[0], F::cb910, "ed913S", C::kCompletion[0], "ed913", F::ed913),
    Factor("cb911", L::kCompletion[1], F::cb911, "ed914S", C::kCompletion[1], "ed914", F::ed914),
    Factor("cb912", L::kCompletion[2], F::cb912, "ed915S", C::kCompletion[2], "ed915", F::ed915),
    Factor("cb913", L::kCompletion[3], F::cb913, "ed916S", C::kCompletion[3], "ed916", F::ed916),
    Factor("cb914", L::kCompletion[4], F::cb914, "ed917S", C::kCompletion[4], "ed917", F::ed917),
    L::Age({.years = "ed918", .yearsField = F::ed918, .factor = "ed919", .factorField = F::ed919}),
    L::Conditions({.check = "cb915",
                   .checkField = F::cb915,
                   .coefficient = "ed920S",
                   .result = "ed920",
                   .resultField = F::ed920,
                   .repair = "ed921",
                   .repairField = F::ed921,
                   .areaCost = "ed922",
                   .areaCostField = F::ed922,
                   .factor = "ed923",
                   .factorField = F::ed923}),
    std::to_array<SheetBox>({
        {.caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.name = "ed924",
         .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = F::ed924},
    }));

} // namespace

std::span<const SheetBox> K9Sheet::Boxes() {
    // The table is a namespace-scope constant, so the returned span stays valid for the whole run.
    return kLines;
}
