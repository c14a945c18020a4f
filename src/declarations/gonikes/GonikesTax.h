#pragma once

#include <QString>
#include <array>

#include "declarations/scales/KinshipGrid.h"

struct GonikesRecord;

// The gift declaration's tax: the declared value less the first-residence exemption of a
// parental gift, plus the earlier gifts between the same persons, on the scale of the kinship
// category; less the earlier gifts' tax, and never less than the tax of this gift alone. Pure
// functions: the tax tab gathers the texts and choices it shows, the assessment note and the
// act's recalculation compute the same from the saved record. Nothing of the result is stored.

namespace GonikesTax {

using KinshipScales::kRowTitles;
using KinshipScales::RowCount;
using KinshipScales::ShowGrid;
using enum KinshipScales::Row;

// The kinds of gift, as the items of the kind's radio group.
enum Type { ParentalGift = 0, Donation = 1 };

// The tax tab's boxes as shown, and the exemption box of the assets tab.
struct Input {
    int type = ParentalGift;
    int katigoria = 0; // the kinship category's item: 0 Α, 1 Β, 2 Γ
    QString axia;      // the declared taxable value ("400.000,00"); empty: nothing to compute
    QString proAxia, proForos; // value and tax of the earlier gifts
    bool eggamos = false;      // the beneficiary is married
    QString tekna;             // protected children
    bool nisia = false;        // the beneficiary lives on a small island
    bool anapiros = false;     // disabled above 67 % (only a stored declaration sets it)
    bool apalFirstYes = false; // the first-residence exemption is asked
};

struct Result : KinshipScales::Grid {
    // False when no taxable value is given, or a box read holds a text that is no number: the
    // grid then shows no amount.
    bool computed = false;
};

Result CalcTax(const Input& in);

// The inputs as the tax tab shows a saved declaration once it is reopened.
Input FromRecord(const GonikesRecord& rec);

} // namespace GonikesTax
