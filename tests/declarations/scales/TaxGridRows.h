#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "declarations/scales/KinshipGrid.h"

// The tax grid's rows as the user reads them, for the tests of the gift's and the
// inheritance's tax tabs, whose inputs name these boxes alike.

namespace TaxGridRows {

// Rows 1 to 7 as shown; row 3 is always empty.
using Rows = std::array<const char*, KinshipScales::RowCount>;
inline const Rows kEmpty = {"", "", "", "", "", "", ""};

// No earlier gifts: the value in rows 1 and 4, its tax in rows 5 and 7.
inline Rows Alone(const char* value, const char* tax) {
    return {value, "", "", value, tax, "", tax};
}

inline void ExpectRows(const KinshipScales::Grid& grid, const Rows& rows, const std::string& what) {
    const auto shown = KinshipScales::ShowGrid(grid);
    for (int row = 1; row <= KinshipScales::RowCount; ++row)
        EXPECT_EQ(shown[row - 1], QString::fromUtf8(rows[row - 1])) << what << ": row " << row;
}

// The first-residence exemption asked.
template <class Input> void Exemption(Input& in, bool married, const char* children) {
    in.apalFirstYes = true;
    in.eggamos = married;
    in.tekna = QString::fromUtf8(children);
}

template <class Input> void EarlierGifts(Input& in, const char* value, const char* tax) {
    in.proAxia = QString::fromUtf8(value);
    in.proForos = QString::fromUtf8(tax);
}

} // namespace TaxGridRows
