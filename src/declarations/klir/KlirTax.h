#pragma once

#include <QString>

#include "declarations/scales/KinshipGrid.h"

struct KlirRecord;

// The inheritance tax of one heir's share: the share's taxable value less the first-residence
// exemption when the declaration asks it, plus the earlier gifts between the same persons, on
// the scale of the kinship category (a scale of its own for a minor child of the deceased, a
// tenth off for a disabled heir); less the earlier gifts' tax, and never less than the tax of
// the share alone. Pure functions: the tax tab gathers the texts and choices it shows, the
// assessment note and the act's recalculation compute the same from the saved record. Nothing
// of the result is stored.

namespace KlirTax {

using KinshipScales::kRowTitles;
using KinshipScales::RowCount;
using KinshipScales::ShowGrid;
using enum KinshipScales::Row;

inline constexpr int HeirItems = 5;     // the heir's radio group: heirs 1 to 5
inline constexpr int CategoryItems = 3; // the kinship category's: Α, Β, Γ

// The tax tab's boxes as shown, and the exemption box of the assets tab.
struct Input {
    int klirNum = 0;   // the heir's item, 0 to 4: it names the heir, the tax is the same
    int katigoria = 0; // the kinship category's item: 0 Α, 1 Β, 2 Γ
    QString axia;      // the share's taxable value ("350.000,00"); empty: nothing to compute
    QString proAxia, proForos; // value and tax of the earlier gifts
    bool anapiros = false;     // the heir is disabled at least 67 %
    bool anilikos = false;     // the heir is a minor child of the deceased
    bool eggamos = false;      // the heir is married
    QString tekna;             // protected children, read only with the exemption asked
    bool apalFirstYes = false; // the first-residence exemption is asked
};

struct Result : KinshipScales::Grid {
    // False when the grid shows no amount: no taxable value, or a text that is no number.
    bool computed = false;
    // The objectName of the first box whose text is no number (edAxia, edProAxia, edProForos,
    // or edTekna with the exemption asked), so that the form can name it; empty otherwise.
    QString notANumber;
};

Result CalcTax(const Input& in);

// The inputs as the tax tab shows a saved declaration once it is reopened.
Input FromRecord(const KlirRecord& rec);

} // namespace KlirTax
