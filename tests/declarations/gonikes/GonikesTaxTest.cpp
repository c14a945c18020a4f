/*
 * Table-driven checks of CalcTax on Input values built in code, with no window. Each case starts
 * from a gift of a given value, changes the input with a lambda and compares the result's seven
 * grid rows through ExpectRows. Every case with a value must come out computed. A value that is
 * empty or blank must come out uncomputed, with every row blank.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "declarations/gonikes/GonikesTax.h"
#include "declarations/scales/TaxGridRows.h"

// The gift declaration's tax, without a window: the grid's amounts as the user reads them.

using namespace Qt::StringLiterals;
using namespace TaxGridRows;
using GonikesTax::Input;

namespace {

// A parental gift of category Α, nothing else ticked.
Input Gift(const char* axia) {
    // Every other member keeps its default.
    Input in;
    in.axia = QString::fromUtf8(axia);
    return in;
}

// One case: a label for failure messages, the value text, a change made to the input, and the
// seven expected rows.
struct Case {
    const char* what;
    const char* axia;
    std::function<void(Input&)> change;
    Rows rows;
};

} // namespace

TEST(GonikesTax, GridOfValueEarlierGiftsAndTax) {
    const auto donation = [](Input& in) { in.type = GonikesTax::Donation; };
    // Gives a change that sets the category item; 1 is Β and 2 is Γ in the cases.
    const auto category = [](int item) { return [item](Input& in) { in.katigoria = item; }; };
    const Case cases[] = {
        {"Α at the free limit", "150.000,00", [](Input&) {}, Alone("150.000,00", "")},
        {"Α in the first band", "200.000,00", [](Input&) {}, Alone("200.000,00", "500,00")},
        {"Α on a small island: 40 % off", "200.000,00", [](Input& in) { in.nisia = true; },
         Alone("200.000,00", "300,00")},
        {"a donation of Α on the same scale", "200.000,00", donation,
         Alone("200.000,00", "500,00")},
        {"a donation of Α on a small island alike", "200.000,00",
         [&](Input& in) {
             // Combines donation with a small island: 200.000,00 gives 300,00, the same 40 % off
             // as a parental gift.
             donation(in);
             in.nisia = true;
         },
         Alone("200.000,00", "300,00")},
        {"Β on a small island: no reduction", "100.000,00",
         [](Input& in) {
             in.katigoria = 1;
             in.nisia = true;
         },
         Alone("100.000,00", "3.500,00")},
        {"Γ at the first band's top", "72.000,00", category(2), Alone("72.000,00", "13.200,00")},
        {"Γ at the free limit", "6.000,00", category(2), Alone("6.000,00", "")},
        {"exemption, married with three children", "400.000,00",
         [](Input& in) { Exemption(in, true, "3"); }, Alone("164.000,00", "140,00")},
        {"exemption, unmarried without children", "400.000,00",
         [](Input& in) { Exemption(in, false, ""); }, Alone("310.000,00", "2.000,00")},
        {"exemption, married without children, Β", "200.000,00",
         [](Input& in) {
             Exemption(in, true, "");
             in.katigoria = 1;
         },
         Alone("62.000,00", "1.600,00")},
        {"exemption, married with four children, Β", "400.000,00",
         [](Input& in) {
             Exemption(in, true, "4");
             in.katigoria = 1;
         },
         Alone("122.000,00", "5.700,00")},
        {"exemption, married with one child", "400.000,00",
         [](Input& in) { Exemption(in, true, "1"); }, Alone("234.000,00", "840,00")},
        {"exemption, married with one child, earlier gifts of 100.000",
         "400.000,00",
         [](Input& in) {
             // The exemption leaves 234.000,00. The earlier 100.000,00 makes the total 334.000,00,
             // taxed at 3.200,00.
             Exemption(in, true, "1");
             EarlierGifts(in, "100.000,00", "");
         },
         {"234.000,00", "100.000,00", "", "334.000,00", "3.200,00", "", "3.200,00"}},
        {"a donation gets no exemption, asked or not", "400.000,00",
         [&](Input& in) {
             Exemption(in, true, "1");
             donation(in);
         },
         Alone("400.000,00", "6.500,00")},
        {"no exemption for a parental gift when not asked", "400.000,00",
         [](Input& in) {
             // The exemption details are filled in, but apalFirstYes false drops the exemption, so
             // the whole 400.000,00 is taxed.
             Exemption(in, true, "1");
             in.apalFirstYes = false;
         },
         Alone("400.000,00", "6.500,00")},
        {"an exemption above the value leaves nothing", "80.000,00",
         [](Input& in) { Exemption(in, false, ""); }, Alone("", "")},
        {"Γ with earlier gifts taxed less than the total's tax",
         "100.000,00",
         [](Input& in) {
             // 100.000,00 plus 20.000,00 earlier makes 120.000,00, taxed at 27.600,00. Subtracting
             // the earlier 3.000,00 leaves 24.600,00 due.
             in.katigoria = 2;
             EarlierGifts(in, "20.000,00", "3.000,00");
         },
         {"100.000,00", "20.000,00", "", "120.000,00", "27.600,00", "3.000,00", "24.600,00"}},
        {"earlier tax above the total's: this gift's own tax is due",
         "200.000,00",
         [](Input& in) { EarlierGifts(in, "100.000,00", "5.000,00"); },
         {"200.000,00", "100.000,00", "", "300.000,00", "1.500,00", "5.000,00", "500,00"}},
        {"earlier tax alone, no earlier value",
         "200.000,00",
         [](Input& in) { EarlierGifts(in, "", "800,00"); },
         {"200.000,00", "", "", "200.000,00", "500,00", "800,00", "500,00"}},
        {"earlier gifts given as zero", "200.000,00",
         [](Input& in) { EarlierGifts(in, "0,00", "0,00"); }, Alone("200.000,00", "500,00")},
        {"disabled: half the value, at most 71.000, is below 90.000", "200.000,00",
         [](Input& in) {
             // The value 200.000,00 loses 90.000,00 and leaves 110.000,00, which shows no tax.
             Exemption(in, false, "");
             in.anapiros = true;
         },
         Alone("110.000,00", "")},
        {"disabled on a donation: no exemption", "200.000,00",
         [&](Input& in) {
             Exemption(in, false, "");
             in.anapiros = true;
             donation(in);
         },
         Alone("200.000,00", "500,00")},
        {"a value stored without its dots", "2345678,90", [](Input&) {},
         Alone("2.345.678,90", "191.067,89")},
        {"the same value as shown", "2.345.678,90", [](Input&) {},
         Alone("2.345.678,90", "191.067,89")},
    };
    for (const Case& c : cases) {
        Input in = Gift(c.axia);
        c.change(in);
        const GonikesTax::Result r = GonikesTax::CalcTax(in);
        // Every case has a value, so every case must be computed.
        EXPECT_TRUE(r.computed) << c.what;
        ExpectRows(r, c.rows, c.what);
    }
}

TEST(GonikesTax, NoTaxableValueShowsNoAmountWhateverElseIsGiven) {
    // Both the empty and the blank value count as no taxable value, even with an exemption,
    // earlier gifts and category Γ set.
    for (const char* axia : {"", "   "}) {
        Input in = Gift(axia);
        Exemption(in, true, "2");
        EarlierGifts(in, "100.000,00", "3.000,00");
        in.katigoria = 2;
        const GonikesTax::Result r = GonikesTax::CalcTax(in);
        EXPECT_FALSE(r.computed) << '"' << axia << '"';
        ExpectRows(r, {"", "", "", "", "", "", ""}, axia);
    }
}
