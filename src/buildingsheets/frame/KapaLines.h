#pragma once

#include <array>
#include <cstddef>

#include "buildingsheets/frame/KapaFactors.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTable.h"

// The lines that end every building sheet's last tab, under each kind's own box names and
// fields: completion, the permit date and the age, expropriation, particular conditions and the
// value. Each kind joins them to its own lines (JoinRows).
namespace KapaLines {

struct Check {
    const char* name;
    BoolField field;
};
struct Named {
    const char* name;
    NumberTextField field;
};

struct Finish {
    std::array<Check, KapaFactors::CompletionCount> stages;
    std::array<const char*, KapaFactors::CompletionCount> coefficients; // beside each stage
    std::array<Named, KapaFactors::CompletionCount> factors;
    Named age, ageFactor;
    Check expropriated;
    const char* expropriationCoefficient;
    Named expropriation;
    Named repair, areaCost, special, value;
};

inline constexpr const char16_t* kStageCaptions[KapaFactors::CompletionCount] = {
    u"αποπερατωμένα ή θεωρούνται από το νόμο αποπερατωμένα",
    u"στο στάδιο αποπεράτωσης του σκελετού",
    u"στο στάδιο αποπεράτωσης των στοιχείων πλήρωσης (π.χ. οπτοπλινθοδομές)",
    u"στο στάδιο αποπεράτωσης των επιχρισμάτων",
    u"στο στάδιο αποπεράτωσης των δαπέδων",
};

// The headings and stages, the date, age and age factor, and the particular conditions.
inline constexpr std::size_t kFinishRows = 2 + 3 * KapaFactors::CompletionCount + 4 + 1 + 3 + 4;

// A check box, its coefficient and its factor on one line.
constexpr void FactorLine(SheetBox*& at, const Check& check, const char16_t* caption,
                          const char* coefficient, double constant, const Named& factor) {
    *at++ = {.name = check.name, .caption = caption, .kind = BoxKind::Check, .field = check.field};
    *at++ = {.name = coefficient,
             .kind = BoxKind::Coefficient,
             .decimals = 2,
             .constant = constant,
             .join = true};
    *at++ = {.name = factor.name,
             .kind = BoxKind::Result,
             .decimals = 2,
             .field = factor.field,
             .join = true};
}

constexpr SheetBox Result(const Named& box, const char16_t* caption) {
    return {.name = box.name,
            .caption = caption,
            .kind = BoxKind::Result,
            .decimals = 2,
            .field = box.field};
}

constexpr SheetBox Typed(const Named& box, const char16_t* caption) {
    return {.name = box.name,
            .caption = caption,
            .kind = BoxKind::Number,
            .decimals = 2,
            .field = box.field,
            .load = true};
}

// The lines, with the kind's age scale shown as text rows (ageRows).
template <std::size_t AgeRows>
constexpr std::array<SheetBox, kFinishRows + AgeRows>
FinishRows(const Finish& f, const std::array<const char16_t*, AgeRows>& ageRows) {
    std::array<SheetBox, kFinishRows + AgeRows> rows{};
    SheetBox* at = rows.data();
    *at++ = {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ)", .kind = BoxKind::Heading};
    *at++ = {.caption = u"Τα κτίσματα είναι:", .kind = BoxKind::Row};
    for (std::size_t i = 0; i < f.stages.size(); ++i)
        FactorLine(at, f.stages[i], kStageCaptions[i], f.coefficients[i],
                   KapaFactors::kCompletion[i], f.factors[i]);
    *at++ = {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΠΑΛΑΙΟΤΗΤΑΣ (ΣΠ)", .kind = BoxKind::Heading};
    *at++ = {.name = "edAdeiaDate",
             .caption = u"Ημερομηνία έκδοσης οικοδομικής άδειας",
             .kind = BoxKind::Date,
             .field = KapaLayout::AdeiaDate,
             .load = true};
    *at++ = {.name = f.age.name,
             .caption = u"Γράψτε τα χρόνια παλαιότητας",
             .kind = BoxKind::WholeResult,
             .field = f.age.field};
    for (const char16_t* caption : ageRows)
        *at++ = {.caption = caption, .kind = BoxKind::Row};
    *at++ = Result(f.ageFactor, u"Συντελεστής παλαιότητας");
    *at++ = {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΕΙΔΙΚΩΝ ΣΥΝΘΗΚΩΝ", .kind = BoxKind::Heading};
    FactorLine(at, f.expropriated, u"Το ακίνητο έχει κηρυχθεί απαλλοτριωτέο",
               f.expropriationCoefficient, KapaFactors::kExpropriated, f.expropriation);
    *at++ = Typed(f.repair, u"Κόστος αποκατάστασης ζημιών που δεν έχουν αποκατασταθεί");
    *at++ = Typed(f.areaCost, u"Επιφάνεια κτισμάτων Χ κόστος εκκίνησης");
    *at++ = Result(f.special, u"Σ. Ειδ. Συνθ. = 1 - (Κόστος αποκατάστασης ζημιών / (επιφάνεια "
                              u"κτισμάτων Χ κόστος εκκίνησης))");
    *at++ = Result(f.value, u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ");
    if (at != rows.data() + rows.size())
        throw "kFinishRows counts the lines written"; // stops the build
    return rows;
}

} // namespace KapaLines
