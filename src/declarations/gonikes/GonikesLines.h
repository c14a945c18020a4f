#pragma once

#include <span>

#include "declarations/frame/DeclFields.h"

// The gift declaration's boxes and where the record keeps them. The two parties' boxes are
// "edDor" + slot + "D" + 1 to 21; the rows' boxes "edBari", "edProg", "edPlirex" + row + "_" +
// column.
namespace GonikesLines {

inline constexpr int PartyBoxes = 21; // D21 is the hidden customer code
inline constexpr int KinshipBox = 8;  // the kinship, the one party box the user types

// Every box of the declaration but the frame's (description, tax office), in the record's order.
std::span<const DeclField> Fields();

} // namespace GonikesLines
