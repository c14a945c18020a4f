/*
 * Checks the transfer tax computed directly from an FmaTax::Input, with no window. CalcShares
 * turns typed shares into fractions, CalcTax gives the grid and its two notices, and ShowGrid with
 * FormatAmountCell gives the texts the user reads. Each table case starts from Example() and
 * applies its change through small helpers that fill buyers, value, first residence or farm land.
 * It then compares every grid cell, so a cell the case does not list must be empty. In most cases
 * row 4 is 3 % of the taxable part, row 7 is 3 % of that tax, and rows 9 and 11 hold their sum.
 */
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>

#include "common/TestSupport.h"
#include "declarations/fma/FMATax.h"
#include "platform/base/NumberFormat.h"

// The transfer declaration's tax, without a window: the shares, the notices and the grid as the
// user reads it.

using namespace Qt::StringLiterals;
using FmaTax::Input;
using FmaTax::Result;

namespace {

// A party with only a surname and a full-ownership share; its other fields keep their defaults.
FmaTax::Party Owner(const QString& bigName, const QString& pk) {
    FmaTax::Party p;
    p.bigName = bigName;
    p.pk = pk;
    return p;
}

// One buyer and one seller owning everything, objective value 100.000,00 above the price.
Input Example() {
    // The value taken is the objective 100.000,00, above the price 80.000,00, which gives 3.000,00
    // tax for the one buyer.
    Input in;
    in.buyers[0] = Owner(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"100"_s);
    in.sellers[0] = Owner(u"ΓΕΩΡΓΙΟΥ"_s, u"100"_s);
    in.fullAxia = u"100.000,00"_s;
    in.timima = u"80.000,00"_s;
    return in;
}

// Fills buyers from slot 1 in list order, replacing Example's buyer; later slots are left as they
// were.
void Buyers(Input& in, std::initializer_list<const char*> shares) {
    int i = 0;
    for (const char* share : shares) {
        in.buyers[i] = Owner(u"ΑΓΟΡΑΣΤΗΣ %1"_s.arg(i + 1), QString::fromUtf8(share));
        ++i;
    }
}

// Clears the price so the typed objective value alone sets the value.
void Value(Input& in, const char* shown) {
    in.fullAxia = QString::fromUtf8(shown);
    in.timima.clear();
}

// In the cases below, katast -1 stands for no status chosen; children stay as the typed text.
void FirstResidence(Input& in, int katast, const char* children, bool plot) {
    in.apalFirst = true;
    in.katast = katast;
    in.tekna = QString::fromUtf8(children);
    in.oikopedo = plot;
}

// With earlier exemptions when prevArea is given.
void Farm(Input& in, const char* area, const char* perStremma, int young,
          const char* prevArea = nullptr, const char* prevValue = "") {
    // prevApal follows prevArea, so only a given earlier area turns earlier exemptions on; the
    // earlier value stays empty unless it is typed.
    in.apalAgrot = true;
    in.stremata = QString::fromUtf8(area);
    in.stremataAxia = QString::fromUtf8(perStremma);
    in.neosAgrot = young;
    in.prevApal = prevArea != nullptr;
    in.prevStremata = QString::fromUtf8(prevArea);
    in.prevStremataAxia = QString::fromUtf8(prevValue);
}

// Cells as {row, column} -> shown text; every cell not listed must show nothing.
using Cells = std::map<std::pair<int, int>, const char*>;

// Rows 4 (or 5), 7, 9 and 11 of one column.
void Tax(Cells& cells, int column, const char* tax, const char* municipal, const char* total,
         int taxRow = 4) {
    // Row 11 repeats the row 9 total; the tax row moves to 5 for the fire-brigade case.
    cells[{taxRow, column}] = tax;
    cells[{7, column}] = municipal;
    cells[{9, column}] = total;
    cells[{11, column}] = total;
}

Cells Grid(const char* value, const char* exempt, const char* taxable,
           std::initializer_list<std::array<const char*, 3>> taxes, int taxRow = 4) {
    Cells cells;
    // Rows 1 to 3 are filled only in column 1. An empty text adds nothing, so that cell must show
    // nothing.
    for (auto [row, text] : {std::pair{1, value}, {2, exempt}, {3, taxable}})
        if (*text)
            cells[{row, 1}] = text;
    // The first triple fills column 1, the totals, and each following triple fills the next
    // buyer's column.
    int column = 1;
    for (const auto& t : taxes)
        Tax(cells, column++, t[0], t[1], t[2], taxRow);
    return cells;
}

// One buyer owning everything: column 2 repeats column 1, the exemption included.
Cells OneBuyer(const char* value, const char* exempt, const char* taxable,
               const std::array<const char*, 3>& tax, int taxRow = 4) {
    // The same triple is passed twice because the totals and the single buyer show equal tax.
    Cells cells = Grid(value, exempt, taxable, {tax, tax}, taxRow);
    if (*exempt)
        cells[{2, 2}] = exempt;
    return cells;
}

// Walks all RowCount by ColumnCount cells, so an unexpected amount anywhere fails with its row and
// column.
void ExpectGrid(const Result& r, const Cells& cells, const char* what) {
    const auto shown = FmaTax::ShowGrid(r);
    for (int row = 1; row <= FmaTax::RowCount; ++row)
        for (int column = 1; column <= FmaTax::ColumnCount; ++column) {
            const auto it = cells.find({row, column});
            const QString want = it == cells.end() ? QString() : QString::fromUtf8(it->second);
            EXPECT_EQ(shown[row - 1][column - 1], want)
                << what << ": row " << row << ", column " << column;
        }
}

const QString kFarmNotice = u"Η αγροτική απαλλαγή θα προσδιοριστεί μόνο για τον πρώτο αγοραστή"_s;
const QString kTooMany =
    u"Δεν υπολογίζεται απαλλαγή πρώτης κατοικίας για περισσότερους από δύο αγοραστές"_s;
const QString kNotWhole = u"Οι δύο αγοραστές παρόλο που είναι σύζυγοι δεν αγοράζουν το 100%. "
                          u"Οι απαλλαγές πρώτης κατοικίας δεν θα υπολογιστούν"_s;
const QString kBoth = u"Δεν γίνεται να έχει απαλλαγή λόγω αγοράς πρώτης κατοικίας και λόγω "
                      u"αγοράς γεωργοκτηνοτροφικής έκτασης. Η δεύτερη δεν θα υπολογιστεί"_s;

// notice1 and notice2 default to empty, so a case that names no notice expects both to be empty.
struct Case {
    const char* what;
    std::function<void(Input&)> change;
    Cells cells;
    QString notice1 = {};
    QString notice2 = {};
};

} // namespace

TEST(FmaTax, GridOfValueExemptionsAndTaxPerBuyer) {
    const Case cases[] = {
        {"objective value above the price", [](Input&) {},
         OneBuyer("100.000,00", "", "100.000,00", {"3.000,00", "90,00", "3.090,00"})},
        {"buyer on a small island", [](Input& in) { in.agor[0] = true; },
         OneBuyer("100.000,00", "", "100.000,00", {"1.800,00", "54,00", "1.854,00"})},
        {"fire-brigade area: the tax goes to the row below", [](Input& in) { in.pirosb = true; },
         OneBuyer("100.000,00", "", "100.000,00", {"3.000,00", "90,00", "3.090,00"}, 5)},
        {"price above the objective value", [](Input& in) { in.timima = u"120.000,00"_s; },
         OneBuyer("120.000,00", "", "120.000,00", {"3.600,00", "108,00", "3.708,00"})},
        {"a mixed-system total replaces both", [](Input& in) { in.mixedTotal = 200000; },
         OneBuyer("200.000,00", "", "200.000,00", {"6.000,00", "180,00", "6.180,00"})},
        {"filed as a VAT declaration: no value, no tax", [](Input& in) { in.ypoboli = 0; }, {}},
        {"two sellers owning three quarters share the whole value",
         [](Input& in) {
             // 50 % and 1/4 add up to three quarters, yet the buyer's value stays the whole
             // 100.000,00 and the tax is unchanged.
             in.sellers[0].pk = u"50"_s;
             in.sellers[1] = Owner(u"ΔΗΜΟΥ"_s, u"1/4"_s);
         },
         OneBuyer("100.000,00", "", "100.000,00", {"3.000,00", "90,00", "3.090,00"})},
        {"first residence, married, two children, dwelling",
         [](Input& in) {
             in.timima = u"350.000,00"_s;
             in.fullAxia = u"400.000,00"_s;
             // Married with two children on a dwelling: 400.000,00 less a 300.000,00 exemption
             // leaves 100.000,00.
             FirstResidence(in, 0, "2", false);
         },
         OneBuyer("400.000,00", "300.000,00", "100.000,00", {"3.000,00", "90,00", "3.090,00"})},
        {"first residence, three children and no status chosen, dwelling",
         [](Input& in) {
             Value(in, "400.000,00");
             // No status but three children on a dwelling still gives 330.000,00, leaving
             // 70.000,00, which is taxed 2.100,00.
             FirstResidence(in, -1, "3", false);
         },
         OneBuyer("400.000,00", "330.000,00", "70.000,00", {"2.100,00", "63,00", "2.163,00"})},
        {"first residence, married, three children, plot",
         [](Input& in) {
             Value(in, "400.000,00");
             // A plot with a similar family gives only 135.000,00.
             FirstResidence(in, 0, "3", true);
         },
         OneBuyer("400.000,00", "135.000,00", "265.000,00", {"7.950,00", "238,50", "8.188,50"})},
        {"first residence, unmarried, dwelling",
         [](Input& in) {
             Value(in, "400.000,00");
             FirstResidence(in, 1, "", false);
         },
         OneBuyer("400.000,00", "200.000,00", "200.000,00", {"6.000,00", "180,00", "6.180,00"})},
        {"first residence, divorced, plot",
         [](Input& in) {
             Value(in, "400.000,00");
             // Divorced on a plot: 50.000,00 is exempt and 350.000,00 is taxed 10.500,00.
             FirstResidence(in, 3, "0", true);
         },
         OneBuyer("400.000,00", "50.000,00", "350.000,00", {"10.500,00", "315,00", "10.815,00"})},
        {"an exemption larger than the buyer's part leaves no tax",
         [](Input& in) {
             Value(in, "150.000,00");
             // 150.000,00 against a 300.000,00 exemption leaves every cell from row 3 on empty,
             // rather than below zero.
             FirstResidence(in, 0, "2", false);
         },
         {{{1, 1}, "150.000,00"}, {{2, 1}, "300.000,00"}, {{2, 2}, "300.000,00"}}},
        {"buyer and seller at 40 %: the exemption is spread over the buyer's own parts",
         [](Input& in) {
             // The buyer's part is 40 % of 500.000,00, which is 200.000,00. Less the 50.000,00
             // exemption that leaves 150.000,00, taxed at 3 % to 4.500,00, while row 3 shows
             // 500.000,00 less 50.000,00.
             in.buyers[0].pk = u"40"_s;
             in.sellers[0].pk = u"40"_s;
             Value(in, "500.000,00");
             FirstResidence(in, 1, "", true);
         },
         OneBuyer("500.000,00", "50.000,00", "450.000,00", {"4.500,00", "135,00", "4.635,00"})},
        {"spouses at 1/2 and 50, married, dwelling",
         [](Input& in) {
             // Spouses with a married exemption of 250.000,00 split it by share, 125.000,00 each.
             // Each 150.000,00 part less that is 25.000,00, which is taxed 750,00.
             Buyers(in, {"1/2", "50"});
             Value(in, "300.000,00");
             FirstResidence(in, 0, "", false);
         },
         [] {
             Cells c = Grid("300.000,00", "250.000,00", "50.000,00",
                            {{"1.500,00", "45,00", "1.545,00"},
                             {"750,00", "22,50", "772,50"},
                             {"750,00", "22,50", "772,50"}});
             c[{2, 2}] = c[{2, 3}] = "125.000,00";
             return c;
         }()},
        {"spouses at 1/3 and 2/3 own the whole",
         [](Input& in) {
             // By share the 250.000,00 splits into 83.333,33 and 166.666,67. That leaves 16.666,67
             // and 33.333,33, taxed 500,00 and 1.000,00.
             Buyers(in, {"1/3", "2/3"});
             Value(in, "300.000,00");
             FirstResidence(in, 0, "", false);
         },
         [] {
             Cells c = Grid("300.000,00", "250.000,00", "50.000,00",
                            {{"1.500,00", "45,00", "1.545,00"},
                             {"500,00", "15,00", "515,00"},
                             {"1.000,00", "30,00", "1.030,00"}});
             c[{2, 2}] = "83.333,33";
             c[{2, 3}] = "166.666,67";
             return c;
         }()},
        {"spouses at 1/3 and 66,6667 do not",
         [](Input& in) {
             // 1/3 and 66,6667 % miss the whole by a little, so no exemption is given and
             // kNotWhole becomes the second notice. Even so, 66,6667 % of 300.000,00 still shows
             // 6.000,00 tax.
             Buyers(in, {"1/3", "66,6667"});
             Value(in, "300.000,00");
             FirstResidence(in, 0, "", false);
         },
         Grid("300.000,00", "", "300.000,00",
              {{"9.000,00", "270,00", "9.270,00"},
               {"3.000,00", "90,00", "3.090,00"},
               {"6.000,00", "180,00", "6.180,00"}}),
         {},
         kNotWhole},
        {"three buyers ask the first residence",
         [](Input& in) {
             // Three buyers asking for the first residence get none, with kTooMany as the second
             // notice; each buyer is taxed on their own share.
             Buyers(in, {"50", "25", "25"});
             Value(in, "400.000,00");
             FirstResidence(in, 0, "", false);
         },
         Grid("400.000,00", "", "400.000,00",
              {{"12.000,00", "360,00", "12.360,00"},
               {"6.000,00", "180,00", "6.180,00"},
               {"3.000,00", "90,00", "3.090,00"},
               {"3.000,00", "90,00", "3.090,00"}}),
         {},
         kTooMany},
        {"first residence without status or children gives nothing and stops the farm exemption",
         [](Input& in) {
             Value(in, "400.000,00");
             FirstResidence(in, -1, "", false);
             // First residence asked without status or children gives no exemption. It still keeps
             // the farm exemption out, and both notices are shown.
             Farm(in, "40", "2000", -1);
         },
         OneBuyer("400.000,00", "", "400.000,00", {"12.000,00", "360,00", "12.360,00"}),
         kFarmNotice, kBoth},
        {"farm land, 40 stremmata at 2.000: value per stremma taken as 1.800",
         [](Input& in) {
             Value(in, "400.000,00");
             // 40 stremmata at a value per stremma taken as 1.800 exempt 72.000,00, and the
             // remaining 328.000,00 is taxed 9.840,00.
             Farm(in, "40", "2000", 1);
         },
         OneBuyer("400.000,00", "72.000,00", "328.000,00", {"9.840,00", "295,20", "10.135,20"}),
         kFarmNotice},
        {"farm land at 3.601 a stremma has no exemption",
         [](Input& in) {
             Value(in, "400.000,00");
             // At 3.601 a stremma the exemption drops to nothing, while the farm notice is still
             // shown.
             Farm(in, "40", "3601", 1);
         },
         OneBuyer("400.000,00", "", "400.000,00", {"12.000,00", "360,00", "12.360,00"}),
         kFarmNotice},
        {"farm land, 60 stremmata count as 50",
         [](Input& in) {
             Value(in, "400.000,00");
             // Only 50 of the 60 stremmata count, so 50 times 1.000 exempts 50.000,00.
             Farm(in, "60", "1000", -1);
         },
         OneBuyer("400.000,00", "50.000,00", "350.000,00", {"10.500,00", "315,00", "10.815,00"}),
         kFarmNotice},
        {"farm land of two buyers all goes to the first",
         [](Input& in) {
             Buyers(in, {"50", "50"});
             Value(in, "400.000,00");
             // The whole 72.000,00 goes to buyer 1, whose 200.000,00 less it is taxed 3.840,00.
             // Buyer 2 pays 6.000,00 on a full 200.000,00.
             Farm(in, "40", "2000", 1);
         },
         [] {
             Cells c = Grid("400.000,00", "72.000,00", "328.000,00",
                            {{"9.840,00", "295,20", "10.135,20"},
                             {"3.840,00", "115,20", "3.955,20"},
                             {"6.000,00", "180,00", "6.180,00"}});
             c[{2, 2}] = "72.000,00";
             return c;
         }(),
         kFarmNotice},
        {"young farmer, 100 stremmata at 10.000, 30 earlier: capped at 528.500",
         [](Input& in) {
             Value(in, "1.000.000,00");
             // 100 stremmata at 10.000 reach the 528.500,00 cap, leaving 471.500,00, which is
             // taxed 14.145,00.
             Farm(in, "100", "10000", 0, "30");
         },
         OneBuyer("1.000.000,00", "528.500,00", "471.500,00", {"14.145,00", "424,35", "14.569,35"}),
         kFarmNotice},
        {"young farmer with earlier value 100.000: the cap less that",
         [](Input& in) {
             Value(in, "1.000.000,00");
             // An earlier value of 100.000 lowers that cap to 428.500,00.
             Farm(in, "100", "10000", 0, "30", "100000");
         },
         OneBuyer("1.000.000,00", "428.500,00", "571.500,00", {"17.145,00", "514,35", "17.659,35"}),
         kFarmNotice},
        {"young farmer with 125 earlier stremmata gets nothing, never less",
         [](Input& in) {
             Value(in, "150.000,00");
             // 125 earlier stremmata leave no exemption at all, and the exempt cell stays empty
             // rather than negative.
             Farm(in, "10", "2000", 0, "125");
         },
         OneBuyer("150.000,00", "", "150.000,00", {"4.500,00", "135,00", "4.635,00"}), kFarmNotice},
    };
    for (const Case& c : cases) {
        // A fresh Example is built for each case, so no change carries into the next.
        Input in = Example();
        c.change(in);
        const Result r = FmaTax::CalcTax(in);
        EXPECT_TRUE(r.computed) << c.what;
        ExpectGrid(r, c.cells, c.what);
        EXPECT_EQ(r.notice1, c.notice1) << c.what;
        EXPECT_EQ(r.notice2, c.notice2) << c.what;
    }
}

TEST(FmaTax, StopsWithAnEmptyGridWithoutFirstPartiesOrSellersShares) {
    const Case cases[] = {
        {"buyer 2 named, buyer 1 empty",
         [](Input& in) {
             // Buyer 2 is named but buyer 1 is empty, which counts as having no first buyer.
             in.buyers[1] = in.buyers[0];
             in.buyers[0] = {};
         },
         {}},
        {"no first seller", [](Input& in) { in.sellers[0].bigName.clear(); }, {}},
        {"the sellers own nothing", [](Input& in) { in.sellers[0].pk.clear(); }, {}},
        {"the farm notice is shown all the same",
         [](Input& in) {
             in.sellers[0] = {};
             Farm(in, "40", "2000", 1);
         },
         {},
         kFarmNotice},
    };
    for (const Case& c : cases) {
        Input in = Example();
        // The first residence is asked for in every case, yet it still yields no amount once the
        // parties or shares fail.
        FirstResidence(in, 0, "2", false);
        c.change(in);
        const Result r = FmaTax::CalcTax(in);
        EXPECT_FALSE(r.computed) << c.what;
        ExpectGrid(r, {}, c.what);
        EXPECT_EQ(r.notice1, c.notice1) << c.what;
    }
}

TEST(FmaTax, FamilyChoiceIsNeverCarriedOver) {
    Input married = Example();
    Value(married, "400.000,00");
    FirstResidence(married, 0, "", false);
    // Married with no children: Cell gives the 250.000 exemption as a number.
    EXPECT_EQ(FmaTax::CalcTax(married).Cell(2, 1), 250000);
    Input none = married;
    // On a copy only the status is unset, and nothing is remembered from the married input: no
    // exemption is shown and the whole 400.000,00 is taxed 12.000,00.
    none.katast = -1;
    const Result r = FmaTax::CalcTax(none);
    EXPECT_EQ(FormatAmountCell(r.Cell(2, 1)), QString());
    EXPECT_EQ(FormatAmountCell(r.Cell(4, 1)), u"12.000,00"_s);
}

TEST(FmaTax, SharesFromTheTypedTexts) {
    using FmaTax::Party;
    struct ShareCase {
        const char* what;
        Party party;
        double buyer;
        double seller;
        bool aboveOne;
    };
    // Every party gets a surname, so only its share texts and age decide the fractions.
    const auto p = [](const char* pk, const char* ck, const char* ep, const char* age) {
        return Party{.bigName = u"Χ"_s,
                     .pk = QString::fromUtf8(pk),
                     .ck = QString::fromUtf8(ck),
                     .ep = QString::fromUtf8(ep),
                     .age = QString::fromUtf8(age)};
    };
    // A typed full-ownership share wins over bare ownership and usufruct. Bare ownership at 45
    // counts half, and 1/2 bare at 75 gives 0.4, which is 0.8 of the share. With age "0" bare
    // ownership is skipped and usufruct is read instead: 0.8 for the buyer, 0 for the seller. "00"
    // is not "0" as text, so there the seller keeps 0.8. A zero denominator or an empty text gives
    // 0; 3/2 gives 0 and sets aboveOne, while 2/2 gives exactly 1.
    const ShareCase cases[] = {
        {"percentage", p("25", "", "", "0"), 0.25, 0.25, false},
        {"fraction", p("1/4", "", "", "0"), 0.25, 0.25, false},
        {"decimal comma as typed", p("12,5", "", "", "0"), 0.125, 0.125, false},
        {"full ownership wins", p("50", "100", "100", "45"), 0.5, 0.5, false},
        {"bare ownership at 45", p("", "100", "", "45"), 0.5, 0.5, false},
        {"bare ownership at 75", p("", "1/2", "", "75"), 0.4, 0.4, false},
        {"bare ownership needs an age; usufruct is next", p("", "100", "100", "0"), 0.8, 0, false},
        {"usufruct at 25", p("", "", "100", "25"), 0.7, 0.7, false},
        {"a buyer's usufruct without an age counts at age 0", p("", "", "100", ""), 0.8, 0, false},
        {"the age compares as text", p("", "", "100", "00"), 0.8, 0.8, false},
        {"zero denominator", p("5/0", "", "", "0"), 0, 0, false},
        {"empty", p("", "", "", "0"), 0, 0, false},
        {"above 1 counts nothing and is reported", p("3/2", "", "", "0"), 0, 0, true},
        {"exactly 1", p("2/2", "", "", "0"), 1, 1, false},
    };
    for (const ShareCase& c : cases) {
        Input in;
        // The party goes to buyer 3 and seller 2, which are flat indices 2 and PartyCount + 1 in
        // the shares.
        in.buyers[2] = c.party;
        in.sellers[1] = c.party;
        const FmaTax::Shares s = FmaTax::CalcShares(in);
        EXPECT_DOUBLE_EQ(s.Buyer(3), c.buyer) << c.what;
        EXPECT_DOUBLE_EQ(s.Seller(2), c.seller) << c.what;
        // Every other slot must keep 0 and no aboveOne flag.
        for (int k = 0; k < 2 * FmaTax::PartyCount; ++k) {
            const bool party = k == 2 || k == FmaTax::PartyCount + 1;
            EXPECT_EQ(s.aboveOne[k], party && c.aboveOne) << c.what << ", party " << k;
            if (!party) {
                EXPECT_EQ(s.value[k], 0) << c.what << ", party " << k;
            }
        }
    }
}

TEST(FmaTax, ShareAboveOneOfAStoredDeclarationIsNotTaxed) {
    Input in = Example();
    Buyers(in, {"150", "50"});
    // Buyer 1 at 150 is flagged and untaxed, so its row 4 cell is empty. Buyer 2's 50 % of
    // 100.000,00 pays 1.500,00, and the total in row 11 is only 1.545,00.
    const Result r = FmaTax::CalcTax(in);
    EXPECT_TRUE(r.shares.aboveOne[0]);
    EXPECT_EQ(FmaTax::kShareAboveOne, u"Έχετε δηλώσει σύνολο ποσοστών μεγαλύτερο από 100 %"_s);
    const auto shown = FmaTax::ShowGrid(r);
    EXPECT_EQ(shown[3][1], QString());
    EXPECT_EQ(shown[3][2], u"1.500,00"_s);
    EXPECT_EQ(shown[10][0], u"1.545,00"_s);
}

TEST(FmaTax, MixedTotalTakesTheAcceptedProvisionalValue) {
    const std::array<double, 5> ab{1000, 2000, 0, 0, 500.5};
    const std::array<double, 5> ac{10, 20, 30, 0, 0};
    // With no answer the first array is summed, 1000 + 2000 + 500.5. With "ΝΑΙ" the second array
    // is summed instead, 10 + 20 + 30.
    EXPECT_EQ(FmaTax::MixedTotal(ab, ac, {}), 3500.5);
    EXPECT_EQ(FmaTax::MixedTotal(ab, ac, u"ΝΑΙ"_s), 60);
}

TEST(FmaTax, CellsShowTwoDecimalsOnlyAboveZero) {
    const std::pair<double, const char*> cases[] = {
        {1234.565, "1.234,57"}, {0.125, "0,13"}, {1e6, "1.000.000,00"}, {0, ""}, {-5, ""}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatAmountCell(value), QString::fromUtf8(text)) << value;
    EXPECT_EQ(FmaTax::kRowTitles[10], u"Σύνολο Φόρου"_s);
}
