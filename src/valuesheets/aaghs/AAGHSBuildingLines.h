/*
 * Describes the land sheet's building tabs as data. Building lists one building's box names and
 * record fields, and Tab turns it, at compile time, into the fixed rows a box table takes. The
 * three kBuildings entries share every caption and constant, so only names and fields differ. A
 * tab's use check boxes form an exclusive group of their own, while its four condition boxes stay
 * independent. This matches the arithmetic in Aaghs, which chooses one use coefficient per
 * building but multiplies in every ticked condition.
 */
#pragma once

#include <array>
#include <cstddef>

#include "core/records/AaghsLayout.h"
#include "core/sheets/BoxTable.h"
#include "valuesheets/aaghs/AAGHSCalc.h"

// The land sheet's building tabs: the same lines for each of its three buildings, under each
// building's own box names and record fields.
namespace AaghsBuildings {

// A box's name together with the record field its number is kept in.
struct Named {
    const char* name;
    NumberTextField field;
};

// Each array runs in the form's order, so use[u], useK[u] and useFields[u] all belong to the u-th
// use, as do k303[u] and kUseCaptions[u].
struct Building {
    const char16_t* tab;
    Named size;                                         // line 302, typed
    std::array<const char*, Aaghs::UseCount> use, useK; // line 303: the uses and their constants
    std::array<BoolField, Aaghs::UseCount> useFields;
    Named useValue;                                     // beside the first use
    std::array<const char*, 4> conditions, conditionsK; // lines 304 to 307
    std::array<BoolField, 4> conditionFields;
    std::array<const char*, 4> conditionValues;
    std::array<NumberTextField, 4> conditionValueFields;
    Named value; // line 310
};

inline constexpr const char16_t* kUseCaptions[Aaghs::UseCount] = {
    u"α. Κτίρια κατοικιών - μονοκατοικιών",
    u"β. Κτίρια επαγγελματικής στέγης",
    u"γ. Σταθμοί Αυτοκινήτων - Βιομηχανικά και Βιοτεχνικά κτίρια",
    u"δ. Γεωργικά και κτηνοτροφικά κτίρια - Αποθήκες",
    u"ε. Ξενοδοχεία και γενικά τουριστικές εγκαταστάσεις - Νοσηλευτήρια",
    u"στ. Εκπαιδευτήρια",
    u"ζ. Μουσεία - Εκθεσιακοί χώροι και γενικά μη κατονομαζόμενα κτίρια, που δεν "
    u"υπάγονται σε άλλες κατηγορίες",
    u"η. Αθλητικές Εγκαταστάσεις",
};
inline constexpr const char16_t* kConditionCaptions[4] = {
    u"α. το κύριο κτίσμα έχει παλαιότητα μεγαλύτερη των 30 ετών ή είναι πρόχειρης "
    u"κατασκευής με ωμοπλίνθους ή έχει στέγη από λαμαρίνες ή άλλα ευτελή υλικά",
    u"β. το κύριο κτίσμα δεν έχει σύνδεση με το δίκτυο ηλεκτρισμού",
    u"γ. το κύριο κτίσμα δεν έχει σύνδεση με το δίκτυο ύδρευσης",
    u"δ. Το κτίσμα έχει υποστεί ζημιές από σεισμό, πλημμύρα ή πυρκαγιά που υπερβαίνουν "
    u"το 50 % της αξίας του (απαιτείται βεβαίωση Μηχανικού ότι η αξία των ζημιών "
    u"υπερβαίνει το 50% της συνολικής αξίας του κτίσματος)",
};
// The constants are in the order of kConditionCaptions and are taken from Aaghs::Coefficient, so
// the coefficient shown and the one computed with are the same value.
inline constexpr double kConditionConstants[4] = {
    Aaghs::Coefficient::L304, Aaghs::Coefficient::L305, Aaghs::Coefficient::L306,
    Aaghs::Coefficient::L307};

inline constexpr std::size_t kRows = 4 + 2 * std::size_t(Aaghs::UseCount) + 1 + 3 * 4 + 1;

// Building b's tab (0 to 2): its size, its uses (one group), its conditions and its value.
constexpr std::array<SheetBox, kRows> Tab(const Building& b, int building) {
    std::array<SheetBox, kRows> rows{};
    std::size_t i = 0;
    rows[i++] = {.caption = b.tab, .kind = BoxKind::Tab};
    rows[i++] = {.name = b.size.name,
                 .caption = u"302. ΜΕΓΕΘΟΣ ΟΙΚΟΔΟΜΗΣ (ΜΟ)",
                 .kind = BoxKind::Number,
                 .decimals = 2,
                 .field = b.size.field,
                 .load = true};
    rows[i++] = {.caption = u"303. ΣΥΝΤΕΛΕΣΤΕΣ ΧΡΗΣΗΣ ΚΤΙΣΜΑΤΟΣ", .kind = BoxKind::Heading};
    for (std::size_t u = 0; u < std::size_t(Aaghs::UseCount); ++u) {
        // Building 0's uses are group Use303, building 1's Use303 + 1, and so on. Use303 is the
        // enum's last member, so these groups never meet another one. A click's place is counted
        // over the earlier rows of the same group, so these check rows must stay in k303's order.
        // The coefficient rows carry no group and do not shift that count.
        rows[i++] = {.name = b.use[u],
                     .caption = kUseCaptions[u],
                     .kind = BoxKind::Check,
                     .group = int(Aaghs::Use303) + building,
                     .field = b.useFields[u]};
        // Shows the constant this use gives when ticked, joined to its check box.
        rows[i++] = {.name = b.useK[u],
                     .kind = BoxKind::Coefficient,
                     .decimals = 2,
                     .constant = Aaghs::k303[u],
                     .join = true};
        // Only the first use gets the use-value box, which holds the building's single chosen
        // coefficient (ed303 in the arithmetic), whichever use is ticked.
        if (u == 0)
            rows[i++] = {.name = b.useValue.name,
                         .kind = BoxKind::Result,
                         .decimals = 2,
                         .field = b.useValue.field,
                         .join = true};
    }
    rows[i++] = {.caption = u"ΣΥΝΤΕΛΕΣΤΕΣ ΕΙΔΙΚΩΝ ΣΥΝΘΗΚΩΝ", .kind = BoxKind::Heading};
    for (std::size_t c = 0; c < 4; ++c) {
        // No group: each condition ticks on its own, and every ticked one multiplies the plot
        // value.
        rows[i++] = {.name = b.conditions[c],
                     .caption = kConditionCaptions[c],
                     .kind = BoxKind::Check,
                     .field = b.conditionFields[c]};
        rows[i++] = {.name = b.conditionsK[c],
                     .kind = BoxKind::Coefficient,
                     .decimals = 2,
                     .constant = kConditionConstants[c],
                     .join = true};
        rows[i++] = {.name = b.conditionValues[c],
                     .kind = BoxKind::Result,
                     .decimals = 2,
                     .field = b.conditionValueFields[c],
                     .join = true};
    }
    rows[i++] = {.name = b.value.name,
                 .caption = u"310. Οικοπεδική Αξία (ΑΟικ)",
                 .kind = BoxKind::Result,
                 .decimals = 2,
                 .field = b.value.field};
    return rows;
}

namespace F = AaghsLayout;

// Tab's building argument should be the entry's index here. That way each building's uses get a
// distinct group, Use303 + index.
inline constexpr Building kBuildings[3] = {
    {.tab = u"Κτήριο 1",
     .size = {"ed302", F::ed302},
     .use = {"cb303a", "cb303b", "cb303c", "cb303d", "cb303e", "cb303f", "cb303g", "cb303h"},
     .useK = {"cb303aK", "cb303bK", "cb303cK", "cb303dK", "cb303eK", "cb303fK", "cb303gK",
              "cb303hK"},
     .useFields = {F::cb303a, F::cb303b, F::cb303c, F::cb303d, F::cb303e, F::cb303f, F::cb303g,
                   F::cb303h},
     .useValue = {"ed303", F::ed303},
     .conditions = {"cb304", "cb305", "cb306", "cb307"},
     .conditionsK = {"cb304K", "cb305K", "cb306K", "cb307K"},
     .conditionFields = {F::cb304, F::cb305, F::cb306, F::cb307},
     .conditionValues = {"ed304", "ed305", "ed306", "ed307"},
     .conditionValueFields = {F::ed304, F::ed305, F::ed306, F::ed307},
     .value = {"ed310", F::ed310}},
    {.tab = u"Κτήριο 2",
     .size = {"edK2302", F::edK2302},
     .use = {"cbk2303_1", "cbk2303_2", "cbk2303_3", "cbk2303_4", "cbk2303_5", "cbk2303_6",
             "cbk2303_7", "cbk2303_8"},
     .useK = {"cbk2303_1K", "cbk2303_2K", "cbk2303_3K", "cbk2303_4K", "cbk2303_5K", "cbk2303_6K",
              "cbk2303_7K", "cbk2303_8K"},
     .useFields = {F::cbk2303_1, F::cbk2303_2, F::cbk2303_3, F::cbk2303_4, F::cbk2303_5,
                   F::cbk2303_6, F::cbk2303_7, F::cbk2303_8},
     .useValue = {"edK2303", F::edK2303},
     .conditions = {"cbk2304", "cbk2305", "cbk2306", "cbk2307"},
     .conditionsK = {"cbk2304K", "cbk2305K", "cbk2306K", "cbk2307K"},
     .conditionFields = {F::cbk2304, F::cbk2305, F::cbk2306, F::cbk2307},
     .conditionValues = {"edK2304", "edK2305", "edK2306", "edK2307"},
     .conditionValueFields = {F::edK2304, F::edK2305, F::edK2306, F::edK2307},
     .value = {"edK2310", F::edK2310}},
    {.tab = u"Κτήριο 3",
     .size = {"edK3302", F::edK3302},
     .use = {"cbk3303_1", "cbk3303_2", "cbk3303_3", "cbk3303_4", "cbk3303_5", "cbk3303_6",
             "cbk3303_7", "cbk3303_8"},
     .useK = {"cbk3303_1K", "cbk3303_2K", "cbk3303_3K", "cbk3303_4K", "cbk3303_5K", "cbk3303_6K",
              "cbk3303_7K", "cbk3303_8K"},
     .useFields = {F::cbk3303_1, F::cbk3303_2, F::cbk3303_3, F::cbk3303_4, F::cbk3303_5,
                   F::cbk3303_6, F::cbk3303_7, F::cbk3303_8},
     .useValue = {"edk3303", F::edk3303},
     .conditions = {"cbk3304", "cbk3305", "cbk3306", "cbk3307"},
     .conditionsK = {"cbk3304K", "cbk3305K", "cbk3306K", "cbk3307K"},
     .conditionFields = {F::cbk3304, F::cbk3305, F::cbk3306, F::cbk3307},
     .conditionValues = {"edk3304", "edk3305", "edk3306", "edk3307"},
     .conditionValueFields = {F::edk3304, F::edk3305, F::edk3306, F::edk3307},
     .value = {"edK3310", F::edK3310}},
};

} // namespace AaghsBuildings
