#pragma once

#include <QString>
#include <array>

struct FmaRecord;
class RecordImage;

// The transfer declaration's tax: the ownership shares of its parties turned into fractions,
// and the grid of the value, the exemptions, the taxable value and each buyer's tax. Pure
// functions: the form gathers the texts and choices it shows, and the assessment note computes
// the same from the saved record. Nothing is kept from one computation to the next.

namespace FmaTax {

inline constexpr int PartyCount = 5;
inline constexpr int RowCount = 11;   // rows 1 to 11 of the grid
inline constexpr int ColumnCount = 6; // column 1 the property, columns 2 to 6 buyers 1 to 5
inline constexpr int MixedRowCount = 5;

// The grid's row titles on screen, rows 1 to 11.
extern const std::array<QString, RowCount> kRowTitles;

// What the user is told, once for each party whose share comes out above 1.
extern const QString kShareAboveOne;

// One buyer or seller as the form shows it: the surname, the three share texts (full
// ownership, bare ownership, usufruct: "a/b", or a percentage) and the usufructuary's age.
struct Party {
    QString bigName;
    QString pk, ck, ep;
    QString age;
};

struct Input {
    std::array<Party, PartyCount> buyers, sellers;

    QString fullAxia;      // objective value of the whole property, as shown ("400.000,00")
    QString timima;        // price paid, as shown
    double mixedTotal = 0; // MixedTotal of the mixed-system rows; replaces the value when above 0
    int ypoboli = 1;       // 0: filed as a VAT declaration, which bears no transfer tax

    // First residence.
    bool apalFirst = false;
    int katast = -1; // family status: 0 married or disabled, 1 to 3 single; -1 none chosen
    QString tekna;   // dependent children, as the box holds them

    // Agricultural land.
    bool apalAgrot = false;
    QString stremata, stremataAxia; // area in stremmata, value per stremma
    int neosAgrot = -1;             // 0 young farmer, 1 not, -1 none chosen
    bool prevApal = false;
    QString prevStremata, prevStremataAxia; // earlier exemptions

    bool oikopedo = false;               // the property is a plot, not a dwelling
    bool pirosb = false;                 // fire-brigade area
    std::array<bool, PartyCount> agor{}; // buyer lives on a small island
};

struct Shares {
    // Buyers 1 to 5, then sellers 1 to 5; 0 for an empty share and for one above 1.
    std::array<double, 2 * PartyCount> value{};
    // The parties (same order) whose share came out above 1: each gets kShareAboveOne.
    std::array<bool, 2 * PartyCount> aboveOne{};

    double Buyer(int i) const { return value[i - 1]; } // i = 1 to 5
    double Seller(int j) const { return value[PartyCount + j - 1]; }
};

struct Result {
    Shares shares;
    // Shown above the grid; empty when there is nothing to say.
    QString notice1, notice2;
    // False when there is no first buyer or seller, the sellers own nothing, or a value or
    // the children asked for hold a text that is no number: the grid then holds no amount.
    bool computed = false;
    int buyerCount = 0, sellerCount = 0;
    // grid[row - 1][column - 1].
    std::array<std::array<double, ColumnCount>, RowCount> grid{};

    double Cell(int row, int column) const { return grid[row - 1][column - 1]; }
};

Shares CalcShares(const Input& in);
Result CalcTax(const Input& in);

// The inputs as the form shows a saved declaration once it is reopened: the exemptions' boxes
// empty when not asked, a number edit empty for 0, an age "0" when none was stored.
Input FromRecord(const FmaRecord& rec);
// The computed shares into their places in the image.
void WriteShares(RecordImage& image, const Shares& shares);

// The sum of the mixed-system rows' totals: (a) + (b), or (a) + (c) once the provisional value
// is accepted (a non-empty acceptance text).
double MixedTotal(const std::array<double, MixedRowCount>& totalAB,
                  const std::array<double, MixedRowCount>& totalAC,
                  const QString& apodoxiTempAxias);

// Every cell of the grid, [row - 1][column - 1].
std::array<std::array<QString, ColumnCount>, RowCount> ShowGrid(const Result& r);

} // namespace FmaTax
