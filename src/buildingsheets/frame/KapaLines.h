#pragma once

#include <array>
#include <cstddef>

#include "buildingsheets/frame/KapaFactors.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTable.h"

// Rows of the building sheets' box tables that several kinds write alike, under each kind's own
// box names and record fields: a factor's line, the completion stages, the age, the particular
// conditions, the size bands, the value, and the captions the later sheets share. A sheet's
// table is its own lines and these, joined in order (JoinRows).
namespace KapaLines {

template <std::size_t N> using Rows = std::array<SheetBox, N>;

struct Named {
    const char* name;
    NumberTextField field;
};

// A factor's line: its check box, the coefficient box showing the factor it takes when ticked,
// and the result box.
struct FactorBoxes {
    const char* check;
    BoolField checkField;
    const char* coefficient;
    Named result;
};

constexpr Rows<3> Factor(const FactorBoxes& b, const char16_t* caption, double constant) {
    return {{{.name = b.check, .caption = caption, .kind = BoxKind::Check, .field = b.checkField},
             {.name = b.coefficient,
              .kind = BoxKind::Coefficient,
              .decimals = 2,
              .constant = constant,
              .join = true},
             {.name = b.result.name,
              .kind = BoxKind::Result,
              .decimals = 2,
              .field = b.result.field,
              .join = true}}};
}

// The factor lines of several conditions, in order.
template <std::size_t N>
constexpr Rows<3 * N> Factors(const std::array<FactorBoxes, N>& lines,
                              const std::array<const char16_t*, N>& captions,
                              const double (&constants)[N]) {
    Rows<3 * N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        const Rows<3> line = Factor(lines[i], captions[i], constants[i]);
        for (std::size_t j = 0; j < 3; ++j)
            rows[3 * i + j] = line[j];
    }
    return rows;
}

// The completion stages on the kind's scale: finished, then frame, infill, plaster, floors.
using CompletionBoxes = std::array<FactorBoxes, KapaFactors::CompletionCount>;
constexpr Rows<1 + 3 * KapaFactors::CompletionCount>
Completion(const CompletionBoxes& boxes, const double (&scale)[KapaFactors::CompletionCount]) {
    constexpr std::array<const char16_t*, KapaFactors::CompletionCount> stages = {
        u"αποπερατωμένα ή θεωρούνται από το νόμο αποπερατωμένα",
        u"στο στάδιο αποπεράτωσης του σκελετού",
        u"στο στάδιο αποπεράτωσης των στοιχείων πλήρωσης (π.χ. οπτοπλινθοδομές)",
        u"στο στάδιο αποπεράτωσης των επιχρισμάτων",
        u"στο στάδιο αποπεράτωσης των δαπέδων",
    };
    // The lead-in on the heading's line, so that a sheet's last tab shows its value without
    // scrolling.
    constexpr Rows<1> heading = {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΑΠΟΠΕΡΑΤΩΣΗΣ (ΣΑΠ): τα κτίσματα είναι", .kind = BoxKind::Heading},
    }};
    return JoinRows(heading, Factors(boxes, stages, scale));
}

// The option of a property from a public auction.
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
constexpr Rows<UpperBandCount> UpperBands(std::array<const char*, UpperBandCount> names,
                                          std::array<BoolField, UpperBandCount> fields) {
    constexpr const char16_t* captions[UpperBandCount][2] = {
        {u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,95",
         u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,90"},
        {u"πάνω από 1000 τ.μ. και μέχρι 1500 τ.μ. τότε : 0,90",
         u"πάνω από 1000 τ.μ. και μέχρι 1500 τ.μ. τότε : 0,80"},
        {u"πάνω από 1500 τ.μ. και μέχρι 2000 τ.μ. τότε : 0,85",
         u"πάνω από 1500 τ.μ. και μέχρι 2000 τ.μ. τότε : 0,70"},
        {u"πάνω από 2000 τ.μ. τότε : 0,80", u"πάνω από 2000 τ.μ. και μέχρι 3000 τ.μ. τότε : 0,60"},
        {u"", u"πάνω από 3000 τ.μ. τότε : 0,50"},
    };
    Rows<UpperBandCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {.name = names[i],
                   .caption = captions[i][0],
                   .altCaption = captions[i][1],
                   .kind = BoxKind::Check,
                   .field = fields[i]};
    return rows;
}

// The age lines: the permit's date, the years the calculation gives, the scale's legend (one
// line, so that a sheet's last tab shows its value without scrolling), the factor.
constexpr Rows<5> Age(Named years, Named factor, const KapaFactors::AgeScale& scale) {
    const char16_t* legend =
        scale.bandCount == KapaFactors::kAgeTo50.bandCount
            ? u"1 - 5 χρόνια: 0,90    6 - 10: 0,80    11 - 20: 0,70    21 - 30: 0,60    "
              u"31 - 40: 0,50    41 - 50: 0,40    51 και άνω: 0,30"
        : scale.bandCount == KapaFactors::kAgeTo40.bandCount
            ? u"1 - 5 χρόνια: 0,90    6 - 10: 0,80    11 - 20: 0,70    21 - 30: 0,60    "
              u"31 - 40: 0,50    41 και άνω: 0,40"
            : u"1 - 5 χρόνια: 0,90    6 - 10: 0,80    11 - 20: 0,70    21 - 30: 0,60    "
              u"31 και άνω: 0,50";
    return {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΠΑΛΑΙΟΤΗΤΑΣ (ΣΠ)", .kind = BoxKind::Heading},
        kAdeiaDate,
        {.name = years.name,
         .caption = u"Γράψτε τα χρόνια παλαιότητας",
         .kind = BoxKind::WholeResult,
         .field = years.field},
        {.caption = legend, .kind = BoxKind::Row},
        {.name = factor.name,
         .caption = u"Συντελεστής παλαιότητας (ΣΠ)",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = factor.field},
    }};
}

// The particular conditions' lines: to be expropriated, then the unrepaired damage's cost over
// the area's cost and the factor they give.
struct ConditionBoxes {
    FactorBoxes expropriation;
    Named repair, areaCost, factor;
};
constexpr Rows<8> Conditions(const ConditionBoxes& b) {
    const Rows<3> expropriated =
        Factor(b.expropriation, u"κηρυχθεί απαλλοτριωτέα", KapaFactors::kExpropriated);
    return {{
        {.caption = u"ΣΥΝΤΕΛΕΣΤΗΣ ΕΙΔΙΚΩΝ ΣΥΝΘΗΚΩΝ", .kind = BoxKind::Heading},
        expropriated[0],
        expropriated[1],
        expropriated[2],
        {.caption =
             u"πριν από το χρόνο φορολογίας έχουν υποστεί ζημιές, που δεν έχουν αποκατασταθεί:",
         .kind = BoxKind::Row},
        {.name = b.repair.name,
         .caption = u"Κόστος αποκατάστασης ζημιών",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = b.repair.field,
         .load = true},
        {.name = b.areaCost.name,
         .caption = u"Επιφάνεια κτισμάτων × κόστος εκκίνησης",
         .kind = BoxKind::Number,
         .decimals = 2,
         .field = b.areaCost.field,
         .load = true},
        {.name = b.factor.name,
         .caption = u"Σ. Ειδ. Συνθ. = 1,00 − κόστος αποκατάστασης ζημιών / (επιφάνεια κτισμάτων × "
                    u"κόστος εκκίνησης) =",
         .kind = BoxKind::Result,
         .decimals = 2,
         .field = b.factor.field},
    }};
}

// The sheet's value, the frame's total box.
constexpr Rows<1> TotalValue(Named value) {
    return {{{.name = value.name,
              .caption = u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΚΤΙΣΜΑΤΟΣ",
              .kind = BoxKind::Result,
              .decimals = 2,
              .field = value.field}}};
}

// The first tab's start on the sheets that raise the starting cost by 1,40.
constexpr Rows<4> StartCost(Named cost, Named raised) {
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

// Captions the sheets for hotels, schools and the later kinds share.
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
