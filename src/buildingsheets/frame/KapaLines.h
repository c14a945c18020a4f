#pragma once

#include <algorithm>
#include <array>

#include "buildingsheets/frame/KapaFactors.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTable.h"

// Rows of the building sheets' box tables: a factor's line, the lines every sheet with the
// same completion stages writes alike, and the joining of blocks of rows into one table, so that a
// sheet's table is its own lines and these, in order.
namespace KapaLines {

template <size_t N> using Rows = std::array<SheetBox, N>;

// A factor's line: its check box with the caption, then beside it the coefficient box showing
// the factor it takes when ticked, and the result box.
constexpr Rows<3> Factor(const char* check, const char16_t* caption, BoolField checkField,
                         const char* coefficient, double constant, const char* result,
                         NumberTextField resultField) {
    return {{{.name = check, .caption = caption, .kind = BoxKind::Check, .field = checkField},
             {.name = coefficient,
              .kind = BoxKind::Coefficient,
              .decimals = 2,
              .constant = constant,
              .join = true},
             {.name = result,
              .kind = BoxKind::Result,
              .decimals = 2,
              .field = resultField,
              .join = true}}};
}

// The completion stages' captions: finished, then the stages frame, infill, plaster, floors.
inline constexpr const char16_t* kCompletion[] = {
    u"αποπερατωμένα ή θεωρούνται από το νόμο αποπερατωμένα",
    u"στο στάδιο αποπεράτωσης του σκελετού",
    u"στο στάδιο αποπεράτωσης των στοιχείων πλήρωσης (π.χ. οπτοπλινθοδομές)",
    u"στο στάδιο αποπεράτωσης των επιχρισμάτων",
    u"στο στάδιο αποπεράτωσης των δαπέδων",
};

// The option of a property from a public auction, which switches the size bands' table.
inline constexpr char16_t kAuction[] =
    u"Το ακίνητο προέρχεται από Δημόσιο αναγκαστικό πλειστηριασμό είτε εκποιείται με τη "
    u"διαδικασία δημόσιου διαγωνισμού αφού προηγουμένως έχει αποκτηθεί από Δημόσιο αναγκαστικό "
    u"πλειστηριασμό";

// The boxes every sheet keeps in the common part: all the buildings' area that chooses the
// size band, and the permit's date.
inline constexpr SheetBox kTotalSurf{
    .name = "edTotalSurf",
    .caption = u"Συνολική ανηγμένη επιφάνεια όλων των κτισμάτων που συμμετέχουν στο συντελεστή "
               u"μεγέθους",
    .kind = BoxKind::Number,
    .decimals = 3,
    .field = KapaLayout::TotalSurf,
    .load = true};
inline constexpr SheetBox kAdeiaDate{.name = "edAdeiaDate",
                                     .caption = u"Ημερομηνία έκδοσης οικοδομικής άδειας",
                                     .kind = BoxKind::Date,
                                     .field = KapaLayout::AdeiaDate,
                                     .load = true};

// The size bands above 500 m² (up to 1000, 1500, 2000, then above, or with the auction up to
// 3000 and above): their own captions and the auction's; the last is the auction's alone.
inline constexpr int UpperBandCount = 5;
inline constexpr const char16_t* kUpperBands[UpperBandCount][2] = {
    {u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,95",
     u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,90"},
    {u"πάνω από 1000 τ.μ. και μέχρι 1500 τ.μ. τότε : 0,90",
     u"πάνω από 1000 τ.μ. και μέχρι 1500 τ.μ. τότε : 0,80"},
    {u"πάνω από 1500 τ.μ. και μέχρι 2000 τ.μ. τότε : 0,85",
     u"πάνω από 1500 τ.μ. και μέχρι 2000 τ.μ. τότε : 0,70"},
    {u"πάνω από 2000 τ.μ. τότε : 0,80", u"πάνω από 2000 τ.μ. και μέχρι 3000 τ.μ. τότε : 0,60"},
    {u"", u"πάνω από 3000 τ.μ. τότε : 0,50"},
};
constexpr Rows<UpperBandCount> UpperBands(std::array<const char*, UpperBandCount> names,
                                          std::array<BoolField, UpperBandCount> fields) {
    Rows<UpperBandCount> rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {.name = names[i],
                   .caption = kUpperBands[i][0],
                   .altCaption = kUpperBands[i][1],
                   .kind = BoxKind::Check,
                   .field = fields[i]};
    return rows;
}

// The size bands of a sheet without the auction's table: up to 500 m², then the bands above
// with their own captions.
inline constexpr int PlainBandCount = 5;
constexpr Rows<PlainBandCount> PlainBands(std::array<const char*, PlainBandCount> names,
                                          std::array<BoolField, PlainBandCount> fields) {
    Rows<PlainBandCount> rows{};
    rows[0] = {.name = names[0],
               .caption = u"μέχρι 500 τ.μ. τότε : 1,00",
               .kind = BoxKind::Check,
               .field = fields[0]};
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i] = {.name = names[i],
                   .caption = kUpperBands[i - 1][0],
                   .kind = BoxKind::Check,
                   .field = fields[i]};
    return rows;
}

// The age lines: the permit's date, the years the calculation gives, the scale (one line, so
// that a sheet's last tab shows its value without scrolling), the factor. The scale shown is
// KapaFactors' unless the sheet has its own.
inline constexpr const char16_t* kAgeScale =
    u"Συντελεστές ανάλογα με τα χρόνια παλαιότητας:   1 - 5 χρόνια: 0,90    6 - 10 χρόνια: 0,80    "
    u"11 - 20 χρόνια: 0,70    21 - 30 χρόνια: 0,60    31 χρόνια και άνω: 0,50";
// The scale of the sheets whose age stops at 41 years and over.
inline constexpr const char16_t* kAgeScaleTo40 =
    u"Συντελεστές ανάλογα με τα χρόνια παλαιότητας:   1 - 5 χρόνια: 0,90    6 - 10: 0,80    "
    u"11 - 20: 0,70    21 - 30: 0,60    31 - 40: 0,50    41 και άνω: 0,40";
struct AgeBoxes {
    const char* years;
    NumberTextField yearsField;
    const char* factor;
    NumberTextField factorField;
    const char16_t* scale = kAgeScale;
};
constexpr Rows<5> Age(AgeBoxes b) {
    return {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΠΑΛΑΙΟΤΗΤΑΣ (ΣΠ)", .kind = BoxKind::Heading},
        kAdeiaDate,
        {.name = b.years,
         .caption = u"Γράψτε τα χρόνια παλαιότητας",
         .kind = BoxKind::WholeResult,
         .field = b.yearsField},
        {.caption = b.scale, .kind = BoxKind::Row},
        {.name = b.factor,
         .caption = u"Συντελεστής παλαιότητας (ΣΠ)",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = b.factorField},
    }};
}

// The particular conditions' lines: to be expropriated, then the unrepaired damage's cost over
// the area's cost and the factor they give.
struct ConditionBoxes {
    const char* check;
    BoolField checkField;
    const char* coefficient;
    const char* result;
    NumberTextField resultField;
    const char* repair;
    NumberTextField repairField;
    const char* areaCost;
    NumberTextField areaCostField;
    const char* factor;
    NumberTextField factorField;
};
constexpr Rows<8> Conditions(ConditionBoxes b) {
    const Rows<3> expropriated =
        Factor(b.check, u"κηρυχθεί απαλλοτριωτέα", b.checkField, b.coefficient,
               KapaFactors::kExpropriated, b.result, b.resultField);
    return {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΕΙΔΙΚΩΝ ΣΥΝΘΗΚΩΝ", .kind = BoxKind::Heading},
        expropriated[0],
        expropriated[1],
        expropriated[2],
        {.caption = u"πριν από το χρόνο φορολογίας έχουν υποστεί ζημιές, που δεν έχουν "
                    u"αποκατασταθεί",
         .kind = BoxKind::Row},
        {.name = b.repair,
         .caption = u"Κόστος αποκατάστασης ζημιών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = b.repairField,
         .load = true},
        {.name = b.areaCost,
         .caption = u"επιφάνεια κτισμάτων × κόστος εκκίνησης",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = b.areaCostField,
         .load = true},
        {.name = b.factor,
         .caption = u"Σ. Ειδ. Συνθ. = 1,00 - κόστος αποκατάστασης / (επιφάνεια × κόστος εκκίνησης)",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = b.factorField},
    }};
}

// The blocks' rows, in order, as one table.
template <size_t... N> constexpr auto Join(const Rows<N>&... blocks) {
    Rows<(N + ...)> out{};
    size_t at = 0;
    ((std::copy(blocks.begin(), blocks.end(), out.begin() + at), at += N), ...);
    return out;
}

// The first tab's start on the sheets that raise the starting cost by 1,40.
constexpr Rows<4> StartCost(const char* cost, NumberTextField costField, const char* raised,
                            NumberTextField raisedField) {
    return {{
        {.caption = u"Υ&πολογισμός (Σελ.1)", .kind = BoxKind::Tab},
        {.caption = u"ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΑΝΑ Μ2 ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading},
        {.name = cost,
         .caption = u"Τίθεται η ισχύουσα τιμή εκκίνησης (ΕΚ) ελάχιστου κόστους οικοδομής της "
                    u"σχετικής Υπουργικής Απόφασης",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = costField},
        {.name = raised,
         .caption = u"× 1,40 =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = raisedField},
    }};
}

// The sheet's value, the frame's total box.
constexpr Rows<1> TotalValue(const char* value, NumberTextField valueField) {
    return {{{.name = value,
              .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
              .kind = BoxKind::Result,
              .decimals = 2,
              .field = valueField}}};
}

// Captions the sheets for hotels and schools share.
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

} // namespace KapaLines
