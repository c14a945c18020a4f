/*
 * Checks the inheritance tax of one heir straight on KlirTax::Input, without a window. Each case
 * starts from Share, applies its change, runs CalcTax and compares the seven rows through
 * ExpectRows. The first test covers the bands, disabled and minor heirs, the first-residence
 * exemption and earlier gifts, and repeats every case for each other heir item to show the heir
 * does not change the amounts. The second test starts from inputs that give a full grid and spoils
 * one box at a time. It expects computed to be false, the first bad box to be named, and every row
 * to be empty.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "declarations/klir/KlirTax.h"
#include "declarations/scales/TaxGridRows.h"

// The inheritance tax of one heir, without a window: the grid's amounts as the user reads them.

using namespace Qt::StringLiterals;
using namespace TaxGridRows;
using KlirTax::Input;

namespace {

// Heir 1 of category Α, nothing else ticked.
Input Share(const char* axia) {
    Input in;
    in.axia = QString::fromUtf8(axia);
    return in;
}

struct Case {
    const char* what;
    const char* axia;
    // Applied after Share, so a case changes only what it needs from the default input.
    std::function<void(Input&)> change;
    Rows rows;
};

} // namespace

TEST(KlirTax, GridOfShareEarlierGiftsAndTax) {
    // Each helper returns a setter, so the same change can be built for each category item (0 Α, 1
    // Β, 2 Γ).
    const auto category = [](int item) { return [item](Input& in) { in.katigoria = item; }; };
    const auto minor = [](int item) {
        return [item](Input& in) {
            in.katigoria = item;
            in.anilikos = true;
        };
    };
    const auto disabled = [](int item) {
        return [item](Input& in) {
            in.katigoria = item;
            in.anapiros = true;
        };
    };
    const auto exemption = [](int item, bool married, const char* children) {
        return [=](Input& in) {
            in.katigoria = item;
            Exemption(in, married, children);
        };
    };
    // For Α the expected taxes follow the bands. 200.000 gives (200.000 − 150.000) × 1% = 500, and
    // 600.000 gives 1.500 + 300.000 × 5% = 16.500. 700.000 gives 16.500 + 100.000 × 10% = 26.500,
    // and disabled takes a tenth off: 26.500 − 2.650 = 23.850.
    const Case cases[] = {
        {"Α at the free limit", "150.000,00", category(0), Alone("150.000,00", "")},
        {"Α in the first band", "200.000,00", category(0), Alone("200.000,00", "500,00")},
        {"Α at the first band's top", "300.000,00", category(0), Alone("300.000,00", "1.500,00")},
        {"Α at the second band's top", "600.000,00", category(0), Alone("600.000,00", "16.500,00")},
        {"Α above the bands", "700.000,00", category(0), Alone("700.000,00", "26.500,00")},
        {"Α disabled: a tenth off", "700.000,00", disabled(0), Alone("700.000,00", "23.850,00")},
        {"Β disabled", "150.000,00", disabled(1), Alone("150.000,00", "7.650,00")},
        {"Γ disabled", "72.000,00", disabled(2), Alone("72.000,00", "11.880,00")},
        {"Α minor child at its free limit", "400.000,00", minor(0), Alone("400.000,00", "")},
        {"Α minor child in its first band", "500.000,00", minor(0),
         Alone("500.000,00", "1.000,00")},
        {"Α minor child in its second band", "600.000,00", minor(0),
         Alone("600.000,00", "4.000,00")},
        {"Α minor child at its second band's top", "850.000,00", minor(0),
         Alone("850.000,00", "16.500,00")},
        {"Α minor child, disabled", "950.000,00",
         [&](Input& in) {
             minor(0)(in);
             in.anapiros = true;
         },
         Alone("950.000,00", "23.850,00")},
        {"minor child changes nothing in Β", "100.000,00", minor(1),
         Alone("100.000,00", "3.500,00")},
        {"minor child changes nothing in Γ, first band", "72.000,00", minor(2),
         Alone("72.000,00", "13.200,00")},
        {"minor child changes nothing in Γ, second band", "267.000,00", minor(2),
         Alone("267.000,00", "71.700,00")},
        {"exemption, married with three children", "350.000,00", exemption(0, true, "3"),
         Alone("114.000,00", "")},
        {"exemption, married with three children, Γ", "350.000,00", exemption(2, true, "3"),
         Alone("114.000,00", "25.800,00")},
        {"exemption, unmarried without children, Β", "200.000,00", exemption(1, false, ""),
         Alone("110.000,00", "4.500,00")},
        {"exemption, married with one child, Γ", "200.000,00", exemption(2, true, " 1 "),
         Alone("34.000,00", "5.600,00")},
        {"no exemption when not asked, whatever the children's text", "350.000,00",
         [](Input& in) {
             // Children given as "τρία" are not checked as a number when the exemption is not
             // asked, so the full 350.000 is taxed.
             Exemption(in, true, "τρία");
             in.apalFirstYes = false;
         },
         Alone("350.000,00", "4.000,00")},
        {"an exemption above the value leaves nothing", "80.000,00", exemption(0, false, "0"),
         kEmpty},
        {"earlier tax above the total's: the share's own tax is due",
         "200.000,00",
         [](Input& in) { EarlierGifts(in, "100.000,00", "5.000,00"); },
         {"200.000,00", "100.000,00", "", "300.000,00", "1.500,00", "5.000,00", "500,00"}},
        {"earlier gifts taxed less than the total's tax",
         "100.000,00",
         [](Input& in) {
             in.katigoria = 1;
             EarlierGifts(in, "50.000,00", "1.000,00");
         },
         {"100.000,00", "50.000,00", "", "150.000,00", "8.500,00", "1.000,00", "7.500,00"}},
        {"earlier gifts given as zero", "200.000,00",
         [](Input& in) { EarlierGifts(in, "0,00", "0"); }, Alone("200.000,00", "500,00")},
        {"an earlier tax alone still keeps the share's own tax",
         "200.000,00",
         [](Input& in) { EarlierGifts(in, "", "800,00"); },
         {"200.000,00", "", "", "200.000,00", "500,00", "800,00", "500,00"}},
        {"a value stored without its dots", "1234567,5", category(0),
         Alone("1.234.567,50", "79.956,75")},
        {"a value typed without dots or decimals", "350000", category(0),
         Alone("350.000,00", "4.000,00")},
    };
    for (const Case& c : cases) {
        Input in = Share(c.axia);
        c.change(in);
        const KlirTax::Result r = KlirTax::CalcTax(in);
        EXPECT_TRUE(r.computed) << c.what;
        EXPECT_EQ(r.notANumber, QString()) << c.what;
        ExpectRows(r, c.rows, c.what);
        // The heir chosen only names the heir on the note.
        for (int heir = 1; heir < KlirTax::HeirItems; ++heir) {
            in.klirNum = heir;
            ExpectRows(KlirTax::CalcTax(in), c.rows,
                       c.what + std::string(", heir ") + std::to_string(heir + 1));
        }
    }
}

TEST(KlirTax, NoAmountsWithoutAValueOrWithATextThatIsNoNumber) {
    // Every other box holds what would give a full grid.
    const auto full = [](const char* axia) {
        Input in = Share(axia);
        in.katigoria = 2;
        Exemption(in, true, "2");
        EarlierGifts(in, "100.000,00", "3.000,00");
        return in;
    };
    const struct {
        const char* what;
        std::function<void(Input&)> change;
        const char* box; // the box named as holding no number
    } cases[] = {
        {"no value", [](Input& in) { in.axia.clear(); }, ""},
        {"only blanks as value", [](Input& in) { in.axia = u"   "_s; }, ""},
        {"no value, and a bad earlier value",
         [](Input& in) {
             in.axia.clear();
             in.proAxia = u"x"_s;
         },
         ""},
        {"letters in the value", [](Input& in) { in.axia = u"350.000,0Ο"_s; }, "edAxia"},
        {"two commas in the value", [](Input& in) { in.axia = u"1,2,3"_s; }, "edAxia"},
        {"letters in the earlier value", [](Input& in) { in.proAxia = u"εκατό"_s; }, "edProAxia"},
        {"letters in the earlier tax", [](Input& in) { in.proForos = u"3.000,00 €"_s; },
         "edProForos"},
        {"a fraction of a child, exemption asked", [](Input& in) { in.tekna = u"2,5"_s; },
         "edTekna"},
        {"letters as children, exemption asked", [](Input& in) { in.tekna = u"δύο"_s; }, "edTekna"},
        {"the first bad box is named",
         [](Input& in) {
             in.proForos = u"x"_s;
             in.tekna = u"y"_s;
         },
         "edProForos"},
    };
    ASSERT_TRUE(KlirTax::CalcTax(full("350.000,00")).computed);
    for (const auto& c : cases) {
        Input in = full("350.000,00");
        c.change(in);
        const KlirTax::Result r = KlirTax::CalcTax(in);
        EXPECT_FALSE(r.computed) << c.what;
        EXPECT_EQ(r.notANumber, QString::fromUtf8(c.box)) << c.what;
        ExpectRows(r, kEmpty, c.what);
    }
}
