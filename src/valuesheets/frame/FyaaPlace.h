#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

// The place of a ΦΥΑΑ image besides the location block (which the zone procedures keep in
// CurFyaa): the rules the location tab loads and saves it by.

namespace FyaaPlace {

// Writes the place's names, main street (30 characters) and number (3 characters) into the
// location block as well, from their whole copies.
void WriteLocationCopies(RecordImage& image);

} // namespace FyaaPlace
