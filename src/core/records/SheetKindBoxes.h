#pragma once

#include <QString>
#include <optional>

#include "platform/record/RecordFields.h"

class RecordImage;

// The boxes of each sheet kind that the saved-sheet list's preview and the value summaries
// read besides the common part: the sheet's own value and, on a Κ sheet, the area as typed and
// the box "to be expropriated".

// The ΦΥΑΑ sheet's value box (kinds 1 to 5); none for another kind.
std::optional<NumberTextField> FyaaValueBox(qint32 kind);

// A Κ kind's boxes. A kind whose block the record layout does not carry yet has no value box
// until its block is laid out.
struct KapaKindBoxes {
    BoolField expropriated;
    std::optional<NumberTextField> area;     // as typed
    std::optional<NumberTextField> areaElse; // the whole building's, when area is empty
    std::optional<NumberTextField> openArea; // an open area printed beside the closed one
    std::optional<NumberTextField> value;    // the sheet's total
};
// Kinds 11 to 19; null for another kind.
const KapaKindBoxes* KapaBoxesOfKind(qint32 kind);

// The area as the sheet's boxes hold it: the typed area, else the whole building's, or the
// closed and open areas ("Κλ.:120,00 Αν.:30,00"); empty where the kind has none.
QString KapaTypedArea(const RecordImage& image, qint32 kind);
