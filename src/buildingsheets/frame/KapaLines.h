#pragma once

#include <array>
#include <cstddef>

#include "buildingsheets/frame/KapaFactors.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTable.h"

// The lines the building sheets from Κ5 on write alike in their box tables, under each kind's
// own box names and record fields: the starting cost, a condition's line, the equipment
// captions, and the last tab (completion, age, particular conditions and the value).
namespace KapaLines {

struct Named {
    const char* name;
    NumberTextField field;
};

// A condition's line: its check box, the coefficient box showing the factor it transfers, and
// the result box that takes it.
struct Factor {
    const char* check;
    BoolField checkField;
    const char* coefficient;
    Named result;
};

inline constexpr const char16_t* kPools =
    u"Αναγράψτε τη συνολική επιφάνεια των κολυμβητικών δεξαμενών (*)";
inline constexpr const char16_t* kCourts =
    u"Αναγράψτε τη συνολική επιφάνεια των γηπέδων τέννις, καλαθοσφαίρισης και πετοσφαίρισης";
inline constexpr const char16_t* kTotalArea = u"Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας";
inline constexpr const char16_t* kPoolsNote =
    u"(*) για τις κολυμβητικές δεξαμενές που βρίσκονται σε κλειστό χώρο πέραν της επιφάνειάς "
    u"τους υπολογίζεται χωριστά και η αξία του κτίσματος";
inline constexpr const char16_t* kEquipmentHeading =
    u"ΣΥΝΤΕΛΕΣΤΕΣ ΤΡΟΠΟΥ ΚΑΤΑΣΚΕΥΗΣ ΚΑΙ ΕΞΟΠΛΙΣΜΟΥ (ΣΚΕ)";
inline constexpr const char16_t* kEquipmentIntro =
    u"Αν το κτίσμα έχει ένα ή περισσότερα από τα επόμενα χαρακτηριστικά μεταφέρετε τους "
    u"αντίστοιχους συντελεστές:";
inline constexpr const char16_t* kAirConditioning =
    u"α. Διαθέτει εγκατάσταση κεντρικού κλιματισμού";
inline constexpr const char16_t* kNoCentralHeating =
    u"γ. Δεν έχει εγκατάσταση κεντρικής θέρμανσης (καλοριφέρ, θερμοσυσσωρευτές, ενδοδαπέδιο "
    u"σύστημα)";

// The factor lines of several conditions, in order.
template <std::size_t N>
constexpr std::array<SheetBox, 3 * N> FactorLines(const std::array<Factor, N>& lines,
                                                  const std::array<const char16_t*, N>& captions,
                                                  const double (&constants)[N]) {
    std::array<SheetBox, 3 * N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[3 * i] = {.name = lines[i].check,
                       .caption = captions[i],
                       .kind = BoxKind::Check,
                       .field = lines[i].checkField};
        rows[3 * i + 1] = {.name = lines[i].coefficient,
                           .kind = BoxKind::Coefficient,
                           .decimals = 2,
                           .constant = constants[i],
                           .join = true};
        rows[3 * i + 2] = {.name = lines[i].result.name,
                           .kind = BoxKind::Result,
                           .decimals = 2,
                           .field = lines[i].result.field,
                           .join = true};
    }
    return rows;
}

// The first tab's start: the starting cost and its raise.
constexpr std::array<SheetBox, 4> StartCost(Named cost, Named raised) {
    return {{
        {.caption = u"Υ&πολογισμός (Σελ.1)", .kind = BoxKind::Tab},
        {.caption = u"ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΑΝΑ Μ2 ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.name = cost.name,
         .caption = u"Τίθεται η ισχύουσα τιμή εκκίνησης (ΕΚ) ελάχιστου κόστους οικοδομής της "
                    u"σχετικής Υπουργικής Απόφασης",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = cost.field},
        {.name = raised.name,
         .caption = u"× 1,40 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = raised.field},
    }};
}

// The last tab's boxes, by the kind's names.
struct LastTab {
    std::array<Factor, KapaFactors::CompletionCount> completion;
    Named years, ageFactor;
    Factor expropriation;
    Named repair, areaCost, particular, value;
};

inline constexpr std::size_t kLastTabRows = 34;

// The last tab: the completion stages, the permit date and the age by the shared scale, the
// expropriation and particular conditions, the value.
constexpr std::array<SheetBox, kLastTabRows> Conditions(const LastTab& t) {
    constexpr std::array<const char16_t*, KapaFactors::CompletionCount> stages = {
        u"αποπερατωμένα ή θεωρούνται από το νόμο αποπερατωμένα",
        u"στο στάδιο αποπεράτωσης του σκελετού",
        u"στο στάδιο αποπεράτωσης των στοιχείων πλήρωσης (πχ. οπτοπλινθοδομές)",
        u"στο στάδιο αποπεράτωσης των επιχρισμάτων",
        u"στο στάδιο αποπεράτωσης των δαπέδων",
    };
    const std::array<SheetBox, 3> opening = {{
        {.caption = u"Υπολογισμός (Σελ 3)", .kind = BoxKind::Tab},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ", .kind = BoxKind::Heading},
        {.caption = u"Μεταφέρετε τον ανάλογο συντελεστή όταν τα κτίσματα είναι:",
         .kind = BoxKind::Row},
    }};
    const std::array<SheetBox, 8> age = {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΠΑΛΑΙΟΤΗΤΑΣ (ΣΠ)", .kind = BoxKind::Heading},
        {.name = "edAdeiaDate",
         .caption = u"Ημερομηνία έκδοσης οικοδομικής άδειας",
         .kind = BoxKind::Date,
         .field = KapaLayout::AdeiaDate,
         .load = true},
        {.name = t.years.name,
         .caption = u"Γράψτε τα χρόνια παλαιότητας",
         .kind = BoxKind::WholeResult,
         .field = t.years.field},
        {.caption = u"1 - 5 χρόνια: 0,90      11 - 20 χρόνια: 0,70      31 - 40 χρόνια: 0,50",
         .kind = BoxKind::Row},
        {.caption = u"6 - 10 χρόνια: 0,80      21 - 30 χρόνια: 0,60      41 χρόνια και άνω: 0,40",
         .kind = BoxKind::Row},
        {.name = t.ageFactor.name,
         .caption = u"Συντελεστής παλαιότητας",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = t.ageFactor.field},
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΕΙΔΙΚΩΝ ΣΥΝΘΗΚΩΝ", .kind = BoxKind::Heading},
        {.caption = u"Μεταφέρετε τον ανάλογο συντελεστή όταν τα κτίσματα έχουν:",
         .kind = BoxKind::Row},
    }};
    const std::array<SheetBox, 5> particular = {{
        {.caption = u"πριν από το χρόνο φορολογίας υποστεί ζημιές, που δεν έχουν αποκατασταθεί:",
         .kind = BoxKind::Row},
        {.name = t.repair.name,
         .caption = u"Κόστος αποκατάστασης ζημιών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = t.repair.field,
         .load = true},
        {.name = t.areaCost.name,
         .caption = u"Επιφάνεια κτισμάτων × κόστος εκκίνησης",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = t.areaCost.field,
         .load = true},
        {.name = t.particular.name,
         .caption = u"Σ. Ειδ. Συνθ. = 1,00 − κόστος αποκατάστασης ζημιών / (επιφάνεια κτισμάτων × "
                    u"κόστος εκκίνησης) =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = t.particular.field},
        {.name = t.value.name,
         .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = t.value.field},
    }};
    constexpr double expropriated[1] = {KapaFactors::kExpropriated};
    return JoinRows(opening, FactorLines(t.completion, stages, KapaFactors::kCompletion), age,
                    FactorLines<1>({t.expropriation}, {u"κηρυχθεί απαλλοτριωτέα"}, expropriated),
                    particular);
}

} // namespace KapaLines
