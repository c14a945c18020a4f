#pragma once

#include <QString>
#include <array>

struct GonikesRecord;

// The gift declaration's tax: the declared value less the first-residence exemption of a
// parental gift, plus the earlier gifts between the same persons, on the scale of the kinship
// category; less the earlier gifts' tax, and never less than the tax of this gift alone. Pure
// functions: the tax tab gathers the texts and choices it shows, the assessment note and the
// act's recalculation compute the same from the saved record. Nothing of the result is stored.

namespace GonikesTax {

inline constexpr int RowCount = 7; // rows 1 to 7 of the grid; the grid's rows 8 to 11 stay empty

// The grid's row titles, rows 1 to 7 (row 3 has none).
extern const std::array<QString, RowCount> kRowTitles;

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

enum Row { Value = 1, Earlier, Row3, Taxable, Tax, EarlierTax, Due };

struct Result {
    // False when no taxable value is given: the grid then shows no amount.
    bool computed = false;
    std::array<double, RowCount> rows{}; // rows[row - 1]

    double Cell(int row) const { return rows[row - 1]; }
};

Result CalcTax(const Input& in);

// The inputs as the tax tab shows a saved declaration once it is reopened.
Input FromRecord(const GonikesRecord& rec);

// An amount as the grid shows it: two decimals with thousand dots; empty when not above 0.
QString ShownCell(double value);
// The grid's amounts, rows 1 to 7.
std::array<QString, RowCount> ShowGrid(const Result& r);

} // namespace GonikesTax
