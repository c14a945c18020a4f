#pragma once

#include <QString>
#include <array>
#include <optional>

#include "declarations/scales/KinshipScales.h"

// The grid that the gift's and the inheritance's tax tabs show: a value after its exemption,
// plus the earlier gifts between the same persons, on the kinship category's scale; less the
// earlier gifts' tax, and never less than the tax of the value alone.

namespace KinshipScales {

inline constexpr int RowCount = 7; // rows 1 to 7 of the grid; the grid's rows 8 to 11 stay empty

// The grid's row titles, rows 1 to 7 (row 3 has none).
extern const std::array<QString, RowCount> kRowTitles;

enum Row { Value = 1, Earlier, Row3, Taxable, Tax, EarlierTax, Due };

struct Grid {
    std::array<double, RowCount> rows{}; // rows[row - 1]

    double Cell(int row) const { return rows[row - 1]; }
};

// value: the taxable value, its exemption already taken off.
Grid Assess(int category, double value, double earlier, double earlierTax,
            ScaleOptions options = {});

// An amount box's text as the tax reads it (DeclAmountRules::ReadAmount), as a 6-byte real
// holds it: 0 when empty; none when it is no number, a lone "-" included.
std::optional<double> ReadAmount(const QString& text);

// The grid's amounts, rows 1 to 7.
std::array<QString, RowCount> ShowGrid(const Grid& g);

} // namespace KinshipScales
